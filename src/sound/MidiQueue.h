#pragma once

// The messages a reader thread hands to the interface thread, held to a
// bound: a source that floods (a pipe written at full speed, a device that
// sends noise) costs a few hundred messages of memory, and a key pressed
// meanwhile is still among them when the interface thread next looks.

#include <cstddef>
#include <mutex>
#include <vector>

#include "sound/MidiOut.h"

namespace tonalis {

// Cuts messages down to the newest `limit`, in order. What the drills cannot
// use goes first (controllers, program changes, the rest), then the oldest
// note-offs, and the oldest note-ons last, so the newest keys survive.
void KeepNewestUsable(std::vector<MidiMessage>& messages, std::size_t limit);

class MidiQueue {
public:
    static constexpr std::size_t kLimit = 256;

    explicit MidiQueue(std::size_t limit = kLimit) : limit_(limit) {}

    // From the reader's thread. True when the queue was empty before, so
    // the taker wants telling; it is told once until it takes.
    bool push(std::vector<MidiMessage> messages);
    // Everything waiting, oldest first; the queue is then empty.
    std::vector<MidiMessage> take();

private:
    const std::size_t limit_;
    std::mutex mutex_;
    std::vector<MidiMessage> waiting_;
};

}  // namespace tonalis
