/*
 * Turns random values or the user's chosen content into notes on two staves, and draws, erases and
 * describes them there. An item's staff and natural give a step counted from that staff's bottom
 * line. The step gives a 16-row cell, and the cell rules shared with other staves say which
 * bitmaps go into it. The drill keeps a placement, worked out from the settings, that says how far
 * the picture grows and how far the notes move. Size, painting and note drawing all read it, so
 * the settings must be applied before any of them, and again when the content changes.
 */
#include "drills/grandstaff/GrandStaff.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "drill/PracticeHooks.h"
#include "drills/clef/StaffCells.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
using namespace bmp;

// With one-pixel lines and 16-pixel cells a space's cell holds only the line
// above it: the space above the top line is restored blank, the one below
// the bottom line with the bottom line at its top row.
const StaffCellArt kGrandCells{kGrandNoteHead,  kGrandNoteHeadLeger, kGrandLineCell,   kGrandLineAbove,  kGrandBlank,
                               kGrandLineAbove, kGrandBlank,         kLowestStaffStep, kHighestStaffStep};

// Both staves' lines, for the band left of the note cells (x 148 on).
constexpr int kGrandLineRows[] = {56, 72, 88, 104, 120, 184, 200, 216, 232, 248};
// The band is 13 columns wide, just what a 24-pixel accidental takes at this spacing: (24 * 16 +
// 15) / 30 = 13. It ends at column 146, before the note cells at 148, so erasing a note and
// erasing its accidental don't touch each other's pixels.
const AccidentalBand kGrandBand{133, 146, 16, kGrandLineCell, kGrandBlank, kGrandLineRows};

// A cell's middle row is 8 below its top: step 0 is row 120 on the treble staff and 248 on the
// bass. The staff is an int because the key signature drawing takes this function as a pointer.
int RowOfStep(int step, int staff) { return GrandStaffCellOf(static_cast<Staff>(staff), step).y1 + 8; }

int RowOf(ItemCode item) {
    const Staff staff = StaffOf(item);
    return RowOfStep(GrandStaffStep(staff, ItemNatural(item) - kMiddleC), static_cast<int>(staff));
}

// After the clefs, and the edge rows the frame keeps.
constexpr int kSignatureX = 66;
constexpr int kEdge = 2;

// The order of the operations matters, because cells of neighbouring steps overlap by 8 rows. For
// step -5 the leger lines at -2 and -4 are copied first and the head is combined last; a later
// copy would wipe the head's upper half.
void Apply(Picture& pic, Staff staff, const CellOps& ops) {
    for (const CellOp& op : ops) {
        const GrandStaffCell c = GrandStaffCellOf(staff, op.step);
        pic.blitToRect(op.bitmap, c.x1, c.y1, c.x2, c.y2, op.op);
    }
}
}  // namespace

// Naturals are numbered with middle C at 14. The full ranges, 12 to 28 and 0 to 16, both cover
// steps -4 to 12, two leger lines each way; the others, 16 to 24 and 4 to 12, cover steps 0 to 8.
ItemRange GrandStaffRange(Staff staff, int rangeSetting) {
    const bool full = rangeSetting == 0;
    if (staff == Staff::Treble) return full ? ItemRange{12, 17} : ItemRange{16, 9};
    return full ? ItemRange{0, 17} : ItemRange{4, 9};
}

std::vector<ItemCode> GenerateGrandStaffItems(DrillRandom& random, int rangeSetting, int count) {
    const ItemRange treble = GrandStaffRange(Staff::Treble, rangeSetting);
    const ItemRange bass = GrandStaffRange(Staff::Bass, rangeSetting);
    return GenerateItemsBy(random, count, [&](int r) {
        // One value decides both staff and note, so a second draw here would change the sequence
        // of items. In the full range r = 16383 gives the bass staff and 16383 mod 17 = 12, the A3
        // on its top line.
        const Staff staff = r >= 16383 ? Staff::Bass : Staff::Treble;
        const ItemRange& range = staff == Staff::Bass ? bass : treble;
        const auto v = static_cast<NaturalIndex>(range.first + r % range.candidates);
        return DrawnItem{v, GrandStaffItem(staff, v)};
    });
}

// This gives naturals 12 to 34 on the treble staff and -6 to 16 on the bass, so 12 to 16 can be
// written on both.
ItemRange GrandStaffLimits(Staff staff) {
    // The bottom lines are E4 (16) and G2 (4); the five leger lines reach
    // ten steps beyond the staff's outer lines.
    return staff == Staff::Treble ? ItemRange{16 - 4, 23} : ItemRange{4 - 10, 23};
}

