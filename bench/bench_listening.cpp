// Listening: how often the detector names the right semitone on the rendered
// and synthetic table, how long a note takes from its onset to its answer,
// and what share of one core the detector takes while listening. Run by hand:
//
//   build/bench/tonalis_bench_listening
//
// The latencies are in audio time, from the note's first sample to the
// sample that completed the stability rule; the capture buffer (11.6 ms) and
// the drawing of the verdict come on top.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "sound/listen/Listener.h"
#include "sound/listen/NoteTracker.h"
#include "sound/listen/PitchDetector.h"
#include "sound/listen/PlayedSound.h"
#include "support/ListeningRun.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::Source;

std::vector<HeardNote> Listen(const std::vector<std::int16_t>& samples) {
    PitchDetector detector;
    NoteTracker tracker;
    std::vector<PitchFrame> frames;
    std::vector<HeardNote> heard;
    for (std::size_t at = 0; at < samples.size(); at += 512) {
        frames.clear();
        detector.feed(std::span(samples).subspan(at, std::min<std::size_t>(512, samples.size() - at)), frames);
        for (const PitchFrame& f : frames)
            if (auto h = tracker.push(f)) heard.push_back(*h);
    }
    return heard;
}

void Medians(benchmark::State& state, std::vector<double> high, std::vector<double> low) {
    for (auto* v : {&high, &low}) {
        if (v->empty()) continue;
        std::sort(v->begin(), v->end());
        const char* name = v == &high ? "from_A2" : "below_A2";
        state.counters[std::string(name) + "_median_ms"] = (*v)[v->size() / 2];
        state.counters[std::string(name) + "_max_ms"] = v->back();
    }
}

// Per source: the share of notes answered once with the right semitone, and
// the onset-to-answer times at A2 and above and below it.
void BM_Accuracy(benchmark::State& state) {
    const auto source = static_cast<Source>(state.range(0));
    struct Note {
        int number;
        testing::Signal signal;
    };
    std::vector<Note> notes;
    for (const int n : testing::SourceNotes(source)) {
        auto s =
            testing::MakeSignal(source, n, source == Source::WhiteNoise || source == Source::PinkNoise ? 5000 : 600);
        if (!s) {
            state.SkipWithError("no General MIDI soundfont installed");
            return;
        }
        notes.push_back({n, std::move(*s)});
    }
    const bool noise = source == Source::WhiteNoise || source == Source::PinkNoise;
    for (auto _ : state) {
        int right = 0, answers = 0;
        std::vector<double> high, low;
        for (const Note& n : notes) {
            const auto heard = Listen(n.signal.samples);
            answers += static_cast<int>(heard.size());
            if (heard.size() == 1 && heard[0].noteNumber == n.number) ++right;
            if (!heard.empty()) {
                const double ms = static_cast<double>(heard[0].heardSample - n.signal.onsetSample) * 1000.0 / 44100;
                (n.number >= 45 ? high : low).push_back(ms);
            }
        }
        if (noise) {
            state.counters["answers_from_noise"] = answers;
        } else {
            state.counters["right_percent"] = 100.0 * right / static_cast<double>(notes.size());
        }
        Medians(state, high, low);
    }
    state.SetLabel(testing::SourceName(source));
}
BENCHMARK(BM_Accuracy)
    ->DenseRange(static_cast<int>(Source::Piano), static_cast<int>(Source::PinkNoise))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The recorded instruments, every note on its own, with pink noise under it
// at -range(1) dBFS (0: none): the share answered once with the right
// semitone, and the onset-to-answer times. Sources 4 and 5 are the second
// set of recordings, played from their patches.
constexpr Source kListenedRecordings[] = {Source::RecordedPiano,        Source::RecordedGuitar, Source::RecordedBass,
                                          Source::RecordedAcousticBass, Source::PatchPiano,     Source::PatchGuitar};
