#include "sound/listen/EchoCanceller.h"

#include <speex/speex_echo.h>

#include "sound/listen/PitchDetector.h"

namespace tonalis {

EchoCanceller::EchoCanceller()
    : state_(speex_echo_state_init(kFrameSamples, kTailSamples)), frame_(static_cast<std::size_t>(kFrameSamples)) {
    int rate = PitchDetector::kRate;
    if (state_) speex_echo_ctl(state_, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

EchoCanceller::~EchoCanceller() {
    if (state_) speex_echo_state_destroy(state_);
}

void EchoCanceller::reset() {
    if (state_) speex_echo_state_reset(state_);
    capture_.clear();
    played_.clear();
}

void EchoCanceller::process(std::span<const std::int16_t> capture, std::span<const std::int16_t> played,
                            std::vector<std::int16_t>& out) {
    capture_.insert(capture_.end(), capture.begin(), capture.end());
    played_.insert(played_.end(), played.begin(), played.end());
    played_.resize(capture_.size(), 0);
    const auto frame = static_cast<std::size_t>(kFrameSamples);
    std::size_t at = 0;
    for (; at + frame <= capture_.size(); at += frame) {
        if (!state_) {
            out.insert(out.end(), capture_.begin() + static_cast<std::ptrdiff_t>(at),
                       capture_.begin() + static_cast<std::ptrdiff_t>(at + frame));
            continue;
        }
        speex_echo_cancellation(state_, capture_.data() + at, played_.data() + at, frame_.data());
        out.insert(out.end(), frame_.begin(), frame_.end());
    }
    capture_.erase(capture_.begin(), capture_.begin() + static_cast<std::ptrdiff_t>(at));
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace tonalis
