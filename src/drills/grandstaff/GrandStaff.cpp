#include "drills/grandstaff/GrandStaff.h"

#include <algorithm>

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

void PaintGrandStaff(Picture& picture) { picture.blitAtOffset(kGrandStaff, 8, 8, RasterOp::Copy); }

void ShowOnGrandStaff(Picture& picture, ItemCode item, ItemCode previous, bool showNote) {
    if (previous != kNoItemCode) {
        const Staff staff = StaffOf(previous);
        Apply(picture, staff, EraseStep(GrandStaffStep(staff, ToStaffPosition(IndexOf(previous))), kGrandCells));
    }
    if (!showNote || item == kNoItemCode) return;
    const Staff staff = StaffOf(item);
    Apply(picture, staff, DrawStep(GrandStaffStep(staff, ToStaffPosition(IndexOf(item))), kGrandCells));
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
    return DescribeStep(GrandStaffStep(staff, ToStaffPosition(IndexOf(item))),
                        staff == Staff::Treble ? "treble staff" : "bass staff");
}

std::vector<ItemCode> GrandStaffDrill::generateItems(DrillRandom& random, const Settings& s) const {
    return GenerateGrandStaffItems(random, s.Range, s.DrillItemCount);
}

void GrandStaffDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    ShowOnGrandStaff(pictures.pictureOf(kGrandStaffPicture), item, previous, s.ShowNote != 0);
}

}  // namespace tonalis
