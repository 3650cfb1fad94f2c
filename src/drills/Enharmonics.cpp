#include "drills/Enharmonics.h"

#include "settings/Settings.h"

namespace tonalis {

AccidentalChoice AccidentalsOf(const Settings& s, DrillKind kind) {
    return ContentOf(s, DrillKindName(kind)).accidentals();
}

bool AsksAccidentals(const Settings& s, DrillKind kind) { return AccidentalsOf(s, kind) != AccidentalChoice::None; }

AnswerCode SharpAbove(StaffPosition below, int noteNameStyle) {
    return ('A' + LetterToSlot(NoteLetter(below), noteNameStyle)) | kSharpBit;
}

AnswerCode FlatAbove(StaffPosition below, int noteNameStyle) {
    return ('A' + LetterToSlot(NoteLetter(below + 1), noteNameStyle)) | kFlatBit;
}

AnswerCode SpeltAbove(StaffPosition below, const Settings& s, DrillKind kind) {
    return AccidentalsOf(s, kind) == AccidentalChoice::Flats ? FlatAbove(below, s.NoteNameStyle)
                                                             : SharpAbove(below, s.NoteNameStyle);
}

bool NamesAbove(AnswerCode code, StaffPosition below, int noteNameStyle) {
    return code == SharpAbove(below, noteNameStyle) || code == FlatAbove(below, noteNameStyle);
}

}  // namespace tonalis
