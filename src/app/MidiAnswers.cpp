#include "app/MidiAnswers.h"

#include "drill/DrillEngine.h"
#include "drill/Sound.h"
#include "settings/Settings.h"

namespace tonalis {

void MidiAnswers::attach(DrillEngine& engine) {
    engine_ = &engine;
    sendsMidi_ = engine.kind().instrument().sounds;
}

void MidiAnswers::detach() {
    engine_ = nullptr;
    sendsMidi_ = false;
}

void MidiAnswers::onMessage(const MidiMessage& m) {
    if (!engine_ || (m.kind != MidiKind::NoteOn && m.kind != MidiKind::NoteOff)) return;
    // On the drill's channel, where its program is set; whatever Play Sounds
    // says, as the student asked to hear the keys.
    const bool echo = settings_.MidiInput.Echo != 0 && sendsMidi_;
    const auto note = static_cast<std::uint8_t>(m.data1);
    if (m.kind == MidiKind::NoteOff) {
        if (echo) output_.sendMidiShort(0x80, note, 0);
        return;
    }
    // The answer silences channel 1 first; the echo comes after so that it
    // is heard.
    engine_->submit(Answer::Pitch(m.data1));
    if (echo) output_.sendMidiShort(0x90, note, static_cast<std::uint8_t>(m.data2));
}

}  // namespace tonalis
