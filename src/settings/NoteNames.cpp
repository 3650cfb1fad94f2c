/*
 * Converts between note letters, answer slots and the texts shown for them, with preset labels
 * kept as tables and the labels in use read from Settings.
 */
#include "settings/NoteNames.h"

#include "settings/Settings.h"

namespace tonalis {

const std::array<LabelSet, 3> kLabelSets = {{
    {NoteNameStyle::Letters, 0, {"A", "B", "C", "D", "E", "F", "G"}},
    {NoteNameStyle::DoReMi, 5, {"Do", "Re", "Mi", "Fa", "Sol", "La", "Ti"}},
    {NoteNameStyle::Numbers, 5, {"1", "2", "3", "4", "5", "6", "7"}},
}};

const LabelSet kGermanLetters = {NoteNameStyle::Letters, 0, {"A", "H", "C", "D", "E", "F", "G"}};

// Outside style 0 the slots start at C, so A (k = 0) gives slot 5 and C (k = 2) gives (2 + 5) % 7
// = 0. SlotToLetter undoes this by adding 2.
int LetterToSlot(char letter, int noteNameStyle) {
    const int k = letter - 'A';
    return noteNameStyle == 0 ? k : (k + 5) % 7;
}

char SlotToLetter(int slot, int noteNameStyle) {
    return static_cast<char>(noteNameStyle == 0 ? 'A' + slot : 'A' + (slot + 2) % 7);
}

std::string NoteBoxText(AnswerCode code, const Settings& s) {
    if (code == kNoAnswer) return {};
    const char letter = static_cast<char>(code & 0xFF);
    if ((code & kLabelSlotBit) && (code & (kFlatBit | kSharpBit))) {
        const int slot = letter - 'A';
        if (slot < 0 || slot > 6) return {};
        const std::string& label = s.Label[static_cast<std::size_t>(slot)];
        // Under German names H flat has a letter of its own.
        if ((code & kFlatBit) && label == "H") return "B";
        return label + ((code & kFlatBit) ? "b" : "#");
    }
    if (code & kFlatBit) return std::string(1, letter) + "b";
    if (code & kSharpBit) return std::string(1, letter) + "#";
    // The whole code counts here, not just its low byte, so kLabelSlotBit without an accidental
    // lands outside 0 to 6 and gives an empty text.
    const int slot = code - 'A';
    if (slot < 0 || slot > 6) return {};
    return s.Label[static_cast<std::size_t>(slot)];
}

}  // namespace tonalis
