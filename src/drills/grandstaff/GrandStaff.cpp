#include "drills/grandstaff/GrandStaff.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "drills/clef/StaffCells.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
using namespace bmp;

// With one-pixel lines and 16-pixel cells a space's cell holds only the line
// above it: the space above the top line is restored blank, the one below
// the bottom line with the bottom line at its top row.
const StaffCellArt kGrandCells{kGrandNoteHead, kGrandNoteHeadLeger, kGrandLineCell, kGrandLineAbove,
                               kGrandBlank,    kGrandLineAbove,     kGrandBlank};

// Both staves' lines, for the band left of the note cells (x 148 on).
constexpr int kGrandLineRows[] = {56, 72, 88, 104, 120, 184, 200, 216, 232, 248};
const AccidentalBand kGrandBand{133, 146, 16, kGrandLineCell, kGrandBlank, kGrandLineRows};

int RowOf(ItemCode item) {
    const Staff staff = StaffOf(item);
    return GrandStaffCellOf(staff, GrandStaffStep(staff, ItemNatural(item) - kMiddleC)).y1 + 8;
}

void Apply(Picture& pic, Staff staff, const CellOps& ops) {
    for (const CellOp& op : ops) {
        const GrandStaffCell c = GrandStaffCellOf(staff, op.step);
        pic.blitToRect(op.bitmap, c.x1, c.y1, c.x2, c.y2, op.op);
    }
}
}  // namespace

ItemRange GrandStaffRange(Staff staff, int rangeSetting) {
    const bool full = rangeSetting == 0;
    if (staff == Staff::Treble) return full ? ItemRange{12, 17} : ItemRange{16, 9};
    return full ? ItemRange{0, 17} : ItemRange{4, 9};
}

std::vector<ItemCode> GenerateGrandStaffItems(DrillRandom& random, int rangeSetting, int count) {
    const ItemRange treble = GrandStaffRange(Staff::Treble, rangeSetting);
    const ItemRange bass = GrandStaffRange(Staff::Bass, rangeSetting);
    return GenerateItemsBy(random, count, [&](int r) {
        const Staff staff = r >= 16383 ? Staff::Bass : Staff::Treble;
        const ItemRange& range = staff == Staff::Bass ? bass : treble;
        const auto v = static_cast<NaturalIndex>(range.first + r % range.candidates);
        return DrawnItem{v, GrandStaffItem(staff, v)};
    });
}

ItemRange GrandStaffLimits(Staff staff) {
    // The bottom lines are E4 (16) and G2 (4); the five leger lines reach
    // ten steps beyond the staff's outer lines.
    const int bottom = staff == Staff::Treble ? 16 : 4;
    return {bottom - 10, 29};
}

std::vector<DrawnItem> GrandStaffPool(const Settings& s, std::string_view kindName) {
    const DrillContent& c = ContentOf(s, kindName);
    std::vector<DrawnItem> out;
    for (const Staff staff : {Staff::Treble, Staff::Bass}) {
        const bool treble = staff == Staff::Treble;
        const ItemRange fallback = GrandStaffRange(staff, s.Range);
        if (c.isDefault()) {
            for (int i = 0; i < fallback.candidates; ++i)
                out.push_back(
                    {fallback.first + i, GrandStaffItem(staff, static_cast<NaturalIndex>(fallback.first + i))});
            continue;
        }
        const ItemRange r = ContentRange(treble ? c.Lowest : c.BassLowest, treble ? c.Highest : c.BassHighest, fallback,
                                         GrandStaffLimits(staff));
        const std::vector<DrawnItem> pool = ContentPool(r, c, true, [staff](int natural) {
            return GrandStaffItem(staff, static_cast<NaturalIndex>(NaturalItem(natural)));
        });
        out.insert(out.end(), pool.begin(), pool.end());
    }
    return out;
}

void PaintGrandStaff(Picture& picture) { picture.blitAtOffset(kGrandStaff, 8, 8, RasterOp::Copy); }

void ShowOnGrandStaff(Picture& picture, ItemCode item, ItemCode previous, bool showNote) {
    if (previous != kNoItemCode) {
        const Staff staff = StaffOf(previous);
        Apply(picture, staff, EraseStep(GrandStaffStep(staff, ItemNatural(previous) - kMiddleC), kGrandCells));
        if (ItemWritesAccidental(previous)) EraseAccidental(picture, kGrandBand, RowOf(previous));
    }
    if (!showNote || item == kNoItemCode) return;
    const Staff staff = StaffOf(item);
    Apply(picture, staff, DrawStep(GrandStaffStep(staff, ItemNatural(item) - kMiddleC), kGrandCells));
    if (ItemWritesAccidental(item)) DrawAccidental(picture, kGrandBand, RowOf(item), ItemAlter(item));
}

void DrawGrandStaffLines(Picture& picture, int x1, int x2) {
    // What erasing a note on the staff restores, step by step: its lines.
    for (const Staff staff : {Staff::Treble, Staff::Bass})
        for (int step = 0; step <= 8; ++step)
            for (const CellOp& op : EraseStep(step, kGrandCells)) {
                const GrandStaffCell c = GrandStaffCellOf(staff, op.step);
                for (int x = x1; x < x2; x += c.x2 - c.x1)
                    picture.blitToRect(op.bitmap, x, c.y1, std::min(x + c.x2 - c.x1, x2), c.y2, op.op);
            }
}

std::string DescribeGrandStaffItem(ItemCode item) {
    const Staff staff = StaffOf(item);
    return DescribeStep(GrandStaffStep(staff, ItemNatural(item) - kMiddleC),
                        staff == Staff::Treble ? "treble staff" : "bass staff");
}

std::vector<ItemCode> GrandStaffDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind())).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
    return GenerateGrandStaffItems(random, s.Range, s.DrillItemCount);
}

std::vector<DrawnItem> GrandStaffDrill::itemPool(const Settings& s) const {
    return GrandStaffPool(s, DrillKindName(kind()));
}

void GrandStaffDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    ShowOnGrandStaff(pictures.pictureOf(kGrandStaffPicture), item, previous, s.ShowNote != 0);
}

}  // namespace tonalis
