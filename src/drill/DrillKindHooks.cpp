#include "drill/DrillKindHooks.h"

#include <cstdlib>
#include <tuple>

#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

int DrillKindHooks::pitchWaveStringId() const { return kIdsPianoWave; }

std::vector<ItemCode> DrillKindHooks::generateItems(DrillRandom& random, const Settings& s) const {
    const ItemRange r = range(s.Range);
    const std::vector<NaturalIndex> v = GenerateItems(random, r.first, r.candidates, s.DrillItemCount);
    return {v.begin(), v.end()};
}

void DrillKindHooks::paintBackground(PictureSet& pictures) const { paintPicture(pictures.pictureOf(pictureId())); }

void DrillKindHooks::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!s.ShowNote) return;
    drawItem(pictures.pictureOf(pictureId()), positionOf(item), previous == kNoItemCode ? kNoItem : positionOf(previous),
             true);
}

std::string DrillKindHooks::describeItem(ItemCode item) const { return describePosition(positionOf(item)); }

AnswerCode DrillKindHooks::expectedAnswer(ItemCode item, const Settings& s) const {
    return 'A' + LetterToSlot(NoteLetter(positionOf(item)), s.NoteNameStyle);
}

int StepPlace(const std::vector<PointedPlace>& places, int from, PlaceStep step) {
    const int n = static_cast<int>(places.size());
    if (from < 0 || from >= n) return 0;
    const PointedPlace& here = places[static_cast<std::size_t>(from)];
    const bool across = step == PlaceStep::Left || step == PlaceStep::Right;
    const int sign = step == PlaceStep::Right || step == PlaceStep::Down ? 1 : -1;
    int best = from;
    // Distance along the step first, then across it, then the lower column.
    auto key = [&](const PointedPlace& p) {
        const int along = sign * (across ? p.column - here.column : p.row - here.row);
        const int aside = across ? std::abs(p.row - here.row) : std::abs(p.column - here.column);
        return std::tuple(along, aside, p.column);
    };
    for (int i = 0; i < n; ++i) {
        const PointedPlace& p = places[static_cast<std::size_t>(i)];
        if (across ? p.row != here.row : false) continue;
        if (std::get<0>(key(p)) <= 0) continue;
        if (best == from || key(p) < key(places[static_cast<std::size_t>(best)])) best = i;
    }
    return best;
}

Pitch DrillKindHooks::pitchOf(ItemCode item) const {
    const auto v = static_cast<NaturalIndex>(item);
    const int start = PianoSlotStart(v);
    return {NoteNumber(v), start, start + kPianoSlotLength};
}

}  // namespace tonalis
