#include "app/FluencyTest.h"

#include <algorithm>

#include "app/Application.h"
#include "drills/KindTable.h"
#include "history/PracticeHistory.h"
#include "scores/ScoreRecorder.h"
#include "settings/Settings.h"

namespace tonalis {

Settings FluencySettings(Settings s) {
    s.TestMode = 0;
    s.Range = 0;
    // The key signature drill's whole content: both kinds, every count.
    const Settings defaults;
    s.KeySignatureScope = defaults.KeySignatureScope;
    s.KeySignatureRangeCount = defaults.KeySignatureRangeCount;
    // Every note drill's own notes: no sharps and flats, own range, key or choice.
    s.Content.clear();
    s.SetTimeLimit = 1;
    s.TimeDrills = 1;
    s.DrillTimeSeconds = kFluencySeconds;
    s.DrillTime = "1:00";
    s.DrillItemCount = kFluencyItems;
    s.DrillItems = std::to_string(kFluencyItems);
    s.ErrorPauseSeconds = 0;
    s.ErrorPause = "0:00";
    s.FlashPauseSeconds = 0;
    s.FlashPause = "0:00";
    return s;
}

void FluencyTest::runStarted(const DrillKindHooks& kind, const Settings&) {
    kind_ = kind.kind();
    startedAt_ = now_();
    right_ = answered_ = 0;
    result_.reset();
}

void FluencyTest::itemAnswered(const AnswerEvent& answer) {
    ++answered_;
    if (answer.verdict == Verdict::Right) ++right_;
}

void FluencyTest::runEnded(RunOutcome outcome, std::uint32_t) {
    if (!kind_ || outcome != RunOutcome::TimeUp) {
        kind_.reset();
        return;
    }
    const DrillKind kind = *kind_;
    kind_.reset();
    const std::string drill(DrillKindName(kind));
    FluencyResult r;
    r.score = ScoreFluency(right_, answered_, kFluencySeconds);

    std::optional<FluencyScore> best, last;
    HistoryDb* db = history_.database();
    if (db) {
        // The student's own tests; the tests without a name are one student's.
        const std::optional<std::string> student = student_();
        for (const FluencyRunRecord& run : db->fluencyRuns(drill)) {
            if (StudentKey(run.student) != StudentKey(student)) continue;
            const FluencyScore s = ScoreFluency(run.right, run.answered, run.seconds);
            if (!best || s.perMinute > best->perMinute) best = s;
            last = s;
        }
        db->addFluencyRun({student, drill, IsoUtc(startedAt_), right_, answered_, double(kFluencySeconds)});
    }
    r.text = CompareFluency(r.score, best, last);

    FluencyTable table;
    LoadFluency(store_, kind, table);
    r.place = r.score.percent >= kFluencyTopTenPercent ? FluencyPlace(table, r.score) : -1;
    if (r.place >= 0) {
        const std::string name = name_ ? name_() : student_().value_or("");
        InsertFluency(table, r.place, {name, r.score.perMinute, r.score.percent, IsoUtc(startedAt_).substr(0, 10)});
        r.saveFailure = SaveFluency(store_, kind, table);
    }
    result_ = r;
}

namespace {
// The drill's prompts, but the end of a full minute shows the fluency result
// in place of the drill's own time-up line.
class FluencyPrompts final : public Prompts {
public:
    FluencyPrompts(Prompts& inner, const FluencyTest& test) : inner_(inner), test_(test) {}
    MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
        return inner_.message(text, icon, buttons);
    }
    void showResult(const std::string& message, const std::string& second) override {
        if (test_.result())
            inner_.showResult(kFluencyResultTitle, test_.result()->text);
        else
            inner_.showResult(message, second);
    }

private:
    Prompts& inner_;
    const FluencyTest& test_;
};
}  // namespace

void RunFluencyTest(DrillKind kind, AppServices& app,
                    const std::function<void(const DrillKindHooks&, DrillContext&)>& run) {
    const KindEntry* entry = FindKind(kind);
    if (!entry) return;
    // The hooks as made carry the drill's own content: a drill's stored
    // choices are not asked for, nor changed.
    const std::unique_ptr<DrillKindHooks> hooks = entry->makeHooks();
    // A copy: the user's settings stay as they are, whatever the test does.
    Settings fixed = FluencySettings(app.settings);
    FluencyTest test(
        app.history, *app.store, [&app] { return app.history.now(); }, [&app] { return app.history.student(); });
    test.setNameSource([&app] {
        // However the dialog was closed, its name is the one kept, as for a
        // test's top ten.
        const std::string name = app.prompts->enterName(NamePrefill(app.doc.StudentName())).name;
        app.doc.StudentName() = name;
        return name;
    });
    FluencyPrompts prompts(*app.prompts, test);
    DrillContext context{fixed, app.shared, app.clock, app.sound, prompts, app.recorder, app.options, &test, nullptr};
    run(*hooks, context);
    if (test.result()) app.profileWarning.report(test.result()->saveFailure);
}

void RunFluencyTestDialog(DrillKind kind, AppServices& app, QWidget* parent) {
    RunFluencyTest(kind, app, [&](const DrillKindHooks& hooks, DrillContext& context) {
        RunDrillDialog(hooks, context, app, parent);
    });
}

}  // namespace tonalis
