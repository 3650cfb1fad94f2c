#include "sound/listen/PitchDetector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tonalis {

namespace {
constexpr double kPi = std::numbers::pi;

constexpr int kDecRate = PitchDetector::kRate / PitchDetector::kDecimation;
// The integration window in decimated samples: 23 ms, about one period of the
// lowest note. A longer one only delays the first frame of a note.
constexpr int kWindow = 256;
constexpr int kMinLag = static_cast<int>(kDecRate / PitchDetector::kHighestHz);
constexpr int kMaxLag = static_cast<int>(kDecRate / PitchDetector::kLowestHz) + 1;
constexpr int kDecSpan = kWindow + kMaxLag + 1;
constexpr int kRefineReach = 2 * PitchDetector::kDecimation;
constexpr int kFullSpan =
    std::max(PitchDetector::kDecimation * (kWindow + kMaxLag) + kRefineReach + 2, PitchDetector::kLevelSamples);
// The published method's absolute threshold on the normalised difference.
constexpr double kThreshold = 0.15;
constexpr int kTaps = 33;
constexpr float kNearDeepest = 1.25f;
constexpr float kSubPeriodLimit = 0.225f;
constexpr float kNearDeepestSlack = 0.02f;
// How far a ripple in a dip may rise over its deepest point so far.
constexpr float kRippleRatio = 1.5f;
constexpr float kRippleSlack = 0.05f;

// The partials are weighed over the newest 46 ms of the decimated samples,
// about three periods of the lowest reading. Only for the low readings
// under which an instrument's body may sound (an octave or a twelfth under
// notes up to E4), and only where the shorter period's dip is under
// kWeighShorterDip (noise raises it), so it costs nothing on most frames.
constexpr int kPartialWindow = 512;
constexpr int kPartials = 6;
constexpr double kHighestWeighedHz = 165.0;  // E3
constexpr double kWeighShorterDip = 0.75;
static_assert(kPartialWindow <= kDecSpan);

// A windowed-sinc low-pass at 4 kHz for the decimation by four.
std::vector<float> LowPassTaps() {
    const double fc = 4000.0 / PitchDetector::kRate;
    std::vector<float> taps(kTaps);
    double sum = 0;
    for (int i = 0; i < kTaps; ++i) {
        const double m = i - (kTaps - 1) / 2.0;
        const double sinc = m == 0 ? 2 * fc : std::sin(2 * kPi * fc * m) / (kPi * m);
        const double hann = 0.5 - 0.5 * std::cos(2 * kPi * i / (kTaps - 1));
        taps[static_cast<std::size_t>(i)] = static_cast<float>(sinc * hann);
        sum += sinc * hann;
    }
    for (float& t : taps) t = static_cast<float>(t / sum);
    return taps;
}

// Appends v to a doubled buffer holding the newest `span` values at
// [pos - span, pos).
void Push(std::vector<float>& buf, std::size_t& pos, std::size_t span, float v) {
    if (pos == buf.size()) {
        std::memmove(buf.data(), buf.data() + pos - span, span * sizeof(float));
        pos = span;
    }
    buf[pos++] = v;
}

// Minimum of a parabola through three neighbours, as an offset from the middle.
double ParabolaOffset(double a, double b, double c) {
    const double den = a - 2 * b + c;
    if (den <= 0) return 0;
    return std::clamp(0.5 * (a - c) / den, -0.5, 0.5);
}

// The bottom of the first run of lags whose difference is under limit, or
// -1. The whole run, not its first local minimum: a low string's stretched
// partials ripple the dip, and its first ripple lies short of the period, a
// semitone sharp or more.
int FirstDip(const float* dp, float limit) {
    for (int tau = kMinLag; tau <= kMaxLag; ++tau) {
        if (dp[tau] >= limit) continue;
        int best = tau;
        for (; tau + 1 <= kMaxLag && dp[tau + 1] < std::max(limit, dp[best] * kRippleRatio + kRippleSlack); ++tau)
            if (dp[tau + 1] < dp[best]) best = tau + 1;
        return best;
    }
    return -1;
}

}  // namespace

PitchDetector::PitchDetector() : taps_(LowPassTaps()), hann_(kPartialWindow) {
    for (int i = 0; i < kPartialWindow; ++i)
        hann_[static_cast<std::size_t>(i)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * i / (kPartialWindow - 1)));
    reset();
}

void PitchDetector::reset() {
    full_.assign(2 * kFullSpan, 0.0f);
    dec_.assign(2 * kDecSpan, 0.0f);
    fullPos_ = kFullSpan;
    decPos_ = kDecSpan;
    fed_ = 0;
    sinceHop_ = 0;
    scratch_.assign(kDecSpan, 0.0f);
    diff_.assign(kMaxLag + 2, 0.0f);
}

void PitchDetector::feed(std::span<const std::int16_t> samples, std::vector<PitchFrame>& out) {
    for (const std::int16_t s : samples) {
        Push(full_, fullPos_, kFullSpan, static_cast<float>(s) * (1.0f / 32768.0f));
        ++fed_;
        if (fed_ % kDecimation == 0) {
            const float* x = full_.data() + fullPos_ - kTaps;
            float acc = 0;
            for (int k = 0; k < kTaps; ++k) acc += taps_[static_cast<std::size_t>(k)] * x[k];
            Push(dec_, decPos_, kDecSpan, acc);
        }
        if (++sinceHop_ == kHopSamples) {
            sinceHop_ = 0;
            out.push_back(analyse());
        }
    }
}

