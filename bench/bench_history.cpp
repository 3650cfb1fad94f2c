// The practice history: writing a run of 999 answers at its end, the
// statistics the Progress window reads, and the window up to its first
// paint and through a change of period or drill, on histories of 10,000 runs
// and a million answers (spread over four drills, or all in one); and the
// size of the file per thousand answers.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>

#include "../tests/support/Fakes.h"
#include "history/PracticeHistory.h"
#include "history/ProgressView.h"
#include "history/ui/ProgressWindow.h"

namespace tonalis {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;

// Runs every ten minutes up to kNow, 10,000 of them over 70 days.
RunRecord Run(int answers, int index, bool oneDrill = false) {
    RunRecord r;
    r.drill = oneDrill || index % 4 == 0 ? "TrebleClef"
              : index % 4 == 1           ? "BassClef"
              : index % 4 == 2           ? "AltoClef"
                                         : "TenorClef";
    r.startedAt = IsoUtc(kNow - (10000 - index) * 600);
    r.outcome = "finished";
    r.naming = "letters";
    for (int i = 0; i < answers; ++i) {
        const int v = 12 + (i * 7 + index) % 17;
        const std::string name = PitchName(static_cast<NaturalIndex>(v));
        const bool right = (i + index) % 5 != 0;
        r.answers.push_back(
            {name + " treble", name, right ? name.substr(0, 1) : "F", right, 700 + (i * 37) % 2000, "button"});
        r.correct += right;
    }
    r.items = answers;
    r.seconds = answers * 1.2;
    return r;
}

void BM_RecordRunOf999Answers(benchmark::State& state) {
    QTemporaryDir dir;
    HistoryDb db(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")).toStdString());
    const RunRecord r = Run(999, 1);
    for (auto _ : state) benchmark::DoNotOptimize(db.write(std::span(&r, 1)));
    state.counters["file_MB"] = double(std::filesystem::file_size(db.path())) / 1e6;
}
BENCHMARK(BM_RecordRunOf999Answers)->Unit(benchmark::kMillisecond);

// 10,000 runs of 100 answers, made once.
struct BigHistory {
    explicit BigHistory(bool oneDrill = false)
        : path(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")).toStdString()) {
        HistoryDb db(path);
        std::vector<RunRecord> batch;
        for (int i = 0; i < 10000; ++i) {
            batch.push_back(Run(100, i, oneDrill));
            if (batch.size() == 500) {
                db.write(batch);
                batch.clear();
            }
        }
    }
    QTemporaryDir dir;
    std::string path;
};
BigHistory& Big() {
    static BigHistory big;
    return big;
}
BigHistory& OneDrill() {
    static BigHistory big(true);
    return big;
}

void BM_FileBytesPerThousandAnswers(benchmark::State& state) {
    const auto bytes = double(std::filesystem::file_size(Big().path));
    for (auto _ : state) benchmark::DoNotOptimize(bytes);
    state.counters["KB_per_1000_answers"] = bytes / 1000.0 / 1000.0;
}
BENCHMARK(BM_FileBytesPerThousandAnswers)->Iterations(1);

void BM_ProgressStatisticsOfOneDrill(benchmark::State& state) {
    HistoryDb db(Big().path);
    for (auto _ : state) benchmark::DoNotOptimize(LoadProgress(db, "TrebleClef", {}));
}
BENCHMARK(BM_ProgressStatisticsOfOneDrill)->Unit(benchmark::kMillisecond);

void BM_ProgressStatisticsOfOneDrillOfAMillion(benchmark::State& state) {
    HistoryDb db(OneDrill().path);
    for (auto _ : state) benchmark::DoNotOptimize(LoadProgress(db, "TrebleClef", {}));
}
BENCHMARK(BM_ProgressStatisticsOfOneDrillOfAMillion)->Unit(benchmark::kMillisecond);

// Opening the file: its schema, its sums and the check of its structure.
void BM_OpenHistoryOfAMillion(benchmark::State& state) {
    const std::string& path = OneDrill().path;
    for (auto _ : state) {
        HistoryDb db(path);
        benchmark::DoNotOptimize(db.readable());
    }
}
BENCHMARK(BM_OpenHistoryOfAMillion)->Unit(benchmark::kMillisecond);

// The window made, filled and painted, from opening the file on; range(0)
// picks the history: four drills, or one drill of a million answers.
void BM_ProgressWindowToFirstPaint(benchmark::State& state) {
    const std::string& path = state.range(0) ? OneDrill().path : Big().path;
    testing::MemoryProfileStore profile;
    testing::ScriptedPrompts prompts;
    Settings settings;
    ApplyStartupSettings(settings);
    for (auto _ : state) {
        PracticeHistory history({path, {}, [] { return kNow; }, [] { return std::nullopt; }, &profile});
        ProgressWindow window(history, prompts, settings, [] { return kNow; });
        window.selectPeriod(ProgressPeriod::All);
        window.resize(900, 760);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ProgressWindowToFirstPaint)->ArgName("one_drill")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A change of period, then of drill, each repainted, on the window over one
// drill of a million answers.
void BM_ProgressWindowChange(benchmark::State& state) {
    testing::MemoryProfileStore profile;
    testing::ScriptedPrompts prompts;
    Settings settings;
    ApplyStartupSettings(settings);
    PracticeHistory history({OneDrill().path, {}, [] { return kNow; }, [] { return std::nullopt; }, &profile});
    ProgressWindow window(history, prompts, settings, [] { return kNow; });
    window.resize(900, 760);
    window.selectDrill(DrillKind::TrebleClef);
    window.selectPeriod(ProgressPeriod::All);
    benchmark::DoNotOptimize(window.grab());
    const bool drill = state.range(0) != 0;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (drill)
            window.selectDrill(flip ? DrillKind::BassClef : DrillKind::TrebleClef);
        else
            window.selectPeriod(flip ? ProgressPeriod::Last30Days : ProgressPeriod::All);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ProgressWindowChange)->ArgName("drill")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FileBytesPerMillionAnswersInOneDrill(benchmark::State& state) {
    const auto bytes = double(std::filesystem::file_size(OneDrill().path));
    for (auto _ : state) benchmark::DoNotOptimize(bytes);
    state.counters["MB_per_million_answers"] = bytes / 1e6;
}
BENCHMARK(BM_FileBytesPerMillionAnswersInOneDrill)->Iterations(1);

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
