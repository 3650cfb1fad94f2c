#include "drills/grandstaff/GrandStaffPractice.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keyboard/KeyboardPractice.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
constexpr int kMapStaffTop = kGrandMapLabelHeight;
// Where the staff's lines begin: PaintGrandStaff's offset and the bitmap's margin.
constexpr int kMapStaffLeft = 8 + 8;
constexpr Staff kStaves[] = {Staff::Treble, Staff::Bass};
}  // namespace

std::string GrandStaffItemText(ItemCode item) {
    return ItemNoteName(item & ~0xFF00) + (StaffOf(item) == Staff::Bass ? " bass" : " treble");
}

std::string GrandStaffPractice::itemText(const DrillKindHooks&, ItemCode item) const {
    return GrandStaffItemText(item);
}

std::string GrandStaffPractice::expectedText(const DrillKindHooks&, ItemCode item) const {
    return ItemNoteName(item & ~0xFF00);
}

std::optional<std::string> GrandStaffPractice::givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                                         const Settings& s) const {
    // A key of the drill's keyboard is given as its position; the margins
    // beside the keys are no key at all.
    if (answer.input == AnswerInput::Click || answer.input == AnswerInput::Outline) {
        const std::optional<int> note = KeyPlaceNoteNumber(answer.given);
        if (!note) return "no key";
        return MidiPitchName(*note);
    }
    return PracticeHooks::givenText(kind, answer, s);
}

std::vector<DrawnItem> GrandStaffPractice::practiceCandidates(const DrillKindHooks& kind, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind.kind())).isDefault()) return kind.itemPool(s);
    // Both staves, each note compared by itself as the drill compares it.
    std::vector<DrawnItem> out;
    for (const Staff staff : kStaves) {
        const ItemRange r = GrandStaffRange(staff, s.Range);
        for (int i = 0; i < r.candidates; ++i) {
            const auto v = static_cast<NaturalIndex>(r.first + i);
            out.push_back({v, GrandStaffItem(staff, v)});
        }
    }
    return out;
}

PixelSize GrandStaffPractice::mapSize() const {
    const int columns = GrandStaffRange(Staff::Treble, 0).candidates;
    const int width = kGrandMapFirstColumn + columns * kGrandMapColumnWidth + 16;
    if (!keyboard_) return {width, kMapStaffTop + kGrandStaffPictureSize.height + kGrandMapLabelHeight};
    // The keyboard, stretched to the staff, keeps its picture's margin beside its last key.
    const int staffRight = width - 8;
    return {std::max(width, staffRight + kKeysLeft), kGrandMapKeyboardTop + kKeyboardMapHeight};
}

std::vector<PracticeCell> GrandStaffPractice::drawMap(Picture& pic, const Settings&) const {
    const int columns = GrandStaffRange(Staff::Treble, 0).candidates;
    const int staffRight = kGrandMapFirstColumn + columns * kGrandMapColumnWidth + 8;
    ShiftedPicture staves(pic, 0, kMapStaffTop);
    PaintGrandStaff(staves);
    DrawGrandStaffLines(staves, 8 + 272, staffRight);

    std::vector<PracticeCell> cells;
    for (const Staff staff : kStaves) {
        const ItemRange r = GrandStaffRange(staff, 0);
        for (int i = 0; i < r.candidates; ++i) {
            const ItemCode item = GrandStaffItem(staff, static_cast<NaturalIndex>(r.first + i));
            const int x1 = kGrandMapFirstColumn + i * kGrandMapColumnWidth;
            const GrandStaffCell home = GrandStaffCellOf(staff, 0);
            const int dx = x1 + (kGrandMapColumnWidth - (home.x2 - home.x1)) / 2 - home.x1;
            // The drill's own note with its leger lines, moved to its column.
            ShiftedPicture column(staves, dx, 0);
            ShowOnGrandStaff(column, item, kNoItemCode, true);
            const GrandStaffCell c = GrandStaffCellOf(staff, GrandStaffStep(staff, ToStaffPosition(IndexOf(item))));
            const int labelTop = staff == Staff::Treble ? 0 : kMapStaffTop + kGrandStaffPictureSize.height;
            cells.push_back({GrandStaffItemText(item),
                             {},
                             PitchName(IndexOf(item)),
                             c.x1 + dx + 2,
                             c.y1 + kMapStaffTop,
                             c.x2 + dx - 2,
                             c.y2 + kMapStaffTop,
                             x1,
                             labelTop,
                             x1 + kGrandMapColumnWidth,
                             labelTop + kGrandMapLabelHeight});
        }
    }
    if (keyboard_) {
        // Stretched to the staff's width; each key counts the note it answers on either staff.
        const std::vector<PracticeCell> keys = DrawKeyboardMap(
            pic, kGrandMapKeyboardTop,
            [](NaturalIndex v) {
                std::vector<std::string> items;
                for (const Staff staff : kStaves) {
                    const ItemRange r = GrandStaffRange(staff, 0);
                    if (v >= r.first && v < r.first + r.candidates)
                        items.push_back(GrandStaffItemText(GrandStaffItem(staff, v)));
                }
                return items;
            },
            kMapStaffLeft, staffRight);
        cells.insert(cells.end(), keys.begin(), keys.end());
    }
    return cells;
}

const PracticeHooks& GrandStaffPracticeHooks() {
    static const GrandStaffPractice hooks(false);
    return hooks;
}

const PracticeHooks& NoteToKeyboardPractice() {
    static const GrandStaffPractice hooks(true);
    return hooks;
}

}  // namespace tonalis
