#pragma once

// How a key of a MIDI keyboard, or a note heard by the microphone, answers
// a drill answered by letter buttons.

#include <optional>

#include "drill/DrillKindHooks.h"
#include "settings/NoteNames.h"

namespace tonalis {

struct KeyAnswer {
    Verdict verdict = Verdict::Wrong;
    // ByLetter: the answer button slot the key stands for; none for a
    // black key.
    std::optional<int> slot;
};

// Whether two letter-slot answers with their sharps or flats name one key
// in two spellings (C# and Db): the wrong name of the right key. Only codes
// of the naming drills' sharp and flat buttons (kLabelSlotBit) take part.
bool SameKey(AnswerCode given, AnswerCode expected, int noteNameStyle);

// The letter of a white key's note, or 0 for a black key.
char WhiteKeyLetter(int noteNumber);

// How key `noteNumber` answers an item whose sounding pitch is
// `soundingNote` and whose right button answers `expected`, with the naming
// style of the buttons. exactOctave (ByLetter only): the right letter in
// another octave is wrong, and said to be the wrong octave.
KeyAnswer JudgeKey(KeyAnswering mode, int noteNumber, int soundingNote, AnswerCode expected, int noteNameStyle,
                   bool exactOctave);

}  // namespace tonalis
