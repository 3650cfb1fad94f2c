// What a language costs at start-up: choosing it, and installing its
// catalogue and Qt's (the German path), against the English path, which
// loads nothing.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>

#include "app/Translations.h"
#include "resources/Strings.h"

namespace {

void BM_ChooseEnglish(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tonalis::InstallTranslations(QString()));
}
BENCHMARK(BM_ChooseEnglish);

void BM_InstallGerman(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tonalis::InstallTranslations(QStringLiteral("de")));
        state.PauseTiming();
        tonalis::InstallTranslations(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallGerman)->Unit(benchmark::kMillisecond);

// A text shown through the catalogue, against the same text in English.
void BM_LoadText(benchmark::State& state) {
    tonalis::InstallTranslations(state.range(0) ? QStringLiteral("de") : QString());
    for (auto _ : state) benchmark::DoNotOptimize(tonalis::LoadText(tonalis::kIdsPressGo));
    tonalis::InstallTranslations(QString());
}
BENCHMARK(BM_LoadText)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
