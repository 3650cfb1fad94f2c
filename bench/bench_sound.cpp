// The synthesiser's budget: the latency its device configuration allows,
// what rendering costs as a fraction of real time, and the resident memory
// it adds with the soundfont loaded. Run by hand:
//
//   build/bench/tonalis_bench_sound
//
// The memory figures come first, while the process is still small.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "sound/SoundConfig.h"
#include "sound/fluid/FluidEngine.h"
#include "sound/fluid/FluidSynthOut.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {
namespace {

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string SoundFont() { return FindSoundFont(SystemSoundFonts()); }

// Resident memory the synthesiser adds: settings, voices and the soundfont.
void BM_SynthResidentMemory(benchmark::State& state) {
    const std::string font = SoundFont();
    if (font.empty()) {
        state.SkipWithError("no General MIDI soundfont installed");
        return;
    }
    for (auto _ : state) {
        const double before = ResidentMiB();
        auto engine = FluidEngine::Create(font, AudioFormat{}.rate);
        const double after = ResidentMiB();
        benchmark::DoNotOptimize(engine.get());
        state.counters["added_MiB"] = after - before;
    }
}
BENCHMARK(BM_SynthResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same for the whole MIDI output as the program starts it: the audio
// device (on SDL's dummy driver), its mixer and the synthesiser.
void BM_MidiOutputResidentMemory(benchmark::State& state) {
    if (SoundFont().empty()) {
        state.SkipWithError("no General MIDI soundfont installed");
        return;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        const double before = ResidentMiB();
        auto audio = std::make_shared<SdlAudio>();
        FluidSynthOut out(audio, SystemSoundFonts());
        out.open();
        out.waitUntilStarted();
        const double after = ResidentMiB();
        state.counters["added_MiB"] = after - before;
        state.counters["opened"] = out.isOpen() ? 1 : 0;
        out.close();
    }
}
BENCHMARK(BM_MidiOutputResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// From a note-on to its sound: the device works a buffer ahead of the one
// being heard, so two buffers of frames at the rate.
void BM_LatencyBudget(benchmark::State& state) {
    const AudioFormat f;
    for (auto _ : state) benchmark::DoNotOptimize(f.bufferFrames);
    constexpr int kPeriods = 2;
    state.counters["period_frames"] = f.bufferFrames;
    state.counters["periods"] = kPeriods;
    state.counters["rate_Hz"] = f.rate;
    state.counters["latency_ms"] = 1000.0 * f.bufferFrames * kPeriods / f.rate;
}
BENCHMARK(BM_LatencyBudget)->Iterations(1);

// Rendering one device buffer at a time with what a drill sounds: the item's
// piano note and, in an error pause, a wood-block bonk; both struck again
// every 0.4 s, as items and pause ticks come. The argument is the number of notes held
// together, to show the margin. speed is seconds of sound rendered per
// second of CPU time; its inverse is the fraction of real time spent.
void BM_SynthRenderCost(benchmark::State& state) {
    const std::string font = SoundFont();
    if (font.empty()) {
        state.SkipWithError("no General MIDI soundfont installed");
        return;
    }
    const AudioFormat f;
    auto engine = FluidEngine::Create(font, f.rate);
    const int notes = static_cast<int>(state.range(0));
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(f.bufferFrames) * 2);
    const int strikeEvery = f.rate * 4 / 10 / f.bufferFrames;
    int n = 0;
    for (auto _ : state) {
        if (n++ % strikeEvery == 0) {
            engine->send(0xB0, 123, 0);
            for (int k = 0; k < notes; ++k) engine->send(0x90, static_cast<std::uint8_t>(60 + 2 * k), 85);
            engine->send(0x99, 76, 85);
        }
        engine->render(buffer.data(), f.bufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    const double seconds = static_cast<double>(state.iterations()) * f.bufferFrames / f.rate;
    state.counters["speed"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.counters["voices"] = engine->activeVoices();
}
BENCHMARK(BM_SynthRenderCost)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tonalis

BENCHMARK_MAIN();
