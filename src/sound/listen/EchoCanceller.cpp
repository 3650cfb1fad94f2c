#include "sound/listen/EchoCanceller.h"

#include <speex/speex_echo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "settings/LazyLibrary.h"
#include "sound/listen/PitchDetector.h"

namespace tonalis {

namespace {
constexpr auto kFrame = static_cast<std::size_t>(EchoCanceller::kFrameSamples);
constexpr auto kTail = static_cast<std::size_t>(EchoCanceller::kTailSamples);
// The played sound's loudest frame over the last 93 ms stands for what can
// come back now; double talk is a capture 6 dB over its echo and the noise,
// and lasts 46 ms more after the last such frame.
constexpr std::size_t kFarFrames = 8;
constexpr double kDoubleTalkRatio = 4;
constexpr int kHangoverFrames = 4;
// The played sound counts when 6 dB over the room's noise.
constexpr double kFarOverNoise = 4;
// The noise's estimate falls at once and rises by 0.75 dB a second.
constexpr double kNoiseRise = 1.002;
// The echo's gain follows a lower reading fast, a higher one slowly: a
// note of the student's missed as double talk must not teach it much.
constexpr double kGainFall = 0.3;
constexpr double kGainRise = 0.01;
// The filter's taps as the library gives them: scaled by full scale and by
// its transform's length, two frames.
constexpr double kTapScale = 1.0 / (32767.0 * 2 * EchoCanceller::kFrameSamples);

// The echo canceller's library is loaded when listening first starts:
// linked, it would be mapped and relocated at every start-up for a
// microphone most runs never open. Without it the capture passes unchanged.
struct Speex {
    decltype(&speex_echo_state_init) init = nullptr;
    decltype(&speex_echo_state_destroy) destroy = nullptr;
    decltype(&speex_echo_state_reset) reset = nullptr;
    decltype(&speex_echo_ctl) control = nullptr;
    decltype(&speex_echo_cancellation) cancel = nullptr;
    bool loaded() const { return init && destroy && reset && control && cancel; }
};

const Speex& LoadedSpeex() {
    static const Speex speex = [] {
        Speex s;
        if (void* library = LoadLibraryNow(TONALIS_SPEEXDSP_LIBRARY)) {
            BindSymbol(library, "speex_echo_state_init", s.init);
            BindSymbol(library, "speex_echo_state_destroy", s.destroy);
            BindSymbol(library, "speex_echo_state_reset", s.reset);
            BindSymbol(library, "speex_echo_ctl", s.control);
            BindSymbol(library, "speex_echo_cancellation", s.cancel);
        }
        if (!s.loaded())
            // untranslated: for standard error, beside the command line's English
            std::fprintf(stderr, "tonalis: %s cannot be loaded; the microphone hears the program's own sound too\n",
                         TONALIS_SPEEXDSP_LIBRARY);
        return s;
    }();
    return speex;
}

double Power(const std::int16_t* x) {
    double e = 0;
    for (std::size_t i = 0; i < kFrame; ++i) e += static_cast<double>(x[i]) * x[i];
    return e / static_cast<double>(kFrame);
}
}  // namespace

EchoCanceller::EchoCanceller()
    : state_(LoadedSpeex().loaded() ? LoadedSpeex().init(kFrameSamples, kTailSamples) : nullptr),
      frame_(kFrame),
      silence_(kFrame, 0),
      ignored_(kFrame),
      echo_(kFrame) {
    int rate = PitchDetector::kRate;
    if (state_) LoadedSpeex().control(state_, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    reset();
}

EchoCanceller::~EchoCanceller() {
    if (state_) LoadedSpeex().destroy(state_);
}

void EchoCanceller::reset() {
    if (state_) LoadedSpeex().reset(state_);
    capture_.clear();
    played_.clear();
    history_.assign(kTail + kFrame, 0.0f);
    farPowers_.clear();
    nearPowers_.clear();
    sinceTalk_ = 0;
    noise_ = std::numeric_limits<double>::max();
    echoGain_ = 1;
    hangover_ = 0;
    frozenNow_ = false;
    doubleTalkFrames_ = 0;
}

bool EchoCanceller::doubleTalk(const std::int16_t* near) {
    const double nearPower = Power(near);
    const double far = *std::max_element(farPowers_.begin(), farPowers_.end());
    const double steadyFar = *std::min_element(farPowers_.begin(), farPowers_.end());
    noise_ = std::min(nearPower, noise_ * kNoiseRise);
    const bool farSounds = far > kFarOverNoise * noise_ && far > 1.0;
    // Double talk starts only while the played sound goes on: after it has
    // stopped, the filter's estimate fades with its echo, and a switch to
    // the copied taps would be a step in the level, heard as an attack.
    const bool started = hangover_ > 0 || farPowers_.back() > kFarOverNoise * noise_;
    const bool talk = farSounds && started && nearPower > kDoubleTalkRatio * (echoGain_ * far + noise_);
    // The echo's gain is learnt from the window's mean powers, while the
    // played sound has lasted all of it and none of it was double talk.
    nearPowers_.push_back(nearPower);
    if (nearPowers_.size() > kFarFrames) nearPowers_.pop_front();
    sinceTalk_ = talk ? 0 : sinceTalk_ + 1;
    if (sinceTalk_ > kFarFrames && farPowers_.size() == kFarFrames && steadyFar > kFarOverNoise * noise_) {
        double nearSum = 0, farSum = 0;
        for (std::size_t i = 0; i < kFarFrames; ++i) {
            nearSum += nearPowers_[i];
            farSum += farPowers_[i];
        }
        const double gain = std::max(nearSum / kFarFrames - noise_, 0.0) / (farSum / kFarFrames);
        echoGain_ += (gain < echoGain_ ? kGainFall : kGainRise) * (gain - echoGain_);
    }
    if (talk)
        hangover_ = kHangoverFrames;
    else if (hangover_ > 0)
        --hangover_;
    return talk || hangover_ > 0;
}

void EchoCanceller::freeze() {
    std::vector<spx_int32_t> taps(kTail);
    LoadedSpeex().control(state_, SPEEX_ECHO_GET_IMPULSE_RESPONSE, taps.data());
    // The window of kFrozenTaps with the most energy.
    const auto width = static_cast<std::size_t>(kFrozenTaps);
    double sum = 0, best = -1;
    std::size_t from = 0;
    for (std::size_t i = 0; i < kTail; ++i) {
        sum += static_cast<double>(taps[i]) * taps[i];
        if (i >= width) sum -= static_cast<double>(taps[i - width]) * taps[i - width];
        if (i + 1 >= width && sum > best) {
            best = sum;
            from = i + 1 - width;
        }
    }
    frozenFrom_ = static_cast<int>(from);
    frozen_.resize(width);
    for (std::size_t t = 0; t < width; ++t) frozen_[t] = static_cast<float>(taps[from + t] * kTapScale);
}

void EchoCanceller::cancelFrozen(const std::int16_t* near, std::int16_t* out) {
    // Tap by tap over the whole frame, a loop the compiler vectorises.
    std::fill(echo_.begin(), echo_.end(), 0.0f);
    const std::size_t width = frozen_.size();
    for (std::size_t t = 0; t < width; ++t) {
        const float h = frozen_[t];
        const float* x = history_.data() + kTail - static_cast<std::size_t>(frozenFrom_) - t;
        for (std::size_t i = 0; i < kFrame; ++i) echo_[i] += h * x[i];
    }
    for (std::size_t i = 0; i < kFrame; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(near[i] - echo_[i]), -32768L, 32767L));
}

void EchoCanceller::process(std::span<const std::int16_t> capture, std::span<const std::int16_t> played,
                            std::vector<std::int16_t>& out) {
    capture_.insert(capture_.end(), capture.begin(), capture.end());
    played_.insert(played_.end(), played.begin(), played.end());
    played_.resize(capture_.size(), 0);
    const Speex& speex = LoadedSpeex();
    std::size_t at = 0;
    for (; at + kFrame <= capture_.size(); at += kFrame) {
        const std::int16_t* near = capture_.data() + at;
        const std::int16_t* far = played_.data() + at;
        if (!state_) {
            out.insert(out.end(), near, near + kFrame);
            continue;
        }
        std::memmove(history_.data(), history_.data() + kFrame, kTail * sizeof(float));
        for (std::size_t i = 0; i < kFrame; ++i) history_[kTail + i] = far[i];
        farPowers_.push_back(Power(far));
        if (farPowers_.size() > kFarFrames) farPowers_.pop_front();

        if (doubleTalk(near)) {
            if (!frozenNow_) freeze();
            frozenNow_ = true;
            sinceFrozen_ = 0;
            ++doubleTalkFrames_;
            cancelFrozen(near, frame_.data());
            // Silence on both sides moves the filter's time on and teaches
            // it nothing.
            speex.cancel(state_, silence_.data(), silence_.data(), ignored_.data());
        } else if (frozenNow_ && ++sinceFrozen_ <= RecoveryFrames()) {
            // The filter's own memory of the played sound has silence where
            // the double talk was, until the copied taps' reach has passed.
            cancelFrozen(near, frame_.data());
            speex.cancel(state_, near, far, ignored_.data());
        } else {
            frozenNow_ = false;
            speex.cancel(state_, near, far, frame_.data());
        }
        out.insert(out.end(), frame_.begin(), frame_.end());
    }
    capture_.erase(capture_.begin(), capture_.begin() + static_cast<std::ptrdiff_t>(at));
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace tonalis
