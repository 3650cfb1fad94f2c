#include "drill/PracticeHooks.h"

#include "settings/Settings.h"

namespace tonalis {

namespace {
class Defaults final : public PracticeHooks {};
}  // namespace

const PracticeHooks& DefaultPracticeHooks() {
    static const Defaults hooks;
    return hooks;
}

std::string PitchName(NaturalIndex v) {
    const char letter = NoteLetter(ToStaffPosition(v));
    return std::string(1, letter) + std::to_string(2 + v / 7);
}

std::string MidiPitchName(int noteNumber) {
    static constexpr const char* kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    if (noteNumber < 0 || noteNumber > 127) return std::to_string(noteNumber);
    return std::string(kNames[noteNumber % 12]) + std::to_string(noteNumber / 12 - 1);
}

std::string PracticeHooks::itemText(const DrillKindHooks& kind, ItemCode item) const {
    return expectedText(kind, item);
}

std::string PracticeHooks::expectedText(const DrillKindHooks&, ItemCode item) const {
    return PitchName(static_cast<NaturalIndex>(item));
}

std::optional<std::string> PracticeHooks::givenText(const DrillKindHooks&, const AnswerEvent& answer,
                                                    const Settings& s) const {
    switch (answer.input) {
        case AnswerInput::Timeout: return std::nullopt;
        case AnswerInput::Midi:
        case AnswerInput::Microphone: return MidiPitchName(answer.given);
        case AnswerInput::Button:
        case AnswerInput::Key: {
            // The button's slot names a letter under the naming system of
            // the run; the accidental bits are the key-signature buttons'.
            const int slot = (answer.given & 0xFF) - 'A';
            if (slot < 0 || slot >= kAnswerButtonCount) return std::to_string(answer.given);
            std::string text(1, SlotToLetter(slot, s.NoteNameStyle));
            if (answer.given & 0x100) text += 'b';
            if (answer.given & 0x200) text += '#';
            return text;
        }
        case AnswerInput::Click:
        case AnswerInput::Outline:
            if (answer.given >= 0 && answer.given < 42) return PitchName(static_cast<NaturalIndex>(answer.given));
            return std::to_string(answer.given);
    }
    return std::nullopt;
}

}  // namespace tonalis
