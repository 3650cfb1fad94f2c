#include "drills/clef/ClefDrill.h"

#include "drills/clef/StaffCells.h"
#include "resources/BitmapIds.h"

namespace tonalis {

namespace {
using namespace bmp;

const ClefTraits kTreble{
    DrillKind::TrebleClef, 131, "Treble Clef", 1009, kGClef, 48, 45, 2, {12, 17}, {16, 9}, 53, 135};
const ClefTraits kBass{DrillKind::BassClef, 132, "Bass Clef", 1010, kFClef, 48, 105, -10, {0, 17}, {4, 9}};
const ClefTraits kAlto{DrillKind::AltoClef, 175, "Alto Clef", 1061, kCClef, 48, 105, -4, {6, 17}, {10, 9}};
const ClefTraits kTenor{DrillKind::TenorClef, 176, "Tenor Clef", 1062, kCClef, 48, 74, -6, {4, 17}, {8, 9}};
// The alto's dialog and picture, its C clef moved a line (30 pixels) for
// each line that middle C moves; two leger lines each way, as the alto's.
const ClefTraits kSoprano{kSopranoClef, 175, "Soprano Clef", 1061, kCClef, 48, 165, 0, {10, 17}, {14, 9}};
const ClefTraits kMezzoSoprano{kMezzoSopranoClef, 175,    "Mezzo-Soprano Clef", 1061, kCClef, 48, 135, -2,
                               {8, 17},           {12, 9}};
const ClefTraits kBaritone{kBaritoneClef, 175, "Baritone Clef", 1061, kCClef, 48, 45, -8, {2, 17}, {6, 9}};

const StaffCellArt kClefCells{kNoteHead, kNoteHeadLeger, kLineCell, kSpaceLines, kTopHalfLine, kBottomHalfLine, kBlank};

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

void ClefDrill::paintPicture(Picture& picture) const {
    picture.blitToRect(kStaff, 32, 15, 288, 315, RasterOp::Copy);
    picture.blitAtOffset(t_.clefBitmap, t_.clefX, t_.clefY, RasterOp::And);
}

std::string ClefDrill::describePosition(StaffPosition p) const { return DescribeStep(stepOf(p), "staff"); }

void ClefDrill::drawItem(Picture& pic, StaffPosition p, StaffPosition previous, bool erasePrevious) const {
    if (erasePrevious && previous != kNoItem)
        for (const CellOp& op : EraseStep(stepOf(previous), kClefCells)) Put(pic, op.bitmap, op.step, op.op);
    if (p == kNoItem) return;
    for (const CellOp& op : DrawStep(stepOf(p), kClefCells)) Put(pic, op.bitmap, op.step, op.op);
}

}  // namespace tonalis
