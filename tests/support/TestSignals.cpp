/*
 * Makes test notes by synthesiser, by formula, from noise and from patch files. MakeSignal picks a
 * generator, which returns mono samples at whatever level it has, and Place scales them to the
 * asked peak and puts silence before them. An empty vector from a generator means that there is no
 * note and becomes nullopt. The random generators have fixed seeds, so a noise, voice or plucked
 * note repeats exactly. Rendered and Patched keep engines and samples in static maps between
 * calls, so use them from one thread at a time.
 */
#include "support/TestSignals.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "sound/fluid/FluidEngine.h"

namespace tonalis::testing {

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

int Frames(int ms) { return static_cast<int>(static_cast<long long>(ms) * kRate / 1000); }
// Note 69 is 440 Hz and twelve notes double the frequency, so note 57 gives 220 Hz.
double Hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int n = from; n <= to; ++n) v.push_back(n);
    return v;
}

// Scales a note to peakDb and puts it after the lead.
Signal Place(const std::vector<double>& note, int leadMs, double peakDb) {
    double peak = 0;
    for (const double v : note) peak = std::max(peak, std::abs(v));
    // The loudest sample lands on peakDb below full scale: -12 dB is a factor of 0.251, or about
    // 8231. Silence has no peak and takes a scale of 0 instead of a division by zero. Nothing
    // clamps the result, so peakDb must not be above 0.
    const double scale = peak > 0 ? std::pow(10.0, peakDb / 20.0) * 32767.0 / peak : 0.0;
    Signal s;
    s.onsetSample = Frames(leadMs);
    s.samples.assign(static_cast<std::size_t>(s.onsetSample), 0);
    for (const double v : note) s.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return s;
}

std::vector<double> Rendered(int program, int note, int ms, bool recorded = false) {
    // One engine for each pair of soundfont and program, kept so that later notes need no new
    // load. The program change is sent once, when the engine is made.
    static std::map<std::pair<bool, int>, std::unique_ptr<FluidEngine>> engines;
    auto& e = engines[{recorded, program}];
    if (!e) {
        FluidOptions o;
        o.reverb = false;  // a dry room; reverb would smear one note into the next
        // The recordings' soundfont is large: only the samples played are read.
        o.dynamicSampleLoading = recorded;
        // A failed Create leaves a null entry in the map, so the next call tries again.
        e = FluidEngine::Create(recorded ? RecordingsSoundFont() : TestSoundFont(), kRate, o);
        if (!e) return {};
        e->send(0xC0, static_cast<std::uint8_t>(program), 0);
    }
    const int frames = Frames(ms);
    // The key is let go 80 ms before the end, so that the release fits inside the asked length:
    // 1100 ms is 48510 frames, with the note off at 44982. A note shorter than 80 ms is released
    // at once.
    const int release = std::max(0, frames - Frames(80));
    std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
    e->send(0x90, static_cast<std::uint8_t>(note), 100);
    e->renderFloat(l.data(), r.data(), release);
    e->send(0x80, static_cast<std::uint8_t>(note), 0);
    e->renderFloat(l.data() + release, r.data() + release, frames - release);
    // The next note uses the same engine, so whatever still sounds is stopped and 4096 frames,
    // about 93 ms, are rendered and thrown away. Otherwise this note's tail could run into the
    // next one.
    e->allSoundsOff();
    std::vector<float> flushL(4096), flushR(4096);
    e->renderFloat(flushL.data(), flushR.data(), 4096);
    std::vector<double> mono(l.size());
    for (std::size_t i = 0; i < l.size(); ++i) mono[i] = 0.5 * (l[i] + r[i]);
    return mono;
}

// Karplus-Strong: a burst of noise circulating in a delay line of one period,
// averaged each pass, so the high partials die first as in a real string.
std::vector<double> Plucked(int note, int ms) {
    const double period = kRate / Hz(note);
    // The delay line holds a whole number of samples, so the pitch is only close to the note's:
    // for note 69 a period of 100.23 samples becomes 100.
    const auto length = static_cast<std::size_t>(std::lround(period));
    std::mt19937 rng(static_cast<unsigned>(note));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> line(length);
    for (double& v : line) v = u(rng);
    std::vector<double> out(static_cast<std::size_t>(Frames(ms)));
    std::size_t pos = 0;
    for (double& o : out) {
        const std::size_t next = (pos + 1) % length;
        o = line[pos];
        // The average damps the high partials and 0.996 makes the whole line die away. At the last
        // position next wraps to 0, which this pass has already rewritten, so it holds the sample
        // that follows in time.
        line[pos] = 0.996 * 0.5 * (line[pos] + line[next]);
        pos = next;
    }
    return out;
}

