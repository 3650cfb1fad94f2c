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

// A column of the map: a natural's, or the sharp's or flat's after it when
// the history holds that note on either staff, wider for its accidental.
struct MapColumn {
    int index, alter, x1, x2;
};
std::vector<MapColumn> MapColumns(const std::set<std::string>& held) {
    std::vector<MapColumn> out;
    int x = kGrandMapFirstColumn;
    for (int i = 0; i < GrandStaffRange(Staff::Treble, 0).candidates; ++i)
        for (const int alter : {0, 1, -1}) {
            bool shown = alter == 0;
            for (const Staff staff : kStaves) {
                const ItemRange r = GrandStaffRange(staff, 0);
                if (i < r.candidates)
                    shown = shown || held.count(GrandStaffItemText(WithAlter(
                                         GrandStaffItem(staff, static_cast<NaturalIndex>(r.first + i)), alter)));
            }
            if (!shown) continue;
            const int width = kGrandMapColumnWidth + (alter == 0 ? 0 : 16);
            out.push_back({i, alter, x, x + width});
            x += width;
        }
    return out;
}

// The staff items the black key right of white key i answers, on either
// staff: its sharp and the flat of the next natural, where the staff's
// range has them.
std::vector<std::string> BlackKeyStaffItems(int i) {
    std::vector<std::string> items;
    if (BlackKeyName(i).empty()) return items;
    for (const Staff staff : kStaves) {
        const ItemRange r = GrandStaffRange(staff, 0);
        for (const auto& [natural, alter] : {std::pair{i, 1}, std::pair{i + 1, -1}})
            if (natural >= r.first && natural < r.first + r.candidates)
                items.push_back(
                    GrandStaffItemText(WithAlter(GrandStaffItem(staff, static_cast<NaturalIndex>(natural)), alter)));
    }
    return items;
}

// Whether the keyboard of Note-to-Keyboard's map gives its black keys cells,
// and two rows for their names above it.
bool HoldsBlackKeys(const std::set<std::string>& held) {
    for (int i = 0; i < kWhiteKeys; ++i)
        for (const std::string& item : BlackKeyStaffItems(i))
            if (held.count(item)) return true;
    return false;
}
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

PixelSize GrandStaffPractice::mapSize(const std::set<std::string>& held) const {
    const int width = MapColumns(held).back().x2 + 16;
    if (!keyboard_) return {width, kMapStaffTop + kGrandStaffPictureSize.height + kGrandMapLabelHeight};
    // The keyboard, stretched to the staff, keeps its picture's margin beside its last key.
    const int staffRight = width - 8;
    const int black = HoldsBlackKeys(held) ? kBlackKeyLabelsHeight : 0;
    return {std::max(width, staffRight + kKeysLeft), kGrandMapKeyboardTop + black + kKeyboardMapHeight};
}

std::vector<PracticeCell> GrandStaffPractice::drawMap(Picture& pic, const Settings&,
                                                      const std::set<std::string>& held) const {
    const std::vector<MapColumn> columns = MapColumns(held);
    const int staffRight = columns.back().x2 + 8;
    ShiftedPicture staves(pic, 0, kMapStaffTop);
    PaintGrandStaff(staves);
    DrawGrandStaffLines(staves, 8 + 272, staffRight);

    std::vector<PracticeCell> cells;
    for (const Staff staff : kStaves) {
        const ItemRange r = GrandStaffRange(staff, 0);
        for (const MapColumn& col : columns) {
            if (col.index >= r.candidates) continue;
            const ItemCode natural = GrandStaffItem(staff, static_cast<NaturalIndex>(r.first + col.index));
            const ItemCode item = WithAlter(natural, col.alter);
            if (col.alter != 0 && !held.count(GrandStaffItemText(item))) continue;
            const GrandStaffCell home = GrandStaffCellOf(staff, 0);
            const int noteLeft = col.x2 - kGrandMapColumnWidth;
            const int dx = noteLeft + (kGrandMapColumnWidth - (home.x2 - home.x1)) / 2 - home.x1;
            // The drill's own note with its leger lines and accidental, moved to its column.
            ShiftedPicture column(staves, dx, 0);
            ShowOnGrandStaff(column, item, kNoItemCode, true);
            const GrandStaffCell c = GrandStaffCellOf(staff, GrandStaffStep(staff, ToStaffPosition(IndexOf(natural))));
            const int labelTop = staff == Staff::Treble ? 0 : kMapStaffTop + kGrandStaffPictureSize.height;
            cells.push_back({GrandStaffItemText(item),
                             {},
                             col.alter == 0 ? PitchName(IndexOf(natural)) : ItemNoteName(item & ~0xFF00),
                             c.x1 + dx + 2,
                             c.y1 + kMapStaffTop,
                             c.x2 + dx - 2,
                             c.y2 + kMapStaffTop,
                             col.x1,
                             labelTop,
                             col.x2,
                             labelTop + kGrandMapLabelHeight});
        }
    }
    if (keyboard_) {
        // Stretched to the staff's width; each key counts the note it answers on either staff.
        const bool black = HoldsBlackKeys(held);
        const int top = kGrandMapKeyboardTop + (black ? kBlackKeyLabelsHeight : 0);
        const std::vector<PracticeCell> keys = DrawKeyboardMap(
            pic, top,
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
        if (black) {
            const std::vector<PracticeCell> blackKeys =
                DrawBlackKeyCells(pic, top, kGrandMapKeyboardTop, BlackKeyStaffItems, kMapStaffLeft, staffRight);
            cells.insert(cells.end(), blackKeys.begin(), blackKeys.end());
        }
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
