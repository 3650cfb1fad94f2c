#pragma once

// The note-cell rules every staff drawing shares: which cell bitmaps restore
// the staff under a note at step s (counted up from the bottom line, the
// lines at 0, 2 ... 8, two leger lines above and two or more below), which
// draw a note there with its leger lines, and how a sighted student would
// say where it sits. Staves differ only in their cell bitmaps, cell geometry
// and how far below they reach.

#include <span>
#include <string>

#include "drill/Ports.h"

namespace tonalis {

// One staff's cell bitmaps.
struct StaffCellArt {
    int head;         // whole-note head
    int headLeger;    // head with a leger line through it
    int emptyLine;    // a staff line, or a leger line alone
    int emptySpace;   // a space inside the staff, empty
    int aboveTop;     // the space above the top line, empty
    int belowBottom;  // the space below the bottom line, empty
    int blank;        // nothing at all
    // The lowest step its ranges reach, no lower than kLowestStaffStep: a
    // note on the second leger line below, or the guitar's E3 below the third.
    int lowestStep = -4;
};

inline constexpr int kLowestStaffStep = -7;

struct CellOp {
    int bitmap;
    int step;
    RasterOp op;
};

// The cells that change for one step, in this order: at most two above the
// staff, one more than the leger lines below it.
struct CellOps {
    CellOp ops[4];
    int count = 0;
    const CellOp* begin() const { return ops; }
    const CellOp* end() const { return ops + count; }
};

// Restores the cells under a note at step s. Steps beyond two leger lines
// above or below the staff's lowest step never come from the ranges; they
// are treated as the outermost ones.
CellOps EraseStep(int s, const StaffCellArt& art);
// Draws a note at step s with every leger line between it and the staff.
CellOps DrawStep(int s, const StaffCellArt& art);

// "Whole note on line 1 of the " + staff, "... on the first leger line below
// the " + staff, and so on: the place, never the note's name. Beyond the
// second leger line above or below lowestStep: "high above", "far below".
std::string DescribeStep(int s, const std::string& staff, int lowestStep = -4);

// Where a staff writes a note's sharp or flat: a band of columns left of the
// note cells, clear of their leger lines. The accidental bitmaps are made for
// lines 30 pixels apart and scaled to the staff's spacing.
struct AccidentalBand {
    int x1, x2;                     // columns, right edge exclusive
    int lineSpace;                  // pixels from one staff line to the next
    int lineCell;                   // a cell lineSpace high with a line through its middle
    int blank;                      // a cell of nothing
    std::span<const int> lineRows;  // the middle row of every staff line in the picture
};

// The rows the accidental of a note whose line or space is centred on row y
// covers, top inclusive and bottom exclusive.
struct RowSpan {
    int top, bottom;
};
RowSpan AccidentalRows(const AccidentalBand& band, int y);
// The sharp (alter > 0) or flat of a note centred on row y, combined with AND.
void DrawAccidental(Picture& picture, const AccidentalBand& band, int y, int alter);
// The staff under that accidental again.
void EraseAccidental(Picture& picture, const AccidentalBand& band, int y);

}  // namespace tonalis