// A sung "ah": harmonics under two formant bumps, a vibrato of 35 cents at
// 5.5 Hz, a little breath noise, a soft attack and release.
std::vector<double> Voice(int note, int ms) {
    const double f0 = Hz(note);
    std::mt19937 rng(static_cast<unsigned>(note) * 7u + 1u);
    std::normal_distribution<double> breath(0.0, 0.01);
    const int frames = Frames(ms);
    std::vector<double> out(static_cast<std::size_t>(frames));
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(2.0, 0.35 / 12.0 * std::sin(2 * kPi * 5.5 * t));
        // The phase is summed step by step, so the vibrato changes the frequency without a jump in
        // the wave.
        phase += 2 * kPi * f / kRate;
        double v = 0;
        // The limit uses the steady pitch f0, not the bent one, so the number of harmonics stays
        // the same through the note: 440 Hz has 11, the last at 4840 Hz.
        for (int h = 1; h * f0 < 5000; ++h) {
            const double fh = h * f0;
            const double formant =
                std::exp(-std::pow((fh - 700) / 300, 2)) + 0.6 * std::exp(-std::pow((fh - 1200) / 400, 2)) + 0.15;
            v += formant / h * std::sin(h * phase);
        }
        // The smallest of the three wins: a rise over the first 30 ms, full level, or a fall over
        // the last 50 ms. The breath is added outside the envelope and so runs at one level
        // throughout.
        const double env = std::min({1.0, t / 0.03, (frames - i) / (0.05 * kRate)});
        out[static_cast<std::size_t>(i)] = env * v + breath(rng);
    }
    return out;
}

std::vector<double> Noise(bool pink, int ms, unsigned seed = 0) {
    // A seed of 0 selects the fixed default for the colour; another value gives a different but
    // equally repeatable noise.
    std::mt19937 rng(seed != 0 ? seed : pink ? 11u : 13u);
    std::normal_distribution<double> g(0.0, 1.0);
    std::vector<double> out(static_cast<std::size_t>(Frames(ms)));
    // Paul Kellet's economy filter for the pink one.
    double b0 = 0, b1 = 0, b2 = 0;
    for (double& o : out) {
        const double w = g(rng);
        if (!pink) {
            o = w;
            continue;
        }
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        o = b0 + b1 + b2 + w * 0.1848;
    }
    return out;
}

// One sample of a sound patch (the GF1 patch format): its samples as
// floats, its loop and the pitch it was recorded at.
struct PatchSample {
    std::vector<float> data;
    std::size_t loopStart = 0, loopEnd = 0;
    bool looped = false;
    int rate = 0;
    double lowHz = 0, highHz = 0, rootHz = 0;
};

// Reads a little-endian number, starting from its last and highest byte: 0x44 0xAC gives 0xAC44,
// or 44100. Nothing is checked here, so the caller must know that at + bytes lies within b.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// The samples of the first layer of a patch file, or none if it does not
// read as one.
std::vector<PatchSample> ReadPatch(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t kHeader = 129, kInstrument = 63, kLayer = 47, kSampleHeader = 96;
    if (b.size() < kHeader + kInstrument + kLayer || std::memcmp(b.data(), "GF1PATCH1", 9) != 0) return {};
    // The count is the byte at 129 + 63 + 6 = 198, which the size check above has shown to exist.
    const std::uint32_t count = b[kHeader + kInstrument + 6];
    std::vector<PatchSample> samples;
    std::size_t at = kHeader + kInstrument + kLayer;
    for (std::uint32_t k = 0; k < count && at + kSampleHeader <= b.size(); ++k) {
        PatchSample s;
        const std::uint32_t bytes = Le(b, at + 8, 4);
        const unsigned modes = b[at + 55];
        const bool wide = modes & 1, unsignedData = modes & 2;
        s.looped = modes & 4;
        const std::size_t width = wide ? 2 : 1;
        // The file gives loop points in bytes, while data is indexed by sample, so 16-bit
        // positions are halved.
        s.loopStart = Le(b, at + 12, 4) / width;
        s.loopEnd = Le(b, at + 16, 4) / width;
        s.rate = static_cast<int>(Le(b, at + 20, 2));
        s.lowHz = Le(b, at + 22, 4) / 1000.0;
        s.highHz = Le(b, at + 26, 4) / 1000.0;
        s.rootHz = Le(b, at + 30, 4) / 1000.0;
        at += kSampleHeader;
        // Here at points past the header, to the sample's data. Data cut short rejects the whole
        // patch, whereas a header cut short ends the loop and keeps the samples already read.
        if (at + bytes > b.size() || s.rate <= 0 || s.rootHz <= 0) return {};
        for (std::size_t i = 0; i + width <= bytes; i += width) {
            double v = wide ? static_cast<double>(Le(b, at + i, 2)) : static_cast<double>(b[at + i]);
            // Both codings end up between -1 and 1. An unsigned 8-bit 128 becomes 0, and a signed
            // 16-bit 0xFFFF reads as 65535, wraps to -1 and gives -1/32768.
            const double full = wide ? 65536.0 : 256.0;
            if (unsignedData)
                v -= full / 2;
            else if (v >= full / 2)
                v -= full;
            s.data.push_back(static_cast<float>(v / (full / 2)));
        }
        // A loop that is empty, reversed or past the data is dropped and the sample plays once.
        // Patched relies on this: its loop subtracts loopEnd - loopStart, which must be above zero
        // for it to end.
        if (s.loopEnd > s.data.size() || s.loopStart >= s.loopEnd) s.looped = false;
        samples.push_back(std::move(s));
        at += bytes;
    }
    return samples;
}

