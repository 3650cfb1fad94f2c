/*
 * Gives a drill kind its default rules for picking items, judging answers, sounding notes and
 * drawing them. A run's items come either straight from the kind's range or from a pool built out
 * of its content settings. An item code then goes through positionOf to be drawn, described or
 * turned into an expected answer, and through pitchOf to be sounded. The free functions map the 21
 * answer slots to buttons, codes and spoken names, and move the keyboard focus over a picture's
 * targets.
 */
#include "drill/DrillKindHooks.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "drill/ItemPool.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

int ItemRules::pitchWaveStringId() const { return kIdsPianoWave; }

std::vector<ItemCode> ItemRules::generateItems(DrillRandom& random, const Settings& s) const {
    // The default path returns bare naturals and does not pass them through naturalItem(), so a
    // kind that packs more into its codes has to override this method.
    if (!ContentOf(s, DrillKindName(kind())).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
    const ItemRange r = range(s.Range);
    const std::vector<NaturalIndex> v = GenerateItems(random, r.first, r.candidates, s.DrillItemCount);
    return {v.begin(), v.end()};
}

std::vector<DrawnItem> ItemRules::itemPool(const Settings& s) const {
    const DrillContent& c = ContentOf(s, DrillKindName(kind()));
    if (c.isDefault()) {
        const ItemRange r = range(s.Range);
        std::vector<DrawnItem> out;
        for (int i = 0; i < r.candidates; ++i) out.push_back({r.first + i, naturalItem(r.first + i)});
        return out;
    }
    // Only the limits of staff 0 are asked for, so a kind with a range for each staff needs a pool
    // of its own.
    const ItemRange r = ContentRange(c.Lowest, c.Highest, range(s.Range), customLimits(0));
    const auto code = [this](int natural) { return naturalItem(natural); };
    std::vector<DrawnItem> pool = ContentPool(r, c, readsInKey(), code);
    // Chosen notes none of which the range holds choose nothing.
    if (pool.empty()) pool = ContentPool(r, WithoutChoice(c), readsInKey(), code);
    return pool;
}

// Slot 9 is the third sharp: 1134 + 9 - 7 = 1136. Slot 15 is the second flat: 1025 + 15 - 14 =
// 1026.
int AccidentalAnswerButtonId(int slot) {
    if (slot < kAnswerButtonCount) return kFirstAnswerButton + slot;
    if (slot < 2 * kAnswerButtonCount) return kFirstSharpAnswerButton + slot - kAnswerButtonCount;
    return kFirstFlatAnswerButton + slot - 2 * kAnswerButtonCount;
}

// The remainder drops the accidental: slot 16 leaves 2, the letter slot 'C', and SlotAlter makes
// it flat.
AnswerCode AccidentalButtonAnswer(int slot) { return WithAccidental('A' + slot % kAnswerButtonCount, SlotAlter(slot)); }

std::string AccidentalButtonName(int slot, const Settings& s) {
    if (slot < 0 || slot >= kAccidentalSlotCount) return {};
    const std::string& label = s.Label[static_cast<std::size_t>(slot % kAnswerButtonCount)];
    const int alter = SlotAlter(slot);
    if (alter == 0) return label;
    return FillArgs(TrLatin1("Descriptions", alter > 0 ? TONALIS_TEXT("Descriptions", "%1 sharp")
                                                       : TONALIS_TEXT("Descriptions", "%1 flat")),
                    {label});
}

bool AccidentalsAsked(const Settings& s, DrillKind kind) {
    const DrillContent& c = ContentOf(s, DrillKindName(kind));
    return c.accidentals() != AccidentalChoice::None || KeyHasAccidentals(c.Key);
}

bool ItemRules::itemShown(const Settings& s) const { return s.ShowNote != 0; }

std::string KindPicture::answerButtonName(int slot, const Settings& s) const {
    return slot >= 0 && slot < kAnswerButtonCount ? s.Label[static_cast<std::size_t>(slot)] : std::string();
}

bool KindPicture::answerAccessKeys(const Settings& s) const { return s.KeyboardAccelerator != 0; }

void KindPicture::paintBackground(PictureSet& pictures) const { paintPicture(pictures.pictureOf(pictureId())); }

void DrillKindHooks::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    // kNoItemCode has to become kNoItem here: the default positionOf would turn -1 into -15, which
    // looks like a real position to erase.
    drawItem(pictures.pictureOf(pictureId()), positionOf(item),
             previous == kNoItemCode ? kNoItem : positionOf(previous), true);
}

