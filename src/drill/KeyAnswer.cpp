#include "drill/KeyAnswer.h"

namespace tonalis {

char WhiteKeyLetter(int noteNumber) {
    constexpr char kLetters[12] = {'C', 0, 'D', 0, 'E', 'F', 0, 'G', 0, 'A', 0, 'B'};
    if (noteNumber < 0) return 0;
    return kLetters[noteNumber % 12];
}

KeyAnswer JudgeKey(KeyAnswering mode, int noteNumber, int soundingNote, AnswerCode expected, int noteNameStyle,
                   bool exactOctave) {
    KeyAnswer a;
    const bool samePitchClass = noteNumber >= 0 && soundingNote >= 0 && (noteNumber - soundingNote) % 12 == 0;
    switch (mode) {
        case KeyAnswering::None: break;
        case KeyAnswering::ByLetter: {
            const char letter = WhiteKeyLetter(noteNumber);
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
