// The Progress window on a seeded history: a clef drill's staff coloured by
// error rate, the charts and the confusions; kinds without a map of their
// own show their items as boxes.

#include <QDir>
#include <QTemporaryDir>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/PracticeHooks.h"
#include "history/PracticeHistory.h"
#include "history/ui/ProgressWindow.h"

namespace tonalis {

void ShootProgressWindow(Gallery& g) {
    QTemporaryDir dir;
    constexpr std::int64_t kNow = 1'800'000'000;
    testing::MemoryProfileStore profile;
    PracticeHistory history({QDir(dir.path()).filePath(QStringLiteral("history.sqlite")).toStdString(),
                             {},
                             [] { return kNow; },
                             [] { return std::optional<std::string>("Ann"); },
                             &profile});
    HistoryDb* db = history.database();
    if (!db) return;
    std::vector<RunRecord> runs;
    // Twelve runs of the Treble Clef over three weeks, getting better: the
    // notes above the staff stay weak and slow.
    for (int run = 0; run < 12; ++run) {
        RunRecord r;
        r.drill = "TrebleClef";
        r.startedAt = IsoUtc(kNow - (24 - 2 * run) * 86400);
        r.outcome = "finished";
        r.naming = "letters";
        for (int v = 12; v < 29; ++v) {
            const std::string name = PitchName(static_cast<NaturalIndex>(v));
            const bool high = v >= 25, low = v <= 13;
            const bool wrong = (high && run % 2 == 0) || (low && run % 4 == 0) || (v == 18 && run < 3);
            const std::string given = wrong ? PitchName(static_cast<NaturalIndex>(v + 1)).substr(0, 1) : name.substr(0, 1);
            const int ms = 900 + (high ? 1600 : low ? 900 : 0) - run * 30 + (v % 3) * 120;
            r.answers.push_back({name + " treble", name, given, !wrong, ms, "button"});
            r.correct += wrong ? 0 : 1;
            r.seconds += ms / 1000.0;
        }
        r.items = static_cast<int>(r.answers.size());
        runs.push_back(std::move(r));
    }
    db->write(runs);
    testing::ScriptedPrompts prompts;
    Settings settings;
    ApplyStartupSettings(settings);
    ProgressWindow window(history, prompts, settings, [] { return kNow; });
    window.resize(900, 760);
    window.show();
    g.save(window, QStringLiteral("progress-treble-clef"));
    g.save(window.instrument()->image(), QStringLiteral("progress-treble-clef-staff"));
}

}  // namespace tonalis
