#pragma once

// Hands the keys pressed on a MIDI keyboard to the open drill, and plays
// them through the MIDI output when the options ask for it.

#include "drill/KeyAnswer.h"
#include "sound/MidiOut.h"

namespace tonalis {

class DrillEngine;
class SoundBackend;
struct Settings;

class MidiAnswers {
public:
    MidiAnswers(const Settings& settings, SoundBackend& output) : settings_(settings), output_(output) {}

    // While a drill's dialog is open. The keys answer as its kind says, and
    // are echoed only on a kind with an instrument.
    void attach(DrillEngine& engine);
    void detach();
    bool attached() const { return engine_ != nullptr; }

    // A message from the input, on the interface thread.
    void onMessage(const MidiMessage& m);

private:
    const Settings& settings_;
    SoundBackend& output_;
    DrillEngine* engine_ = nullptr;
    bool sendsMidi_ = false;
};

}  // namespace tonalis
