// The Progress window on a seeded history: a clef drill's staff, the grand
// staff and keyboard of Note-to-Keyboard and the fingering chart of
// Note-to-Guitar coloured by error rate, the charts and the confusions; and
// the instrument of every other drill on its own.

#include <QDir>
#include <QTemporaryDir>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/PracticeHooks.h"
#include "drills/KindTable.h"
#include "history/PracticeHistory.h"
#include "history/ui/ProgressWindow.h"

namespace tonalis {

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

// Twelve runs over three weeks, getting better; every third item of the
// map stays weak and slow, the rest are mostly right.
void Seed(HistoryDb& db, DrillKind kind, const Settings& settings, int count = 12) {
    testing::RecordingPicture sink;
    const std::vector<PracticeCell> cells = PracticeOf(kind).drawMap(sink, settings);
    std::vector<std::pair<std::string, std::string>> items;  // item and its name
    for (const PracticeCell& c : cells) {
        items.emplace_back(c.item, c.name);
        for (const std::string& more : c.moreItems) items.emplace_back(more, c.name);
    }
    std::vector<RunRecord> runs;
    for (int run = 12 - count; run < 12; ++run) {
        RunRecord r;
        r.drill = std::string(DrillKindName(kind));
        r.student = "Ann";  // the window opens at the history's student
        r.startedAt = IsoUtc(kNow - (24 - 2 * run) * 86400);
        r.outcome = "finished";
        r.naming = "letters";
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool weak = i % 3 == 0;
            const bool wrong = (weak && run % 2 == 0) || (!weak && (run + static_cast<int>(i)) % 11 == 0);
            const int ms = 900 + (weak ? 1400 : 0) - run * 30 + static_cast<int>(i % 4) * 120;
            const auto& [item, name] = items[i];
            r.answers.push_back(
                {item, name, wrong ? items[(i + 1) % items.size()].second : name, !wrong, ms, "button"});
            r.correct += wrong ? 0 : 1;
            r.seconds += ms / 1000.0;
        }
        r.items = static_cast<int>(r.answers.size());
        runs.push_back(std::move(r));
    }
    db.write(runs);
}

}  // namespace

void ShootProgressWindow(Gallery& g) {
    QTemporaryDir dir;
    testing::MemoryProfileStore profile;
    PracticeHistory history({QDir(dir.path()).filePath(QStringLiteral("history.sqlite")).toStdString(),
                             {},
                             [] { return kNow; },
                             [] { return std::optional<std::string>("Ann"); },
                             &profile});
    HistoryDb* db = history.database();
    if (!db) return;
    Settings settings;
    ApplyStartupSettings(settings);
    for (int k = 0; k < kDrillKindCount; ++k)
        if (FindKind(static_cast<DrillKind>(k))) Seed(*db, static_cast<DrillKind>(k), settings);

    testing::ScriptedPrompts prompts;
    ProgressWindow window(history, prompts, settings, [] { return kNow; });
    window.resize(900, 760);
    window.show();
    const struct {
        DrillKind kind;
        const char* name;
    } windows[] = {{DrillKind::TrebleClef, "treble-clef"},
                   {DrillKind::NoteToKeyboard, "note-to-keyboard"},
                   {DrillKind::NoteToGuitar, "note-to-guitar"}};
    for (const auto& w : windows) {
        window.selectDrill(w.kind);
        g.save(window, QStringLiteral("progress-%1").arg(QLatin1String(w.name)));
    }
    for (int k = 0; k < kDrillKindCount; ++k) {
        const auto kind = static_cast<DrillKind>(k);
        if (!FindKind(kind)) continue;
        window.selectDrill(kind);
        g.save(window.instrument()->image(),
               QStringLiteral("progress-map-%1")
                   .arg(QString::fromUtf8(DrillKindName(kind).data(), qsizetype(DrillKindName(kind).size()))));
    }

    // A history of a single run: "1 run".
    QTemporaryDir oneDir;
    PracticeHistory one({QDir(oneDir.path()).filePath(QStringLiteral("history.sqlite")).toStdString(),
                         {},
                         [] { return kNow; },
                         [] { return std::optional<std::string>("Ann"); },
                         &profile});
    if (!one.database()) return;
    Seed(*one.database(), DrillKind::BassClef, settings, 1);
    ProgressWindow single(one, prompts, settings, [] { return kNow; });
    single.resize(900, 760);
    single.show();
    g.save(single, QStringLiteral("progress-one-run"));
}

}  // namespace tonalis
