#pragma once

// The note-cell rules every staff drawing shares: which cell bitmaps restore
// the staff under a note at step s (counted up from the bottom line, the
// lines at 0, 2 ... 8, two leger lines either side), which draw a note there
// with its leger lines, and how a sighted student would say where it sits.
// Staves differ only in their cell bitmaps and cell geometry.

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
};

struct CellOp {
    int bitmap;
    int step;
    RasterOp op;
};

// At most two cells change for one step, in this order.
struct CellOps {
    CellOp ops[2];
    int count = 0;
    const CellOp* begin() const { return ops; }
    const CellOp* end() const { return ops + count; }
};

// Restores the cells under a note at step s. Steps beyond two leger lines
// never come from the ranges; they are treated as the outermost ones.
CellOps EraseStep(int s, const StaffCellArt& art);
// Draws a note at step s with every leger line between it and the staff.
CellOps DrawStep(int s, const StaffCellArt& art);

// "Whole note on line 1 of the " + staff, "... on the first leger line below
// the " + staff, and so on: the place, never the note's name.
std::string DescribeStep(int s, const std::string& staff);

}  // namespace tonalis
