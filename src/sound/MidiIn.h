#pragma once

// One MIDI input: a keyboard's note-ons and note-offs, from the sequencer's
// ports or from a raw device file or named pipe. Messages reach the listener
// on the interface thread. A missing sequencer, device or file is not an
// error: the input then delivers nothing, says nothing, and picks the source
// up when it appears.

#include <functional>
#include <string>
#include <vector>

#include "sound/MidiOut.h"

namespace tonalis {

struct MidiInputChoice {
    bool enabled = true;
    // Empty: every connected device. With a '/': the path of a raw MIDI
    // device or named pipe. Otherwise a sequencer port, by the name the
    // input lists or as "CLIENT:PORT".
    std::string source;

    bool operator==(const MidiInputChoice&) const = default;
};

// A source with a '/' is a file, anything else a sequencer port.
inline bool IsRawMidiPath(const std::string& source) { return source.find('/') != std::string::npos; }

class MidiInput {
public:
    using Listener = std::function<void(const MidiMessage&)>;

    virtual ~MidiInput() = default;
    virtual void setListener(Listener listener) = 0;
    // Starts reading what the choice names, and only that; stops reading
    // anything else.
    virtual void choose(const MidiInputChoice& choice) = 0;
    // The sources that can be chosen now, by name; never the program's own
    // ports or others that would feed its pitches back.
    virtual std::vector<std::string> sources() = 0;
};

// No input at all.
class NoMidiInput final : public MidiInput {
public:
    void setListener(Listener) override {}
    void choose(const MidiInputChoice&) override {}
    std::vector<std::string> sources() override { return {}; }
};

}  // namespace tonalis