PitchFrame PitchDetector::analyse() {
    PitchFrame f;
    f.endSample = fed_;

    const float* newest = full_.data() + fullPos_;
    double energy = 0, hopEnergy = 0;
    for (int i = 1; i <= kLevelSamples; ++i) {
        energy += static_cast<double>(newest[-i]) * newest[-i];
        if (i == kHopSamples) hopEnergy = energy;
    }
    const double hopRms = std::sqrt(hopEnergy / kHopSamples);
    f.hopLevelDb = hopRms > 1e-6 ? 20 * std::log10(hopRms) : -120.0;
    const double rms = std::sqrt(energy / kLevelSamples);
    f.levelDb = rms > 1e-6 ? 20 * std::log10(rms) : -120.0;
    if (rms <= 1e-6) return f;

    // y[j] is the j-th newest decimated sample, so that short lags, the high
    // notes, are measured on the freshest samples.
    float* y = scratch_.data();
    const float* d = dec_.data() + decPos_;
    for (int j = 0; j < kDecSpan; ++j) y[j] = d[-1 - j];

    float* dp = diff_.data();
    dp[0] = 1;
    double running = 0;
    for (int tau = 1; tau <= kMaxLag; ++tau) {
        float acc = 0;
        for (int j = 0; j < kWindow; ++j) {
            const float e = y[j] - y[j + tau];
            acc += e * e;
        }
        running += acc;
        dp[tau] = running > 0 ? static_cast<float>(acc * static_cast<float>(tau) / running) : 1.0f;
    }

    int best = FirstDip(dp, static_cast<float>(kThreshold));
    if (best < 0) {
        // No dip under the threshold, as in a noisy room: the shortest lag
        // whose dip comes near the deepest, since the deepest is as often a
        // multiple of the period, an octave or a twelfth too low.
        const float deepest = *std::min_element(dp + kMinLag, dp + kMaxLag + 1);
        best = FirstDip(dp, deepest * kNearDeepest + kNearDeepestSlack);
    }
    // A note whose period is also a dip a third or half as long is that
    // shorter note: its own period repeats at twice and three times the lag,
    // sometimes more clearly than at its own.
    for (const int k : {3, 2}) {
        const int centre = best / k;
        if (centre - 2 < kMinLag) continue;
        int at = centre - 2;
        for (int tau = centre - 1; tau <= centre + 2; ++tau)
            if (dp[tau] < dp[at]) at = tau;
        if (dp[at] <= std::max(2 * dp[best], kSubPeriodLimit)) {
            best = at;
            break;
        }
        f.shorterDip = std::min(f.shorterDip, static_cast<double>(dp[at]));
    }
    f.aperiodicity = dp[best];
    double coarse = best;
    if (best > kMinLag && best < kMaxLag) coarse += ParabolaOffset(dp[best - 1], dp[best], dp[best + 1]);
    const double lag = refine(coarse * kDecimation);
    if (lag > 0) f.hz = kRate / lag;
    if (f.hz > 0 && f.hz <= kHighestWeighedHz && f.shorterDip < kWeighShorterDip) weighPartials(f);
    return f;
}

// The power of the first partials of the reading, by Goertzel's recurrence
// over the newest samples. A bass's body may sound under its note a twelfth
// or an octave low, so that the waveform repeats only at three or two of the
// note's periods; the body then has almost nothing at the partials of that
// long period that are not the note's own, while a low note truly played has
// them all. Its own fundamental is left out of the weighing: a body's sound
// puts energy there too, and a low string's is often weak.
void PitchDetector::weighPartials(PitchFrame& f) const {
    const float* y = scratch_.data();
    std::array<double, kPartials + 1> power{};
    for (int k = 2; k <= kPartials; ++k) {
        const double w = 2 * kPi * k * f.hz / kDecRate;
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (int j = 0; j < kPartialWindow; ++j) {
            const double s0 = hann_[static_cast<std::size_t>(j)] * y[j] + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        power[static_cast<std::size_t>(k)] = s1 * s1 + s2 * s2 - c * s1 * s2;
    }
    constexpr double kTiny = 1e-12;
    auto db = [](double num, double den) { return 10 * std::log10((num + kTiny) / (den + kTiny)); };
    f.octaveUpDb = db(power[3] + power[5], power[2] + power[4]);
    f.twelfthUpDb = db(power[2] + power[4] + power[5], power[3] + power[6]);
    f.twelfthUpperUpDb = db(power[4] + power[5], power[3] + power[6]);
}

// The full-rate difference around the decimated estimate: its minimum,
// interpolated.
double PitchDetector::refine(double coarseLag) const {
    const float* x = full_.data() + fullPos_;
    const int window = kWindow * kDecimation;
    const int centre = static_cast<int>(std::lround(coarseLag));
    const int lo = std::max(2, centre - kRefineReach);
    const int hi = std::min(kDecimation * (kWindow + kMaxLag) - window + kRefineReach, centre + kRefineReach);
    if (hi - lo < 2) return coarseLag;
    auto diffAt = [&](int lag) {
        float acc = 0;
        for (int j = 1; j <= window; ++j) {
            const float e = x[-j] - x[-j - lag];
            acc += e * e;
        }
        return static_cast<double>(acc);
    };
    std::array<double, 2 * kRefineReach + 1> v{};
    for (int lag = lo; lag <= hi; ++lag) v[static_cast<std::size_t>(lag - lo)] = diffAt(lag);
    const auto count = static_cast<std::size_t>(hi - lo + 1);
    const auto at = static_cast<std::size_t>(
        std::min_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count)) - v.begin());
    if (at == 0 || at + 1 == count) return lo + static_cast<double>(at);
    return lo + static_cast<double>(at) + ParabolaOffset(v[at - 1], v[at], v[at + 1]);
}

}  // namespace tonalis
