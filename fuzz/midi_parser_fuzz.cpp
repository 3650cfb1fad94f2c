// libFuzzer target over the MIDI byte parser: whatever the bytes, every
// message it gives is a well-formed channel message, and cutting the stream
// into pieces changes nothing.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "sound/MidiParser.h"

namespace {
bool Same(const tonalis::MidiMessage& a, const tonalis::MidiMessage& b) {
    return a.kind == b.kind && a.channel == b.channel && a.data1 == b.data1 && a.data2 == b.data2;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the rest arrives in.
    const std::size_t piece = data[0] % 16 + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);

    std::vector<tonalis::MidiMessage> whole, pieces;
    tonalis::MidiParser a, b;
    a.feed(stream, [&](const tonalis::MidiMessage& m) { whole.push_back(m); });
    for (std::size_t i = 0; i < stream.size(); i += piece)
        b.feed(stream.subspan(i, std::min(piece, stream.size() - i)),
               [&](const tonalis::MidiMessage& m) { pieces.push_back(m); });

    if (whole.size() != pieces.size() || whole.size() > stream.size()) std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const auto& m = whole[i];
        if (!Same(m, pieces[i])) std::abort();
        if (m.channel < 0 || m.channel > 15 || m.data1 < 0 || m.data1 > 127 || m.data2 < 0 || m.data2 > 127)
            std::abort();
        // A note-on is never silent: velocity 0 is a note-off.
        if (m.kind == tonalis::MidiKind::NoteOn && m.data2 == 0) std::abort();
    }
    return 0;
}
