#pragma once

// What the program plays, as the output device's mixer hands it over, kept
// for the echo canceller on the capture thread: written on the output
// device's thread, read on the capture thread, in mono at the capture's rate.

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace tonalis {

class PlayedSound {
public:
    // More than this unread means the capture has stopped reading, or runs
    // far behind: the oldest is dropped so the echo stays within the
    // canceller's reach.
    static constexpr std::size_t kMaxSamples = 8192;

    void write(std::span<const std::int16_t> mono);
    // Interleaved stereo frames, mixed down.
    void writeStereo(std::span<const std::int16_t> frames);
    // The oldest unread samples into out; silence where none were written.
    void read(std::span<std::int16_t> out);
    void clear();

private:
    void trim();
    std::mutex mutex_;
    std::deque<std::int16_t> samples_;
};

}  // namespace tonalis
