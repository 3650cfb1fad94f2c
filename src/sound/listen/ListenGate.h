#pragma once

// Which heard notes may answer: none whose sound overlaps what the program
// itself plays (an item's pitch, a bonk, a fanfare, an echoed key) or the
// 150 ms after it, and none whose onset came before the item on display, so
// that a sound that began earlier, such as a digital piano's own speaker
// after its MIDI key answered, cannot answer the next item as well.
//
// When the echo canceller has the program's sound, only the 150 ms after a
// sound's start stay closed, for what the canceller leaves while its attack
// settles; with headphones the program's sound never reaches the microphone
// and closes nothing.

#include <cstdint>
#include <deque>

#include "drill/Ports.h"

namespace tonalis {

enum class EchoHandling {
    Gated,       // the program's sound is not known: an external MIDI synthesiser
    Cancelled,   // its sound is taken out of the capture
    Headphones,  // the microphone does not hear it
};

class ListenGate {
public:
    static constexpr std::uint32_t kAfterSoundMs = 150;
    // An onset this close after an item appeared is taken as before it: the
    // capture's timing is only known to within its buffers.
    static constexpr std::uint32_t kItemMarginMs = 40;
    // How long the gate remembers a sound that has ended; longer than any
    // note takes from its onset to its answer.
    static constexpr std::uint32_t kMemoryMs = 5000;

    explicit ListenGate(const Clock& clock) : clock_(clock) {}

    // For the sounds that start from now on.
    void setEcho(EchoHandling echo) { echo_ = echo; }
    EchoHandling echo() const { return echo_; }

    // A sound of the program's that plays until soundEnded().
    void soundStarted();
    void soundEnded();
    // A sound of known length that starts now.
    void soundFor(std::uint32_t ms);

    // A new item appeared now, or at tick.
    void itemShown();
    void itemShownAt(std::uint32_t tick);
    // No item on display: nothing answers until the next one.
    void itemGone();

    // May a note whose onset was at onsetTick and that was heard at
    // heardTick answer the item on display?
    bool accepts(std::uint32_t onsetTick, std::uint32_t heardTick) const;

    bool selfSounding() const;

private:
    struct Span {
        std::uint32_t from;
        std::uint32_t until;  // the end of the sound, 150 ms added
    };
    void forget(std::uint32_t now);
    // Signed distance a - b of two ticks, correct across the wrap.
    static std::int32_t Diff(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b); }

    const Clock& clock_;
    EchoHandling echo_ = EchoHandling::Gated;
    std::deque<Span> spans_;
    int open_ = 0;  // sounds started and not yet ended
    std::uint32_t openSince_ = 0;
    bool item_ = false;
    std::uint32_t itemTick_ = 0;
};

}  // namespace tonalis
