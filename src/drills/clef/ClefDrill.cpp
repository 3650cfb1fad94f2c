#include "drills/clef/ClefDrill.h"

#include "drills/StaffDescription.h"
#include "resources/BitmapIds.h"

namespace tonalis {

namespace {
using namespace bmp;

const ClefTraits kTreble{DrillKind::TrebleClef, 131, "Treble Clef", 1009, kGClef, 48, 45, 2,
                         {12, 17}, {16, 9}};
const ClefTraits kBass{DrillKind::BassClef, 132, "Bass Clef", 1010, kFClef, 48, 105, -10,
                       {0, 17}, {4, 9}};
const ClefTraits kAlto{DrillKind::AltoClef, 175, "Alto Clef", 1061, kCClef, 48, 105, -4,
                       {6, 17}, {10, 9}};
const ClefTraits kTenor{DrillKind::TenorClef, 176, "Tenor Clef", 1062, kCClef, 48, 74, -6,
                        {4, 17}, {8, 9}};

void Put(Picture& pic, int bitmap, int step, RasterOp op) {
    const CellRect c = NoteCell(step);
    pic.blitToRect(bitmap, c.x1, c.y1, c.x2, c.y2, op);
}
}  // namespace

const ClefTraits& TrebleClefTraits() { return kTreble; }
const ClefTraits& BassClefTraits() { return kBass; }
const ClefTraits& AltoClefTraits() { return kAlto; }
const ClefTraits& TenorClefTraits() { return kTenor; }

const ClefTraits* ClefTraitsOf(DrillKind kind) {
    for (const ClefTraits* t : {&kTreble, &kBass, &kAlto, &kTenor})
        if (t->kind == kind) return t;
    return nullptr;
}

void ClefDrill::paintPicture(Picture& picture) const {
    picture.blitToRect(kStaff, 32, 15, 288, 315, RasterOp::Copy);
    picture.blitAtOffset(t_.clefBitmap, t_.clefX, t_.clefY, RasterOp::And);
}

std::string ClefDrill::describePosition(StaffPosition p) const { return DescribeStaffStep(stepOf(p)); }

void ClefDrill::drawItem(Picture& pic, StaffPosition p, StaffPosition previous,
                         bool erasePrevious) const {
    constexpr auto Copy = RasterOp::Copy;
    constexpr auto And = RasterOp::And;
    if (erasePrevious && previous != kNoItem) {
        const int s = stepOf(previous);
        if (s >= 12) {
            Put(pic, kBlank, 12, Copy);
            Put(pic, kBlank, 10, Copy);
        } else if (s == 11) {
            Put(pic, kBlank, 11, Copy);
            Put(pic, kBlank, 10, Copy);
        } else if (s == 10) {
            Put(pic, kBlank, 10, Copy);
        } else if (s == 9) {
            Put(pic, kTopHalfLine, 9, Copy);
        } else if (s >= 0) {
            Put(pic, s % 2 ? kSpaceLines : kLineCell, s, Copy);
        } else if (s == -1) {
            Put(pic, kBottomHalfLine, -1, Copy);
        } else if (s == -2) {
            Put(pic, kBlank, -2, Copy);
        } else if (s == -3) {
            Put(pic, kBlank, -3, Copy);
            Put(pic, kBlank, -2, Copy);
        } else {
            Put(pic, kBlank, -4, Copy);
            Put(pic, kBlank, -2, Copy);
        }
    }
    if (p == kNoItem) return;
    const int s = stepOf(p);
    // Steps beyond two leger lines never come from the ranges; they are drawn
    // like the outermost ones so a stray value still shows a note.
    if (s >= 12) {
        Put(pic, kNoteHeadLeger, 12, Copy);
        Put(pic, kLineCell, 10, Copy);
    } else if (s == 11) {
        Put(pic, kLineCell, 10, Copy);
        Put(pic, kNoteHead, 11, And);
    } else if (s == 10) {
        Put(pic, kNoteHeadLeger, 10, And);
    } else if (s >= -1) {
        Put(pic, kNoteHead, s, And);
    } else if (s == -2) {
        Put(pic, kNoteHeadLeger, -2, And);
    } else if (s == -3) {
        Put(pic, kLineCell, -2, Copy);
        Put(pic, kNoteHead, -3, And);
    } else {
        Put(pic, kNoteHeadLeger, -4, Copy);
        Put(pic, kLineCell, -2, Copy);
    }
}

}  // namespace tonalis
