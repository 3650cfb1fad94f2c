#pragma once

// A note between two naturals has two names: the sharp of the natural below
// and the flat of the one above. The drills that show such a note by its
// place on an instrument (a black key, a fret) take either name.

#include "drill/DrillTypes.h"
#include "settings/DrillContent.h"

namespace tonalis {

struct Settings;

AccidentalChoice AccidentalsOf(const Settings& s, DrillKind kind);
// Whether a kind's content asks sharps and flats.
bool AsksAccidentals(const Settings& s, DrillKind kind);

// The answer codes of the note a semitone above the natural at `below`.
AnswerCode SharpAbove(StaffPosition below, int noteNameStyle);
AnswerCode FlatAbove(StaffPosition below, int noteNameStyle);
// The name the drill shows for it: the flat when it asks flats only, else
// the sharp.
AnswerCode SpeltAbove(StaffPosition below, const Settings& s, DrillKind kind);
bool NamesAbove(AnswerCode code, StaffPosition below, int noteNameStyle);

}  // namespace tonalis
