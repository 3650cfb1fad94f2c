// Loading and saving a score file: the format alone, and through the files on
// disk as Open and Save do it (QSaveFile, in a temporary folder).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "scores/QtScoreFiles.h"
#include "scores/ScoreFile.h"
#include "settings/QtProfileStore.h"

namespace {

tonalis::ScoreRecord Filled() {
    tonalis::ScoreRecord r;
    r.StudentName = "Ann Example";
    int k = 1;
    for (auto& s : r.Scores) s = {30 + k, 80 + k++};
    return r;
}

void BM_EncodeScoreFile(benchmark::State& state) {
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
    for (auto _ : state) benchmark::DoNotOptimize(files.write(path, tonalis::EncodeScoreFile(record)));
}
BENCHMARK(BM_SaveScoreFileToDisk);

}  // namespace

BENCHMARK_MAIN();
