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
    // note on the second leger line below, the guitar's E3 below the third,
    // or a custom range's fifth leger line.
    int lowestStep = -4;
    // The highest, no higher than kHighestStaffStep: the second leger line
    // above, or a custom range's fifth.
    int highestStep = 12;
};

inline constexpr int kLowestStaffStep = -10;
inline constexpr int kHighestStaffStep = 18;

struct CellOp {
    int bitmap;
    int step;
    RasterOp op;
};

// The cells that change for one step, in this order: one more than the
// leger lines between the note and the staff.
struct CellOps {
    CellOp ops[6];
    int count = 0;
    const CellOp* begin() const { return ops; }
    const CellOp* end() const { return ops + count; }
};

// Restores the cells under a note at step s. Steps beyond the staff's
// highest or lowest step never come from the ranges; they are treated as
// the outermost ones.
CellOps EraseStep(int s, const StaffCellArt& art);
// Draws a note at step s with every leger line between it and the staff.
CellOps DrawStep(int s, const StaffCellArt& art);

// "Whole note on line 1 of the staff", "... on the first leger line below
// the staff", and so on, in the user's language: the place, never the note's
// name. `staff` is the staff's English name, marked for the catalogue's
// "Descriptions". Above highestStep or below lowestStep: "high above", "far below".
std::string DescribeStep(int s, const std::string& staff, int lowestStep = -4, int highestStep = 12);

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
// The band's x1 is where it goes.
void DrawAccidental(Picture& picture, const AccidentalBand& band, int y, int alter);
// The staff under that accidental again.
void EraseAccidental(Picture& picture, const AccidentalBand& band, int y);

// A key signature (1 seven flats to 15 seven sharps, 8 none) in the band's
// spacing, its first accidental at x, each as the key-signature drill writes
// it under `clef` (0 treble, 1 bass, 2 alto, 3 tenor); rowOf gives the
// middle row of a step (counted up from the bottom line) of `staff`.
void DrawStaffKeySignature(Picture& picture, const AccidentalBand& band, int x, int key, int clef,
                           int (*rowOf)(int step, int staff), int staff);
// The pixels a key signature takes on a staff of that spacing, a little gap
// after it included; 0 for none.
int StaffKeySignatureWidth(const AccidentalBand& band, int key);

}  // namespace tonalis