std::vector<DrawnItem> GrandStaffPool(const Settings& s, std::string_view kindName) {
    const DrillContent& c = ContentOf(s, kindName);
    const auto pool = [&](const DrillContent& content) {
        std::vector<DrawnItem> out;
        for (const Staff staff : {Staff::Treble, Staff::Bass}) {
            const bool treble = staff == Staff::Treble;
            const ItemRange fallback = GrandStaffRange(staff, s.Range);
            // Default content follows the Range setting and offers naturals only, without
            // accidentals.
            if (content.isDefault()) {
                for (int i = 0; i < fallback.candidates; ++i)
                    out.push_back(
                        {fallback.first + i, GrandStaffItem(staff, static_cast<NaturalIndex>(fallback.first + i))});
                continue;
            }
            const ItemRange r =
                ContentRange(treble ? content.Lowest : content.BassLowest,
                             treble ? content.Highest : content.BassHighest, fallback, GrandStaffLimits(staff));
            const std::vector<DrawnItem> one = ContentPool(r, content, true, [staff](int natural) {
                return GrandStaffItem(staff, static_cast<NaturalIndex>(NaturalItem(natural)));
            });
            out.insert(out.end(), one.begin(), one.end());
        }
        return out;
    };
    std::vector<DrawnItem> out = pool(c);
    // Chosen notes that neither staff holds choose nothing.
    if (out.empty()) out = pool(WithoutChoice(c));
    return out;
}

void PaintGrandStaff(Picture& picture) { picture.blitAtOffset(kGrandStaff, 8, 8, RasterOp::Copy); }

void ShowOnGrandStaff(Picture& picture, ItemCode item, ItemCode previous, bool showNote) {
    if (previous != kNoItemCode) {
        // Erasing comes before drawing: it copies whole cells, which would cut into a new note a
        // step away.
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
                // Going upwards, each cell covers the upper half of the one before and puts back
                // the line it shares with it. The last tile is cut at x2, and nothing is drawn
                // when x1 equals x2.
                const GrandStaffCell c = GrandStaffCellOf(staff, op.step);
                for (int x = x1; x < x2; x += c.x2 - c.x1)
                    picture.blitToRect(op.bitmap, x, c.y1, std::min(x + c.x2 - c.x1, x2), c.y2, op.op);
            }
}

// Passing the outermost steps lets notes up to the fifth leger line be named by number; the
// default limits would call step 18 just "high above".
std::string DescribeGrandStaffItem(ItemCode item) {
    const Staff staff = StaffOf(item);
    return DescribeStep(GrandStaffStep(staff, ItemNatural(item) - kMiddleC),
                        staff == Staff::Treble ? TONALIS_TEXT("Descriptions", "treble staff")
                                               : TONALIS_TEXT("Descriptions", "bass staff"),
                        kLowestStaffStep, kHighestStaffStep);
}

std::vector<ItemCode> GrandStaffDrill::generateItems(DrillRandom& random, const Settings& s) const {
    // Custom content draws from the pool; default content keeps the rule of one random value for
    // staff and note.
    if (!ContentOf(s, DrillKindName(kind())).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
    return GenerateGrandStaffItems(random, s.Range, s.DrillItemCount);
}

std::vector<DrawnItem> GrandStaffDrill::itemPool(const Settings& s) const {
    return GrandStaffPool(s, DrillKindName(kind()));
}

void GrandStaffDrill::useSettings(const Settings& s) const {
    // Clearing first matters because default content returns early: its notes fit the plain
    // picture, and an earlier custom placement must not linger.
    place_ = {};
    const DrillContent& c = ContentOf(s, DrillKindName(kind()));
    if (c.isDefault()) return;
    const int height = kGrandStaffPictureSize.height;
    int top = kEdge, bottom = height - kEdge;
    for (const DrawnItem& d : itemPool(s)) {
        const Staff staff = StaffOf(d.code);
        const GrandStaffCell cell = GrandStaffCellOf(staff, GrandStaffStep(staff, ItemNatural(d.code) - kMiddleC));
        top = std::min(top, cell.y1);
        bottom = std::max(bottom, cell.y2);
        // An accidental reaches further than its note's cell, from 29 rows above the middle row to
        // 22 below, so it can decide the growth by itself.
        if (ItemWritesAccidental(d.code)) {
            const RowSpan rows = AccidentalRows(kGrandBand, RowOf(d.code));
            top = std::min(top, rows.top);
            bottom = std::max(bottom, rows.bottom);
        }
    }
    // A treble note at step 18 has its cell top at row -32, so 34 rows are added and the cell
    // starts at row 2, just inside the edge. Notes that fit already add nothing.
    place_.top = kEdge - top;
    place_.bottom = bottom - (height - kEdge);
    if (KeyHasAccidentals(c.Key)) {
        place_.key = c.Key;
        place_.width = StaffKeySignatureWidth(kGrandBand, c.Key);
    }
}

void GrandStaffDrill::paintPicture(Picture& to) const {
    ShiftedPicture picture(to, 0, place_.top);
    PaintGrandStaff(picture);
    if (place_.key == kContentNoKey) return;
    // The staves run on by the signature's width.
    DrawGrandStaffLines(picture, kGrandStaffPictureSize.width - 16, kGrandStaffPictureSize.width - 16 + place_.width);
    for (const Staff staff : {Staff::Treble, Staff::Bass})
        DrawStaffKeySignature(picture, kGrandBand, kSignatureX, place_.key,
                              staff == Staff::Treble ? kTrebleClef : kBassClef, RowOfStep, static_cast<int>(staff));
}

// The notes move right by the signature's width and down by the added rows. The previous note is
// erased with the same shift, so the placement must not change between drawing and erasing a note
// on one picture.
void GrandStaffDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    ShiftedPicture picture(pictures.pictureOf(kGrandStaffPicture), place_.width, place_.top);
    ShowOnGrandStaff(picture, item, previous, s.ShowNote != 0);
}

}  // namespace tonalis
