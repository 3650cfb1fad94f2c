#pragma once

// Turns a raw MIDI byte stream, as a device file or a pipe delivers it, into
// channel messages. Bytes may arrive in pieces of any size.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "sound/MidiOut.h"

namespace tonalis {

class MidiParser {
public:
    using Sink = std::function<void(const MidiMessage&)>;

    // Channel messages only; system messages are taken apart and dropped.
    // A note-on with velocity 0 comes out as a note-off; program change
    // and controller keep their kinds, and aftertouch and pitch bend come
    // out as Ignored.
    void feed(std::span<const std::uint8_t> bytes, const Sink& sink);
    void feed(std::uint8_t byte, const Sink& sink);
    // Forgets a half-received message and the running status, as after the
    // source was reopened.
    void reset();

private:
    std::uint8_t status_ = 0;  // running status; 0 while none
    std::uint8_t data_[2] = {0, 0};
    int have_ = 0;
    int need_ = 0;
    bool inSysEx_ = false;
};

}  // namespace tonalis