void BM_Recorded(benchmark::State& state) {
    const auto source = kListenedRecordings[state.range(0)];
    const double noiseDb = -static_cast<double>(state.range(1));
    const bool patch = source == Source::PatchPiano || source == Source::PatchGuitar;
    if (patch ? !testing::PatchesInstalled() : testing::RecordingsSoundFont().empty()) {
        state.SkipWithError("recordings not installed");
        return;
    }
    for (auto _ : state) {
        int right = 0, count = 0, wrongOrTwice = 0;
        std::vector<double> high, low;
        for (const int n : testing::SourceNotes(source)) {
            auto s = testing::MakeSignal(source, n, 800, 600);
            if (!s) continue;
            if (noiseDb < 0) testing::AddPinkNoise(s->samples, noiseDb, static_cast<unsigned>(n));
            const auto heard = Listen(s->samples);
            ++count;
            if (heard.size() == 1 && heard[0].noteNumber == n) {
                ++right;
                const double ms = static_cast<double>(heard[0].heardSample - s->onsetSample) * 1000.0 / 44100;
                (n >= 45 ? high : low).push_back(ms);
            } else if (!heard.empty()) {
                ++wrongOrTwice;
            }
        }
        state.counters["right_percent"] = 100.0 * right / std::max(1, count);
        state.counters["wrong_or_twice"] = wrongOrTwice;
        Medians(state, high, low);
    }
    state.SetLabel(std::string(testing::SourceName(source)) + (noiseDb < 0 ? ", pink noise" : ", quiet"));
}
BENCHMARK(BM_Recorded)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 30}})->Iterations(1)->Unit(benchmark::kMillisecond);

// Treble Clef items end to end, through the listener and the gate, at the
// default settings: each note played 300 ms after its item appeared, over
// pink noise at -range(0) dBFS (0: none), or (range(1) 1) 200 ms after it
// while the program's own pitch comes back at -10 dB, 20 ms late, with the
// canceller (2: an external synthesiser, gated).
void BM_TrebleEndToEnd(benchmark::State& state) {
    if (testing::RecordingsSoundFont().empty()) {
        state.SkipWithError("no soundfont of recorded instruments installed");
        return;
    }
    testing::RunOptions o;
    o.noiseDb = state.range(0) == 0 ? -200 : -static_cast<double>(state.range(0));
    if (state.range(1) > 0) {
        o.programSounds = true;
        o.answerAfterMs = 200;
        o.synthOutputKnown = state.range(1) == 1;
    }
    for (auto _ : state) {
        const auto r = testing::RunItems(testing::TrebleClefNotes(), o);
        state.counters["right_percent"] = 100.0 * r.right / std::max(1, r.items);
        state.counters["wrong"] = r.wrong;
        state.counters["twice"] = r.twice;
        Medians(state, r.latencyMs, {});
    }
}
BENCHMARK(BM_TrebleEndToEnd)
    ->Args({0, 0})
    ->Args({35, 0})
    ->Args({30, 0})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Args({0, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One second of a guitar line through the detector and the tracker: the time
// taken over a second is the share of one core while listening.
void BM_DetectorCoreShare(benchmark::State& state) {
    std::vector<std::int16_t> line;
    for (const int n : {40, 45, 52, 57, 64, 69, 76, 81}) {
        auto s = testing::MakeSignal(Source::Plucked, n, 400, 50);
        line.insert(line.end(), s->samples.begin(), s->samples.end());
    }
    line.resize(44100);
    for (auto _ : state) benchmark::DoNotOptimize(Listen(line).size());
    state.counters["core_percent"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DetectorCoreShare)->Unit(benchmark::kMillisecond);

// Capture as the program runs it while its synthesiser sounds: one second
// through the echo canceller, the detector and the tracker, the played
// sound coming back 20 ms late. The share of one core the capture takes.
void BM_CaptureWithCancellerCoreShare(benchmark::State& state) {
    std::vector<std::int16_t> played, capture;
    for (const int n : {60, 64, 67, 72}) {
        auto s = testing::MakeSignal(Source::Plucked, n, 250, 0);
        played.insert(played.end(), s->samples.begin(), s->samples.end());
    }
    played.resize(44100);
    capture.assign(played.size(), 0);
    testing::MixInto(capture, std::vector<std::int16_t>(played.begin(), played.end() - 882), 882, 0.3);
    testing::AddPinkNoise(capture, -50);
    struct Ticks final : Clock {
        std::uint32_t tickCount() const override { return 0; }
        std::uint32_t calendarSeconds() const override { return 0; }
    } clock;
    for (auto _ : state) {
        PlayedSound sound;
        Listener listener(clock, NoteTracker::kDefaultSensitivity);
        listener.setPlayed(&sound);
        for (std::size_t at = 0; at < capture.size(); at += 512) {
            const std::size_t n = std::min<std::size_t>(512, capture.size() - at);
            sound.write(std::span(played).subspan(at, n));
            listener.hear(std::span(capture).subspan(at, n));
        }
        benchmark::DoNotOptimize(listener.takeNotes().size());
    }
    state.counters["core_percent"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CaptureWithCancellerCoreShare)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tonalis

BENCHMARK_MAIN();
