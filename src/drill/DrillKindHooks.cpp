#include "drill/DrillKindHooks.h"

#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

int DrillKindHooks::pitchWaveStringId() const { return kIdsPianoWave; }

std::vector<NaturalIndex> DrillKindHooks::generateItems(DrillRandom& random, const Settings& s) const {
    const ItemRange r = range(s.Range);
    return GenerateItems(random, r.first, r.candidates, s.DrillItemCount);
}

AnswerCode DrillKindHooks::expectedAnswer(StaffPosition p, const Settings& s) const {
    return 'A' + LetterToSlot(NoteLetter(p), s.NoteNameStyle);
}

Pitch DrillKindHooks::pitchOf(NaturalIndex v) const {
    const int start = PianoSlotStart(v);
    return {NoteNumber(v), start, start + kPianoSlotLength};
}

}  // namespace tonalis
