#pragma once

// Takes the program's own sound out of what the microphone hears: an
// adaptive filter learns the path from what was played to what comes back
// (speakers, room, microphone) and subtracts its estimate. It works in whole
// frames, so the cleaned samples lag the capture by less than one frame.
//
// While the student plays over the program's sound (double talk) the filter
// must not learn: the student's note, often the very pitch the program
// plays, would be learnt as echo, cancelled, and the path lost for the next
// item. A frame is double talk when the capture is well over what the echo
// and the room's noise would make of the played sound; then the filter
// stands still and its strongest taps, copied as the double talk began,
// cancel the echo in its place.

#include <cstdint>
#include <deque>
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
    // The taps that cancel during double talk: the strongest 46 ms of the
    // path, which hold the direct sound and the first reflections.
    static constexpr int kFrozenTaps = 2048;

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
    // Frames taken as double talk since the start.
    std::int64_t doubleTalkFrames() const { return doubleTalkFrames_; }
    void reset();

private:
    bool doubleTalk(const std::int16_t* near);
    void freeze();
    void cancelFrozen(const std::int16_t* near, std::int16_t* out);

    SpeexEchoState_* state_ = nullptr;
    std::vector<std::int16_t> capture_, played_, frame_, silence_, ignored_;
    // The played sound of the last tail and the current frame, oldest first.
    std::vector<float> history_;
    std::vector<float> frozen_;      // the copied taps, from the shortest delay
    std::vector<float> echo_;        // their estimate of the frame's echo
    int frozenFrom_ = 0;             // the delay of the first copied tap
    std::deque<double> farPowers_;   // the played sound's power per frame, newest last
    double noise_ = 0;               // the capture's power when nothing else sounds
    double echoGain_ = 1;            // capture power over played power in echo alone
    std::deque<double> nearPowers_;  // the capture's, likewise
    int hangover_ = 0;
    std::size_t sinceTalk_ = 0;  // frames since the last of double talk
    bool frozenNow_ = false;
    int sinceFrozen_ = 0;  // frames since the double talk ended
    int RecoveryFrames() const { return (frozenFrom_ + kFrozenTaps + kFrameSamples - 1) / kFrameSamples; }
    std::int64_t doubleTalkFrames_ = 0;
};

}  // namespace tonalis
