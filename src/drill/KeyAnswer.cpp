#include "drill/KeyAnswer.h"

namespace tonalis {

char WhiteKeyLetter(int noteNumber) {
    constexpr char kLetters[12] = {'C', 0, 'D', 0, 'E', 'F', 0, 'G', 0, 'A', 0, 'B'};
    if (noteNumber < 0) return 0;
    return kLetters[noteNumber % 12];
}

namespace {
// The pitch class of a slot answer, or -1 for a code that names none.
int PitchClassOf(AnswerCode code, int noteNameStyle) {
    if (code == kNoAnswer) return -1;
    const int slot = (code & 0xFF) - 'A';
    if (slot < 0 || slot > 6) return -1;
    constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    const int alter = (code & kSharpBit) ? 1 : (code & kFlatBit) ? -1 : 0;
    return (kSteps[SlotToLetter(slot, noteNameStyle) - 'A'] + alter + 12) % 12;
}
}  // namespace

bool SameKey(AnswerCode given, AnswerCode expected, int noteNameStyle) {
    // Only the naming drills' spelled answers: a key signature's name is
    // no key.
    if (given == expected || !((given | expected) & kLabelSlotBit)) return false;
    const int a = PitchClassOf(given, noteNameStyle);
    return a >= 0 && a == PitchClassOf(expected, noteNameStyle);
}

KeyAnswer JudgeKey(KeyAnswering mode, int noteNumber, int soundingNote, AnswerCode expected, int noteNameStyle,
                   bool exactOctave) {
    KeyAnswer a;
    const bool samePitchClass = noteNumber >= 0 && soundingNote >= 0 && (noteNumber - soundingNote) % 12 == 0;
    switch (mode) {
        case KeyAnswering::None: break;
        case KeyAnswering::ByLetter: {
            const char letter = WhiteKeyLetter(noteNumber);
            if (expected & (kFlatBit | kSharpBit)) {
                // An item with a sharp or flat answers by its sounding pitch:
                // either spelling's key is right.
                if (letter) a.slot = LetterToSlot(letter, noteNameStyle);
                if (samePitchClass)
                    a.verdict = !exactOctave || noteNumber == soundingNote ? Verdict::Right : Verdict::WrongOctave;
                break;
            }
            if (!letter) break;
            a.slot = LetterToSlot(letter, noteNameStyle);
            if ('A' + *a.slot != expected) break;
            a.verdict = !exactOctave || noteNumber == soundingNote ? Verdict::Right : Verdict::WrongOctave;
            break;
        }
        case KeyAnswering::ByPitch:
            a.verdict = noteNumber == soundingNote ? Verdict::Right
                        : samePitchClass           ? Verdict::WrongOctave
                                                   : Verdict::Wrong;
            break;
    }
    return a;
}

}  // namespace tonalis
