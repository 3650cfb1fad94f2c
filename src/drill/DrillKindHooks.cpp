#include "drill/DrillKindHooks.h"

#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

int DrillKindHooks::pitchWaveStringId() const { return kIdsPianoWave; }

std::vector<ItemCode> DrillKindHooks::generateItems(DrillRandom& random, const Settings& s) const {
    const ItemRange r = range(s.Range);
    const std::vector<NaturalIndex> v = GenerateItems(random, r.first, r.candidates, s.DrillItemCount);
    return {v.begin(), v.end()};
}

bool DrillKindHooks::itemShown(const Settings& s) const { return s.ShowNote != 0; }

std::string DrillKindHooks::answerButtonName(int slot, const Settings& s) const {
    return slot >= 0 && slot < kAnswerButtonCount ? s.Label[static_cast<std::size_t>(slot)] : std::string();
}

bool DrillKindHooks::answerAccessKeys(const Settings& s) const { return s.KeyboardAccelerator != 0; }

void DrillKindHooks::paintBackground(PictureSet& pictures) const { paintPicture(pictures.pictureOf(pictureId())); }

void DrillKindHooks::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    drawItem(pictures.pictureOf(pictureId()), positionOf(item), previous == kNoItemCode ? kNoItem : positionOf(previous),
             true);
}

std::string DrillKindHooks::describeItem(ItemCode item) const { return describePosition(positionOf(item)); }

AnswerCode DrillKindHooks::expectedAnswer(ItemCode item, const Settings& s) const {
    return 'A' + LetterToSlot(NoteLetter(positionOf(item)), s.NoteNameStyle);
}

Pitch DrillKindHooks::pitchOf(ItemCode item) const {
    const auto v = static_cast<NaturalIndex>(item);
    const int start = PianoSlotStart(v);
    return {NoteNumber(v), start, start + kPianoSlotLength};
}

}  // namespace tonalis
