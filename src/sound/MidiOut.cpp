/*
 * Splits a short message's status byte into kind and channel and limits its data bytes: 0x93 is a
 * note-on for channel 3.
 */
#include "sound/MidiOut.h"

#include <algorithm>

namespace tonalis {

MidiMessage DecodeShortMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    MidiMessage m;
    m.channel = status & 0x0F;
    m.data1 = std::min<int>(data1, 127);
    m.data2 = std::min<int>(data2, 127);
    switch (status & 0xF0) {
        case 0x80: m.kind = MidiKind::NoteOff; break;
        // By MIDI convention a note-on with velocity 0 releases the note.
        case 0x90: m.kind = m.data2 == 0 ? MidiKind::NoteOff : MidiKind::NoteOn; break;
        case 0xB0: m.kind = MidiKind::Controller; break;
        case 0xC0: m.kind = MidiKind::ProgramChange; break;
        default: m.kind = MidiKind::Ignored; break;
    }
    return m;
}

}  // namespace tonalis
