/*
 * Measures the sound files themselves: it reads each one with ReadWaveFile, takes the left
 * channel, and checks loudness, silence, length and pitch. Fundamental supplies the measured
 * pitch, which is compared with the tempered scale for the recordings and with another moment of
 * the same file for the fanfares. The measuring code is built only where TONALIS_PITCH_RECORDINGS
 * is defined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drill/DrillTypes.h"
#include "sound/WaveFile.h"

namespace tonalis {
namespace {

#ifdef TONALIS_PITCH_RECORDINGS

// The fundamental of a stretch of samples by the YIN method: the first dip
// of the cumulative-mean-normalised difference below a threshold, followed
// to its bottom and refined between lags by a parabola.
double Fundamental(const std::vector<float>& x, int rate, double lowestHz) {
    // The longest period looked for, in samples: at 44100 Hz with a lowest pitch of 150 Hz it is
    // 294.
    const int maxLag = static_cast<int>(rate / lowestHz);
    // Shortened so that i + lag stays inside x even at the largest lag, maxLag + 1. The stretch
    // must be longer than maxLag + 1 samples, or there is nothing to compare.
    const int window = static_cast<int>(x.size()) - maxLag - 1;
    // Two entries more than maxLag: one for lag 0, and one past the end that the parabola reads
    // when the search stops at maxLag.
    std::vector<double> dn(static_cast<std::size_t>(maxLag) + 2, 1.0);
    double running = 0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (int i = 0; i < window; ++i) {
            const double diff = x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i + lag)];
            sum += diff * diff;
        }
        running += sum;
        // The difference at this lag over the mean of the differences up to it. Pure silence has a
        // mean of zero and gets 1.0, which counts as no dip.
        dn[static_cast<std::size_t>(lag)] = running > 0 ? sum * lag / running : 1.0;
    }
    const auto at = [&](int lag) { return dn[static_cast<std::size_t>(lag)]; };
    // If nothing falls below 0.2, the search ends at maxLag and the result is near lowestHz, which
    // the callers' comparisons then have to reject.
    int lag = 2;
    while (lag < maxLag && at(lag) >= 0.2) ++lag;
    while (lag < maxLag && at(lag + 1) < at(lag)) ++lag;
    const double a = at(lag - 1), b = at(lag), c = at(lag + 1);
    // The offset of the parabola's lowest point from lag, towards the smaller neighbour. With a =
    // 0.3, b = 0.1 and c = 0.2 it is 0.5 * 0.1 / 0.3, about +0.17. Three points in a line have no
    // lowest point, so the shift is then 0.
    const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0.0;
    return rate / (lag + shift);
}

// Equal temperament from note 69 at 440 Hz: twelve notes down, note 57 gives 220 Hz.
double Hz(int noteNumber) { return 440.0 * std::pow(2.0, (noteNumber - 69) / 12.0); }

// Slots start slotMs apart. Each sounds for soundMs at most and is silent for the rest; firstNote
// counts natural notes, not semitones.
struct Layout {
    const char* file;
    NaturalIndex firstNote;
    int slots, slotMs, soundMs;
};

TEST(PitchRecordings, EverySlotHoldsItsNaturalNoteAndThenSilence) {
    const Layout layouts[] = {
        {"PIANO.WAV", 0, 35, 400, 375},   // C2 upwards
        {"GUITAR.WAV", 2, 29, 250, 200},  // E2 upwards
    };
    for (const auto& l : layouts) {
        WaveData w;
        ASSERT_EQ(ReadWaveFile(std::string(TONALIS_TEST_DATA_DIR) + "/" + l.file, WaveLimits{}, w), WaveError::None)
            << l.file;
        ASSERT_EQ(w.format, SampleFormat::S16);
        ASSERT_EQ(w.channels, 2);
        const int rate = w.rate;
        // The size of samples is in bytes, two for each 16-bit value.
        std::vector<std::int16_t> s(w.samples.size() / 2);
        std::memcpy(s.data(), w.samples.data(), s.size() * 2);
        // Left and right values alternate, so the left one of a frame is at twice its number.
        const auto left = [&](std::int64_t frame) {
            return static_cast<float>(s[static_cast<std::size_t>(frame * 2)]);
        };
        ASSERT_GE(w.frames(), static_cast<std::int64_t>(l.slots) * l.slotMs * rate / 1000) << l.file;

        for (int k = 0; k < l.slots; ++k) {
            // Multiplied before dividing, so no fraction of a second is lost: at 44100 Hz, slot 3
            // of the piano starts at 3 * 400 * 44100 / 1000 = 52920.
            const std::int64_t start = static_cast<std::int64_t>(k) * l.slotMs * rate / 1000;
            const std::int64_t soundEnd = start + static_cast<std::int64_t>(l.soundMs) * rate / 1000;
            const std::int64_t slotEnd = start + static_cast<std::int64_t>(l.slotMs) * rate / 1000;
            double energy = 0;
            // The root mean square of the first tenth of a second shows that the slot has a note
            // in it at all.
            for (std::int64_t f = start; f < start + rate / 10; ++f) energy += left(f) * left(f);
            EXPECT_GT(std::sqrt(energy / (rate / 10)), 500.0) << l.file << " slot " << k;
            bool silent = true;
            for (std::int64_t f = soundEnd; f < slotEnd; ++f)
                silent = silent && s[static_cast<std::size_t>(f * 2)] == 0;
            EXPECT_TRUE(silent) << l.file << " slot " << k;

            const int note = NoteNumber(static_cast<NaturalIndex>(l.firstNote + k));
            const double want = Hz(note);
            std::vector<float> x;
            const std::int64_t from = start + rate * 30 / 1000;  // past the attack
            // Room for the longest lag, 1.5 periods, plus about 2048 samples to compare at each
            // lag. Stopping at 1.5 periods also keeps the search from settling on two periods,
            // which would read as an octave too low.
            const std::int64_t length = 2048 + static_cast<std::int64_t>(1.5 * rate / want);
            for (std::int64_t f = from; f < from + length; ++f) x.push_back(left(f));
            const double got = Fundamental(x, rate, want / 1.5);
            // Three per cent is about half a semitone, so a neighbouring note fails.
            EXPECT_NEAR(got / want, 1.0, 0.03)
                << l.file << " slot " << k << " note " << note << ": " << got << " Hz, want " << want;
        }
    }
}

// The bright fanfare climbs and the gentle one falls: the pitch early on
// against the pitch of the held end; every one a short wave that fades out.
TEST(Fanfares, SixShortFadingWavesTheTopOneRisingTheBottomOneFalling) {
    // The two times are where the pitch is measured, so they matter only where direction is not 0.
    const struct {
        const char* file;
        int earlyMs, lateMs;
        int direction;  // +1 rises, -1 falls, 0 not checked
    } fanfares[] = {
        {"fanfare-100.wav", 10, 365, +1}, {"fanfare-90-99.wav", 40, 0, 0}, {"fanfare-80-89.wav", 40, 0, 0},
        {"fanfare-70-79.wav", 40, 0, 0},  {"fanfare-60-69.wav", 40, 0, 0}, {"fanfare-0-59.wav", 60, 1150, -1},
    };
    for (const auto& f : fanfares) {
        WaveData w;
        ASSERT_EQ(ReadWaveFile(std::string(TONALIS_TEST_DATA_DIR) + "/fanfares/" + f.file, WaveLimits{}, w),
                  WaveError::None)
            << f.file;
        ASSERT_EQ(w.format, SampleFormat::S16);
        ASSERT_EQ(w.channels, 2);
        const int rate = w.rate;
        EXPECT_GE(w.frames(), rate) << f.file;
        EXPECT_LE(w.frames(), 3 * rate) << f.file;
        std::vector<std::int16_t> s(w.samples.size() / 2);
        std::memcpy(s.data(), w.samples.data(), s.size() * 2);
        int peak = 0;
        for (const std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 8000) << f.file;
        // The left value of the last frame, which has to be close to silence.
        EXPECT_LT(std::abs(static_cast<int>(s[s.size() - 2])), 64) << f.file << " ends abruptly";
        if (f.direction == 0) continue;
        const auto pitchAt = [&](int ms) {
            std::vector<float> x;
            const std::int64_t from = static_cast<std::int64_t>(ms) * rate / 1000;
            for (std::int64_t i = from; i < from + 4096; ++i) x.push_back(s[static_cast<std::size_t>(i * 2)]);
            return Fundamental(x, rate, 150.0);
        };
        const double early = pitchAt(f.earlyMs);
        const double late = pitchAt(f.lateMs);
        // A factor of 1.2 is a little over three semitones, more than an error in the measurement
        // should make.
        if (f.direction > 0)
            EXPECT_GT(late, early * 1.2) << f.file << ": " << early << " Hz to " << late << " Hz";
        else
            EXPECT_LT(late, early / 1.2) << f.file << ": " << early << " Hz to " << late << " Hz";
    }
}

#else

// Named like the real tests, so a test filter finds them in either build and the run shows a skip.
TEST(Fanfares, SixShortFadingWavesTheTopOneRisingTheBottomOneFalling) {
    GTEST_SKIP() << "built without a soundfont: no fanfares";
}

TEST(PitchRecordings, EverySlotHoldsItsNaturalNoteAndThenSilence) {
    GTEST_SKIP() << "built without a soundfont: no pitch recordings";
}

#endif

}  // namespace
}  // namespace tonalis