// Every source but PatchPiano gets the guitar's file, so pass only the two patch sources.
std::string PatchPath(Source s) {
    return std::string(TONALIS_FREEPATS_DIR) +
           (s == Source::PatchPiano ? "/Tone_000/000_Acoustic_Grand_Piano.pat" : "/Tone_000/025_Steel_Guitar.pat");
}

// A note played from a patch: the sample whose range holds it, resampled to
// its pitch, looped if the sample loops, released over the last 80 ms.
std::vector<double> Patched(Source source, int note, int ms) {
    static std::map<Source, std::vector<PatchSample>> patches;
    auto& samples = patches[source];
    // A failed read leaves the entry empty, so the file is tried again on the next call.
    if (samples.empty()) samples = ReadPatch(PatchPath(source));
    if (samples.empty()) return {};
    const double hz = Hz(note);
    // The first pass finds the nearest root pitch, by logarithm so that an octave up is as far as
    // an octave down. The second lets a sample whose range holds the note replace it, the last
    // such one if ranges overlap. A note outside all ranges thus still gets a sample.
    const PatchSample* best = &samples.front();
    for (const PatchSample& s : samples)
        if (std::abs(std::log(s.rootHz / hz)) < std::abs(std::log(best->rootHz / hz))) best = &s;
    for (const PatchSample& s : samples)
        if (hz >= s.lowHz && hz <= s.highHz) best = &s;
    const PatchSample& s = *best;
    // Source samples to advance for each output frame: a root of 220 Hz recorded at 22050 Hz and
    // played at 440 Hz gives 2 * 0.5 = 1.
    const double step = hz / s.rootHz * s.rate / kRate;
    const int frames = Frames(ms), release = Frames(80);
    std::vector<double> v(static_cast<std::size_t>(frames), 0.0);
    double pos = 0;
    for (int i = 0; i < frames; ++i) {
        // Subtracting the loop's length keeps the fraction of the position. It repeats because one
        // step can be longer than a very short loop.
        if (s.looped)
            while (pos >= static_cast<double>(s.loopEnd)) pos -= static_cast<double>(s.loopEnd - s.loopStart);
        const auto at = static_cast<std::size_t>(pos);
        // Interpolation needs the following sample too. When an unlooped sample runs out, the rest
        // of v stays zero and the note keeps its asked length.
        if (at + 1 >= s.data.size()) break;
        const double frac = pos - static_cast<double>(at);
        const double fade = i < frames - release ? 1.0 : static_cast<double>(frames - i) / release;
        v[static_cast<std::size_t>(i)] = fade * (s.data[at] * (1 - frac) + s.data[at + 1] * frac);
        pos += step;
    }
    return v;
}

}  // namespace

// Parses the piano's file afresh on each call, without the samples that Patched keeps; the
// guitar's file is not tried.
bool PatchesInstalled() { return !ReadPatch(PatchPath(Source::PatchPiano)).empty(); }