std::string DescribeMarkOn(const std::string& place) { return FillArgs(Tr("Descriptions", "Red dot on %1"), {place}); }

std::string DrillKindHooks::describeItem(ItemCode item) const { return describePosition(positionOf(item)); }

AnswerCode ItemRules::expectedAnswer(ItemCode item, const Settings& s) const {
    // ItemAlter also reports an accidental that comes from the key, so a note written plain still
    // expects the sharp or flat answer.
    return WithAccidental('A' + LetterToSlot(NoteLetter(positionOf(item)), s.NoteNameStyle), ItemAlter(item));
}

// Note 60 is found at entry 21, and 21 - 7 - 14 gives 0, middle C. Note 61 is not among the
// naturals, so it has no place.
std::optional<PointedAnswer> ItemRules::placeOfPitch(int noteNumber) const {
    const auto at = std::find(kNoteNumbers.begin(), kNoteNumbers.end(), noteNumber);
    if (at == kNoteNumbers.end()) return std::nullopt;
    // The table starts an octave below C2, NaturalIndex 0.
    return static_cast<int>(at - kNoteNumbers.begin()) - 7 - kMiddleC;
}

std::optional<std::size_t> MoveTarget(const std::vector<PointingTarget>& targets, std::size_t from, TargetMove move) {
    if (from >= targets.size()) return std::nullopt;
    const PointingTarget& here = targets[from];
    const std::size_t n = targets.size();
    if (move == TargetMove::Up || move == TargetMove::Down) {
        const auto otherRow = [&](const PointingTarget& t) { return t.row != here.row; };
        if (std::none_of(targets.begin(), targets.end(), otherRow)) return std::nullopt;
        const int sign = move == TargetMove::Down ? 1 : -1;
        // Twice the centre, so that ties stay whole numbers.
        const int centre = here.x1 + here.x2;
        std::size_t best = from;
        // Tuples compare member by member: nearest row, then least distance across, then leftmost.
        // From a target spanning 10 to 20 the doubled centre is 30, so targets spanning 0 to 10
        // and 20 to 30 are both 20 away and x1 picks the first.
        auto key = [&](const PointingTarget& t) {
            return std::tuple(sign * (t.row - here.row), std::abs(t.x1 + t.x2 - centre), t.x1);
        };
        for (std::size_t i = 0; i < n; ++i) {
            if (sign * (targets[i].row - here.row) <= 0) continue;
            // best == from means nothing is found yet, as the row test above skips from itself.
            // With no row that way it stays so, and the focus does not move.
            if (best == from || key(targets[i]) < key(targets[best])) best = i;
        }
        return best;
    }
    // Within the row, in the list's order.
    std::vector<std::size_t> row;
    for (std::size_t i = 0; i < n; ++i)
        if (targets[i].row == here.row) row.push_back(i);
    // from is always in its own row, so the search succeeds and row is not empty; the index
    // arithmetic, front() and back() below rely on that.
    const auto at = static_cast<std::size_t>(std::find(row.begin(), row.end(), from) - row.begin());
    switch (move) {
        case TargetMove::Left: return row[at > 0 ? at - 1 : 0];
        case TargetMove::Right: return row[std::min(at + 1, row.size() - 1)];
        case TargetMove::Home: return row.front();
        default: return row.back();
    }
}

Pitch ItemRules::pitchOf(ItemCode item) const {
    const int natural = ItemNatural(item);
    const int alter = ItemAlter(item);
    const int note = NaturalNoteNumber(natural) + alter;
    // The recording holds the naturals from C2 on; any other note sounds
    // over MIDI.
    if (alter != 0 || natural < 0) return {note, 0, 0};
    // Negative naturals must be gone by now, because the unsigned byte would wrap -1 to 255.
    // Middle C, 14, gives note 60 and the excerpt from 5600 to 5975 ms.
    const auto v = static_cast<NaturalIndex>(natural);
    const int start = PianoSlotStart(v);
    return {note, start, start + kPianoSlotLength};
}

}  // namespace tonalis
