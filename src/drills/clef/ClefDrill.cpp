/*
 * Draws a whole note on a five-line staff and swaps it for the next, for seven clefs told apart by
 * their ClefTraits. A position less the clef's bottom line gives a step, and the step gives a cell
 * 30 rows high, 15 rows from its neighbour's. useSettings works out the placement from the content
 * in force, and pictureSize, paintPicture and showItem read it, so it has to run before them.
 * drawItem knows nothing of the placement: showItem hands it a picture already shifted.
 */
#include "drills/clef/ClefDrill.h"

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

// In these rows the in-staff range starts four notes above the full one and holds 9 notes, the
// five lines and four spaces. The full 17 are 4 + 9 + 4, two leger lines' worth on either side.
const ClefTraits kTreble{
    DrillKind::TrebleClef, 131, "Treble Clef", 1009, kGClef, 48, 45, 2, {12, 17}, {16, 9}, 53, 135};
const ClefTraits kBass{DrillKind::BassClef, 132, "Bass Clef", 1010, kFClef, 48, 105, -10, {0, 17}, {4, 9}};
const ClefTraits kAlto{DrillKind::AltoClef, 175, "Alto Clef", 1061, kCClef, 48, 105, -4, {6, 17}, {10, 9}};
const ClefTraits kTenor{DrillKind::TenorClef, 176, "Tenor Clef", 1062, kCClef, 48, 74, -6, {4, 17}, {8, 9}};
// The alto's dialog and picture, its C clef moved a line (30 pixels) for
// each line that middle C moves; two leger lines each way, as the alto's.
const ClefTraits kSoprano{kSopranoClef, 175, "Soprano Clef", 1061, kCClef, 48, 165, 0, {10, 17}, {14, 9}};
// Middle C is position 0, so a bottom line of -2 puts it on step 2, whose middle row is 195. The C
// clef's top-left lies 60 rows higher, at 135.
const ClefTraits kMezzoSoprano{kMezzoSopranoClef, 175,    "Mezzo-Soprano Clef", 1061, kCClef, 48, 135, -2,
                               {8, 17},           {12, 9}};
const ClefTraits kBaritone{kBaritoneClef, 175, "Baritone Clef", 1061, kCClef, 48, 45, -8, {2, 17}, {6, 9}};

const StaffCellArt kClefCells{kNoteHead,       kNoteHeadLeger, kLineCell,        kSpaceLines,      kTopHalfLine,
                              kBottomHalfLine, kBlank,         kLowestStaffStep, kHighestStaffStep};

// Left of the note cells (x 160 on), right of the widest clef (to x 134).
constexpr int kClefLineRows[] = {105, 135, 165, 195, 225};
const AccidentalBand kClefBand{134, 158, 30, kLineCell, kBlank, kClefLineRows};

// The key signature's first accidental: right of the widest clef.
constexpr int kSignatureX = 134;
// The rows a picture keeps clear at its edges, for the frame.
constexpr int kEdge = 2;

// The second parameter is there to fit the callback that DrawStaffKeySignature takes; the row
// depends on the step alone.
int RowOfStep(int step, int) { return StepRow(step); }

// The C clefs beyond alto and tenor would fall to treble here, but useSettings gives them no key,
// so paintPicture does not ask for their index.
int ClefIndex(DrillKind kind) {
    switch (kind) {
        case DrillKind::BassClef: return kBassClef;
        case DrillKind::AltoClef: return kAltoClef;
        case DrillKind::TenorClef: return kTenorClef;
        default: return kTrebleClef;
    }
}

void Put(Picture& pic, int bitmap, int step, RasterOp op) {
    const CellRect c = NoteCell(step);
    pic.blitToRect(bitmap, c.x1, c.y1, c.x2, c.y2, op);
}
}  // namespace

const ClefTraits& TrebleClefTraits() { return kTreble; }
const ClefTraits& BassClefTraits() { return kBass; }
const ClefTraits& AltoClefTraits() { return kAlto; }
const ClefTraits& TenorClefTraits() { return kTenor; }
const ClefTraits& SopranoClefTraits() { return kSoprano; }
const ClefTraits& MezzoSopranoClefTraits() { return kMezzoSoprano; }
const ClefTraits& BaritoneClefTraits() { return kBaritone; }

const ClefTraits* ClefTraitsOf(DrillKind kind) {
    for (const ClefTraits* t : {&kTreble, &kBass, &kAlto, &kTenor, &kSoprano, &kMezzoSoprano, &kBaritone})
        if (t->kind == kind) return t;
    return nullptr;
}