const char* SourceName(Source s) {
    switch (s) {
        case Source::Piano: return "piano";
        case Source::Guitar: return "guitar";
        case Source::Bass: return "bass";
        case Source::Flute: return "flute";
        case Source::Plucked: return "plucked string";
        case Source::Voice: return "voice";
        case Source::WhiteNoise: return "white noise";
        case Source::PinkNoise: return "pink noise";
        case Source::Silence: return "silence";
        case Source::RecordedPiano: return "recorded piano";
        case Source::RecordedGuitar: return "recorded guitar";
        case Source::RecordedBass: return "recorded electric bass";
        case Source::RecordedAcousticBass: return "recorded acoustic bass";
        case Source::PatchPiano: return "patch piano";
        case Source::PatchGuitar: return "patch guitar";
    }
    return "";
}

std::vector<int> SourceNotes(Source s) {
    switch (s) {
        case Source::Piano:
        case Source::RecordedPiano:
        case Source::PatchPiano: return Range(28, 96);  // E1 to C7
        case Source::RecordedGuitar:
        case Source::PatchGuitar: return Range(40, 84);  // E2 to C6
        case Source::RecordedBass:
        case Source::RecordedAcousticBass: return Range(28, 60);  // E1 to C4
        case Source::Guitar: return Range(40, 88);                // E2 to E6
        case Source::Bass: return Range(28, 67);                  // E1 to G4
        case Source::Flute: return Range(60, 96);                 // C4 to C7
        case Source::Plucked: return Range(33, 84);               // A1 to C6
        case Source::Voice: return Range(40, 79);                 // E2 to G5, bass to soprano
        // MakeSignal ignores the note for these, so a single 0 makes a loop over the notes run
        // once.
        case Source::WhiteNoise:
        case Source::PinkNoise:
        case Source::Silence: return {0};
    }
    return {};
}

std::string TestSoundFont() { return FindSoundFont({TONALIS_TEST_SOUNDFONT}); }

std::string RecordingsSoundFont() { return FindSoundFont({TONALIS_RECORDINGS_SOUNDFONT}); }

void AddPinkNoise(std::vector<std::int16_t>& a, double levelDb, unsigned seed) {
    // The milliseconds round down, so one more is added to have noise for the whole of a: 1000
    // samples give 22 ms, only 970 frames, while 23 ms gives 1014. It also keeps n non-empty when
    // a is empty, so that rms can be divided by.
    const int ms = static_cast<int>(static_cast<long long>(a.size()) * 1000 / kRate) + 1;
    const std::vector<double> n = Noise(true, ms, seed);
    double energy = 0;
    for (const double v : n) energy += v * v;
    const double rms = std::sqrt(energy / static_cast<double>(n.size()));
    // The level here is RMS, not peak as in Place: -40 dB gives an RMS of about 328, with single
    // samples well above it.
    const double scale = std::pow(10.0, levelDb / 20.0) * 32767.0 / rms;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double v = a[i] + scale * n[i];
        a[i] = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
    }
}

std::optional<Signal> MakeSignal(Source s, int note, int noteMs, int leadMs, double peakDb) {
    std::vector<double> v;
    switch (s) {
        case Source::Piano: v = Rendered(0, note, noteMs); break;
        case Source::Guitar: v = Rendered(24, note, noteMs); break;
        case Source::Bass: v = Rendered(33, note, noteMs); break;
        case Source::Flute: v = Rendered(73, note, noteMs); break;
        case Source::Plucked: v = Plucked(note, noteMs); break;
        case Source::Voice: v = Voice(note, noteMs); break;
        case Source::WhiteNoise: v = Noise(false, noteMs); break;
        case Source::PinkNoise: v = Noise(true, noteMs); break;
        // Silence is a full vector of zeros, so that it passes as a signal and not as a failure.
        case Source::Silence: v.assign(static_cast<std::size_t>(Frames(noteMs)), 0.0); break;
        case Source::RecordedPiano: v = Rendered(0, note, noteMs, true); break;
        case Source::RecordedGuitar: v = Rendered(25, note, noteMs, true); break;
        case Source::RecordedBass: v = Rendered(33, note, noteMs, true); break;
        case Source::RecordedAcousticBass: v = Rendered(32, note, noteMs, true); break;
        case Source::PatchPiano:
        case Source::PatchGuitar: v = Patched(s, note, noteMs); break;
    }
    if (v.empty()) return std::nullopt;
    return Place(v, leadMs, peakDb);
}

void MixInto(std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, std::size_t offset, double gain) {
    // The target grows with silence when b runs past its end, and is never shortened.
    if (a.size() < offset + b.size()) a.resize(offset + b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double v = a[offset + i] + gain * b[i];
        // Sums beyond 16 bits stop at the limit instead of wrapping round: 30000 + 10000 gives
        // 32767.
        a[offset + i] = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
    }
}

}  // namespace tonalis::testing
