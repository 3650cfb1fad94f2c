#pragma once

// Takes the program's own sound out of what the microphone hears: an
// adaptive filter learns the path from what was played to what comes back
// (speakers, room, microphone) and subtracts its estimate. It works in whole
// frames, so the cleaned samples lag the capture by less than one frame.

#include <cstdint>
#include <span>
#include <vector>

struct SpeexEchoState_;

namespace tonalis {

class EchoCanceller {
public:
    // As long as a capture buffer: the filter's cost per sample falls as
    // its frames grow.
    static constexpr int kFrameSamples = 512;  // 11.6 ms
    // The longest echo path learnt: 186 ms, for the output's and the
    // capture's buffers and a room's first reflections.
    static constexpr int kTailSamples = 8192;

    EchoCanceller();
    ~EchoCanceller();
    EchoCanceller(const EchoCanceller&) = delete;
    EchoCanceller& operator=(const EchoCanceller&) = delete;

    // capture and played are the same length, sample for sample the same
    // moments; appends the cleaned samples of every frame completed.
    void process(std::span<const std::int16_t> capture, std::span<const std::int16_t> played,
                 std::vector<std::int16_t>& out);
    // Capture samples taken in and not yet given out.
    std::size_t pending() const { return capture_.size(); }
    void reset();

private:
    SpeexEchoState_* state_ = nullptr;
    std::vector<std::int16_t> capture_, played_, frame_;
};

}  // namespace tonalis
