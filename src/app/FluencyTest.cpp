#include "app/FluencyTest.h"

#include <algorithm>

#include "history/PracticeHistory.h"
#include "settings/Settings.h"

namespace tonalis {

Settings FluencySettings(Settings s) {
    s.TestMode = 0;
    s.Range = 0;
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
        for (const FluencyRunRecord& run : db->fluencyRuns(drill)) {
            const FluencyScore s = ScoreFluency(run.right, run.answered, run.seconds);
            if (!best || s.perMinute > best->perMinute) best = s;
            last = s;
        }
        db->addFluencyRun({student_(), drill, IsoUtc(startedAt_), right_, answered_, double(kFluencySeconds)});
    }
    r.text = CompareFluency(r.score, best, last);

    FluencyTable table;
    LoadFluency(store_, kind, table);
    r.place = FluencyPlace(table, r.score);
    if (r.place >= 0) {
        InsertFluency(table, r.place, {student_().value_or(""), r.score.perMinute, r.score.percent,
                                       IsoUtc(startedAt_).substr(0, 10)});
        SaveFluency(store_, kind, table);
    }
    result_ = r;
}

}  // namespace tonalis
