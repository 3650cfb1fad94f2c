#pragma once

// One MIDI output that takes three-byte short messages: the built-in
// synthesiser or an external sequencer port.

#include <cstdint>

namespace tonalis {

class MidiOut {
public:
    virtual ~MidiOut() = default;
    // False, and the output stays closed, when there is none to be had. An
    // output that starts in the background may close itself afterwards when
    // it turns out to have no device; it then says nothing.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Ignored while closed.
    virtual void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) = 0;
};

// What a short message asks of a synthesiser. Data bytes above 127 are not
// MIDI data; they are heard as 127, so that a velocity cut to 8 bits from an
// out-of-range volume still sounds at full strength.
enum class MidiKind { NoteOff, NoteOn, Controller, ProgramChange, Ignored };

struct MidiMessage {
    MidiKind kind = MidiKind::Ignored;
    int channel = 0;  // 0-based
    int data1 = 0;
    int data2 = 0;
};

MidiMessage DecodeShortMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

}  // namespace tonalis