bool ClefDrill::readsInKey() const {
    return t_.kind == DrillKind::TrebleClef || t_.kind == DrillKind::BassClef || t_.kind == DrillKind::AltoClef ||
           t_.kind == DrillKind::TenorClef;
}

// place_ is mutable, so this const call changes what later calls draw. It is cleared first, so
// that default content, which returns early, drops the rows and key of the content before it.
void ClefDrill::useSettings(const Settings& s) const {
    place_ = {};
    const DrillContent& c = ContentOf(s, DrillKindName(kind()));
    if (c.isDefault()) return;
    int top = kEdge, bottom = 330 - kEdge;
    for (const DrawnItem& d : itemPool(s)) {
        const int step = stepOf(positionOf(d.code));
        const CellRect cell = NoteCell(std::clamp(step, kLowestStaffStep, kHighestStaffStep));
        top = std::min(top, cell.y1);
        bottom = std::max(bottom, cell.y2);
        if (ItemWritesAccidental(d.code)) {
            // An accidental can reach beyond its note's cell, so its rows are measured as well.
            const RowSpan rows = AccidentalRows(kClefBand, StepRow(step));
            top = std::min(top, rows.top);
            bottom = std::max(bottom, rows.bottom);
        }
    }
    // The span starts out as rows 2 to 328, so content that fits inside adds nothing. A cell with
    // its top at row -15 adds 2 + 15 = 17 rows above; one that ends at row 360 adds 360 - 328 = 32
    // below.
    place_.top = kEdge - top;
    place_.bottom = bottom - (330 - kEdge);
    if (readsInKey() && KeyHasAccidentals(c.Key)) {
        place_.key = c.Key;
        place_.width = StaffKeySignatureWidth(kClefBand, c.Key);
    }
}

void ClefDrill::paintPicture(Picture& to) const {
    ShiftedPicture picture(to, 0, place_.top);
    picture.blitToRect(kStaff, 32, 15, 288, 315, RasterOp::Copy);
    // A key signature widens the staff by its own width.
    if (place_.width > 0) picture.blitToRect(kStaff, 288, 15, 288 + place_.width, 315, RasterOp::Copy);
    // The clef goes on after the staff: And lets the lines already drawn show through its white
    // parts.
    picture.blitAtOffset(t_.clefBitmap, t_.clefX, t_.clefY, RasterOp::And);
    if (place_.key != kContentNoKey) {
        DrawStaffKeySignature(picture, kClefBand, kSignatureX, place_.key, ClefIndex(kind()), RowOfStep, 0);
    }
}

std::string ClefDrill::describePosition(StaffPosition p) const {
    return DescribeStep(stepOf(p), TONALIS_TEXT("Descriptions", "staff"), kLowestStaffStep, kHighestStaffStep);
}

// The old note goes before the new one is drawn, since cells of neighbouring steps overlap by 15
// rows. With p as kNoItem the call just erases.
void ClefDrill::drawItem(Picture& pic, StaffPosition p, StaffPosition previous, bool erasePrevious) const {
    if (erasePrevious && previous != kNoItem)
        for (const CellOp& op : EraseStep(stepOf(previous), kClefCells)) Put(pic, op.bitmap, op.step, op.op);
    if (p == kNoItem) return;
    for (const CellOp& op : DrawStep(stepOf(p), kClefCells)) Put(pic, op.bitmap, op.step, op.op);
}

void ClefDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    // The notes stand right of a key signature, below any rows added above.
    ShiftedPicture pic(pictures.pictureOf(pictureId()), place_.width, place_.top);
    drawItem(pic, positionOf(item), previous == kNoItemCode ? kNoItem : positionOf(previous), true);
    // The old accidental is wiped before the new one is written, as their rows may overlap. The
    // new note, already drawn, is not touched: the band ends at x 158 and the note cells start at
    // 160.
    if (previous != kNoItemCode && ItemWritesAccidental(previous))
        EraseAccidental(pic, kClefBand, StepRow(stepOf(positionOf(previous))));
    if (item != kNoItemCode && ItemWritesAccidental(item))
        DrawAccidental(pic, kClefBand, StepRow(stepOf(positionOf(item))), ItemAlter(item));
}

void DrawClefAccidental(Picture& picture, int step, int alter) {
    DrawAccidental(picture, kClefBand, StepRow(step), alter);
}

}  // namespace tonalis
