/*
 * Queues played audio as mono samples, appended at the back by either write and taken from the
 * front by read, with one mutex held through each public call.
 */
#include "sound/listen/PlayedSound.h"

#include <algorithm>

namespace tonalis {

// Takes no lock itself, so the caller must hold mutex_. The oldest samples go first, so a late
// reader skips ahead.
void PlayedSound::trim() {
    if (samples_.size() > kMaxSamples)
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(samples_.size() - kMaxSamples));
}

void PlayedSound::write(std::span<const std::int16_t> mono) {
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), mono.begin(), mono.end());
    trim();
}

void PlayedSound::writeStereo(std::span<const std::int16_t> frames) {
    std::lock_guard lock(mutex_);
    // An unpaired last sample is dropped. The sum is made in int, so 32767 + 32767 cannot overflow
    // before halving.
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2)
        samples_.push_back(static_cast<std::int16_t>((static_cast<int>(frames[i]) + frames[i + 1]) / 2));
    trim();
}

void PlayedSound::read(std::span<std::int16_t> out) {
    std::lock_guard lock(mutex_);
    const std::size_t n = std::min(out.size(), samples_.size());
    std::copy_n(samples_.begin(), n, out.begin());
    // When the queue runs short the rest is silence: 256 asked with 100 queued gives 100 samples,
    // then 156 zeros.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), std::int16_t{0});
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n));
}

void PlayedSound::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
}

}  // namespace tonalis
