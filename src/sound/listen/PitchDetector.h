#pragma once

// Pitch of a mono 16-bit stream at 44.1 kHz, by the YIN method: the
// cumulative mean normalised difference function with an absolute threshold.
// The search runs on a copy decimated by four (down to E1 a period is then
// under 300 samples) and the period found is refined on the full-rate
// samples, so the cost stays small while C7 keeps its precision.

#include <cstdint>
#include <span>
#include <vector>

namespace tonalis {

// One analysis step, every kHopSamples input samples.
struct PitchFrame {
    std::int64_t endSample = 0;  // count of samples fed when it was taken
    double hz = 0;               // 0: no period found in range
    double aperiodicity = 1;     // the normalised difference at the period: 0 is a pure tone
    double levelDb = -120;       // RMS over the last kLevelSamples, dB below full scale
    double hopLevelDb = -120;    // RMS over the last kHopSamples alone, to date an attack by
    // The normalised difference at a half or a third of the period, at the
    // lower: how much a higher note could be what sounds.
    double shorterDip = 2;
    // Where that shorter period is nearly as periodic, the partials of the
    // period found that a note an octave (a twelfth) higher would not have,
    // against those it would, in dB: very low when the reading is that
    // higher note's period taken twice (three times). 0 when not weighed.
    double octaveUpDb = 0;
    double twelfthUpDb = 0;
    double twelfthUpperUpDb = 0;  // the same for the fourth and fifth partials alone
};

class PitchDetector {
public:
    static constexpr int kRate = 44100;
    static constexpr int kDecimation = 4;
    static constexpr int kHopSamples = 256;       // 5.8 ms
    static constexpr int kLevelSamples = 1024;    // 23 ms, about one period of E1
    static constexpr double kLowestHz = 38.0;     // under E1, 41.2 Hz
    static constexpr double kHighestHz = 2400.0;  // over C7, 2093 Hz

    PitchDetector();

    // Appends a frame to out for every hop completed by samples.
    void feed(std::span<const std::int16_t> samples, std::vector<PitchFrame>& out);
    void reset();

    std::int64_t samplesFed() const { return fed_; }

private:
    PitchFrame analyse();
    double refine(double coarseLag) const;
    void weighPartials(PitchFrame& f) const;

    std::vector<float> taps_;
    std::vector<float> hann_;  // over the partials' window
    std::vector<float> full_;  // ring of the newest full-rate samples
    std::vector<float> dec_;   // ring of the newest decimated samples
    std::size_t fullPos_ = 0, decPos_ = 0;
    std::int64_t fed_ = 0;
    int sinceHop_ = 0;
    double levelSum_ = 0;
    std::vector<float> scratch_, diff_;
};

}  // namespace tonalis
