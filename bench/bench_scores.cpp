// Loading and saving a score file: the format alone, and through the files on
// disk as Open and Save do it (QSaveFile, in a temporary folder). The class
// report over a class's folder.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <filesystem>

#include "scores/Assignment.h"
#include "scores/AssignmentResults.h"
#include "scores/ClassReport.h"
#include "scores/QtScoreFiles.h"
#include "scores/ScoreFile.h"
#include "settings/QtProfileStore.h"

namespace {

// Each score gets its own pair of values. Braces are evaluated left to right, so both halves see
// the same k before it steps up: the first score is {31, 81}, the second {32, 82}.
tonalis::ScoreRecord Filled() {
    tonalis::ScoreRecord r;
    r.StudentName = "Ann Example";
    int k = 1;
    for (auto& s : r.Scores) s = {30 + k, 80 + k++};
    return r;
}

void BM_EncodeScoreFile(benchmark::State& state) {
    // Built before the loop, so only the encoding is timed.
    const auto r = Filled();
    for (auto _ : state) benchmark::DoNotOptimize(tonalis::EncodeScoreFile(r));
}
BENCHMARK(BM_EncodeScoreFile);

void BM_DecodeScoreFile(benchmark::State& state) {
    const auto bytes = tonalis::EncodeScoreFile(Filled());
    for (auto _ : state) benchmark::DoNotOptimize(tonalis::DecodeScoreFile(bytes));
}
BENCHMARK(BM_DecodeScoreFile);

void BM_LoadScoreFileFromDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = tonalis::PathToProfile(dir.filePath(QStringLiteral("ann.tlx")));
    tonalis::QtScoreFiles files;
    // Written once, untimed; every pass then reads and decodes this same file.
    files.write(path, tonalis::EncodeScoreFile(Filled()));
    for (auto _ : state) {
        auto read = files.read(path);
        benchmark::DoNotOptimize(tonalis::DecodeScoreFile(read.data));
    }
}
BENCHMARK(BM_LoadScoreFileFromDisk);

void BM_SaveScoreFileToDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = tonalis::PathToProfile(dir.filePath(QStringLiteral("ann.tlx")));
    tonalis::QtScoreFiles files;
    const auto record = Filled();
    // The encoding sits inside the timed call, so the figure covers both it and the write. Every
    // pass writes to the same path.
    for (auto _ : state) benchmark::DoNotOptimize(files.write(path, tonalis::EncodeScoreFile(record)));
}
BENCHMARK(BM_SaveScoreFileToDisk);

// A class of 40, each with a folder of their own on the share: a score file
// and the results of 20 assignments of 10 attempts each, every attempt of 20
// answers over 12 notes. Budget: 500 ms.
void BM_ClassReport(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::vector<tonalis::Assignment> assignments;
    for (int a = 0; a < 20; ++a) {
        tonalis::Assignment as;
        // Always 16 characters: 14 zeros and a two-digit number, the padding zero covering a below
        // 10. For a = 7 the id ends in 07.
        as.id = std::string(14, '0') + (a < 10 ? "0" : "") + std::to_string(a);
        as.title = "Week " + std::to_string(a + 1);
        // 64 copies of one letter from a to f. The letters repeat after six assignments, so 0 and
        // 6 share a key while their ids differ.
        as.key = std::string(64, static_cast<char>('a' + a % 6));
        assignments.push_back(as);
        tonalis::ReplaceFile((root / (as.title + ".tlxa")).string(), tonalis::WriteAssignment(as));
    }
    for (int s = 0; s < 40; ++s) {
        const std::string name = "Student " + std::to_string(s);
        const std::filesystem::path folder = root / name;
        std::filesystem::create_directories(folder);
        tonalis::ScoreRecord record;
        record.StudentName = name;
        const auto bytes = tonalis::EncodeScoreFile(record);
        tonalis::ReplaceFile((folder / "scores.tlx").string(), std::string(bytes.begin(), bytes.end()));
        for (const tonalis::Assignment& as : assignments) {
            // Collects the ten attempts' lines, so each results file is written once, whole.
            std::string text;
            for (int k = 0; k < 10; ++k) {
                tonalis::Attempt at;
                at.assignmentId = as.id;
                at.title = as.title;
                at.student = name;
                at.drill = "TrebleClef";
                // 10 + k runs from 10 to 19, which keeps the day at two digits and the attempts in
                // date order.
                at.date = "2027-01-" + std::to_string(10 + k) + "T10:00:00Z";
                at.answers = 20;
                at.right = 10 + k;
                // With 20 answers each is worth 5 percent: k = 0 gives 50, k = 9 gives 95. The
                // pass mark of 80 is reached at k = 6, so four attempts in ten pass.
                at.percent = at.right * 5;
                at.passed = at.percent >= 80;
                // Eight notes asked twice and four asked once make the 20 answers. The last value
                // is set for four of the twelve notes, and k shifts which ones.
                for (int n = 0; n < 12; ++n)
                    at.items.push_back({"N" + std::to_string(n) + " treble", n < 8 ? 2 : 1, (n + k) % 3 == 0});
                text += tonalis::ResultLine(at, as.key);
            }
            tonalis::ReplaceFile((folder / tonalis::ResultsFileName(name, as.title)).string(), text);
        }
    }
    for (auto _ : state) {
        const tonalis::ClassReport report = tonalis::BuildClassReport(root.string());
        // 40 students by 20 assignments: one row for each pair, not for each attempt.
        if (report.rows.size() != 800) state.SkipWithError("the report lost rows");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
