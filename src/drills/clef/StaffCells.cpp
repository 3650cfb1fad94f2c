#include "drills/clef/StaffCells.h"

#include <algorithm>
#include <cstdlib>

#include "drills/keysignature/KeySignatureDrill.h"
#include "resources/BitmapIds.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
constexpr auto Copy = RasterOp::Copy;
constexpr auto And = RasterOp::And;

CellOps One(int bitmap, int step, RasterOp op) { return {{{bitmap, step, op}}, 1}; }

void Add(CellOps& ops, CellOp op) { ops.ops[ops.count++] = op; }

int Lowest(int lowestStep) { return std::clamp(lowestStep, kLowestStaffStep, -2); }
int Highest(int highestStep) { return std::clamp(highestStep, 12, kHighestStaffStep); }

const char* Ordinal(int n) {
    //: As in "the first leger line above the staff".
    constexpr const char* kOrdinals[] = {TONALIS_TEXT("Descriptions", "first"), TONALIS_TEXT("Descriptions", "second"),
                                         TONALIS_TEXT("Descriptions", "third"), TONALIS_TEXT("Descriptions", "fourth"),
                                         TONALIS_TEXT("Descriptions", "fifth")};
    return n >= 1 && n <= 5 ? kOrdinals[n - 1] : nullptr;
}

std::string Say(const char* format, std::initializer_list<std::string_view> values) {
    return FillArgs(Tr("Descriptions", format), values);
}
}  // namespace

CellOps EraseStep(int s, const StaffCellArt& a) {
    if (s >= 11) {
        // Above: the note's cell, then every leger line between it and the staff.
        s = std::min(s, Highest(a.highestStep));
        CellOps ops = One(a.blank, s, Copy);
        for (int leger = 10; leger < s; leger += 2) Add(ops, {a.blank, leger, Copy});
        return ops;
    }
    if (s == 10) return One(a.blank, 10, Copy);
    if (s == 9) return One(a.aboveTop, 9, Copy);
    if (s >= 0) return One(s % 2 ? a.emptySpace : a.emptyLine, s, Copy);
    if (s == -1) return One(a.belowBottom, -1, Copy);
    // Below: the note's cell, then every leger line between it and the staff.
    s = std::max(s, Lowest(a.lowestStep));
    CellOps ops = One(a.blank, s, Copy);
    for (int leger = -2; leger > s; leger -= 2) Add(ops, {a.blank, leger, Copy});
    return ops;
}

CellOps DrawStep(int s, const StaffCellArt& a) {
    if (s >= 11) {
        // Above, as below: a note on a leger line brings its own, copied
        // first, then the leger lines between it and the staff.
        s = std::min(s, Highest(a.highestStep));
        const bool onLine = s % 2 == 0;
        CellOps ops;
        if (onLine) Add(ops, {a.headLeger, s, Copy});
        for (int leger = 10; leger < s; leger += 2) Add(ops, {a.emptyLine, leger, Copy});
        if (!onLine) Add(ops, {a.head, s, And});
        return ops;
    }
    if (s == 10) return One(a.headLeger, 10, And);
    if (s >= -1) return One(a.head, s, And);
    if (s == -2) return One(a.headLeger, -2, And);
    // Further below, the leger lines between the staff and the note; a note
    // on a leger line brings its own, copied first.
    s = std::max(s, Lowest(a.lowestStep));
    const bool onLine = s % 2 == 0;
    CellOps ops;
    if (onLine) Add(ops, {a.headLeger, s, Copy});
    for (int leger = -2; leger > s; leger -= 2) Add(ops, {a.emptyLine, leger, Copy});
    if (!onLine) Add(ops, {a.head, s, And});
    return ops;
}

// Whole sentences in the user's language, the staff's name (marked for the
// catalogue where it is given) and the numbers put in.
std::string DescribeStep(int s, const std::string& staff, int lowestStep, int highestStep) {
    const std::string name = Tr("Descriptions", staff);
    if (s >= 0 && s <= 8) {
        if (s % 2 == 0)
            return Say(TONALIS_TEXT("Descriptions", "Whole note on line %1 of the %2"),
                       {std::to_string(s / 2 + 1), name});
        return Say(TONALIS_TEXT("Descriptions", "Whole note in space %1 of the %2"),
                   {std::to_string((s + 1) / 2), name});
    }
    if (s == 9) return Say(TONALIS_TEXT("Descriptions", "Whole note in the space above the %1"), {name});
    if (s == -1) return Say(TONALIS_TEXT("Descriptions", "Whole note in the space below the %1"), {name});
    // Leger lines: above the staff at steps 10 and 12; below at -2, -4 ...
    const bool above = s > 8;
    const int beyond = above ? s - 8 : -s;
    const char* ordinal = Ordinal(beyond / 2);
    if (!ordinal || (above ? s > Highest(highestStep) : s < Lowest(lowestStep)))
        return Say(above ? TONALIS_TEXT("Descriptions", "Whole note high above the %1")
                         : TONALIS_TEXT("Descriptions", "Whole note far below the %1"),
                   {name});
    const std::string nth = Tr("Descriptions", ordinal);
    if (beyond % 2 == 0)
        return Say(above ? TONALIS_TEXT("Descriptions", "Whole note on the %1 leger line above the %2")
                         : TONALIS_TEXT("Descriptions", "Whole note on the %1 leger line below the %2"),
                   {nth, name});
    return Say(above ? TONALIS_TEXT("Descriptions", "Whole note above the %1 leger line above the %2")
                     : TONALIS_TEXT("Descriptions", "Whole note below the %1 leger line below the %2"),
               {nth, name});
}

namespace {
// The accidental bitmaps at their own spacing of 30: 24 x 80, the sharp
// centred on its row 40, the flat's bowl on its row 55.
constexpr int kArtSpace = 30;
constexpr int kArtWidth = 24;
constexpr int kArtHeight = 80;
constexpr int kSharpMiddle = 40;
constexpr int kFlatMiddle = 55;

int Scaled(const AccidentalBand& b, int v) { return (v * b.lineSpace + kArtSpace / 2) / kArtSpace; }
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

RowSpan AccidentalRows(const AccidentalBand& b, int y) {
    // The union of where a sharp and a flat would lie.
    return {y - Scaled(b, kFlatMiddle), y - Scaled(b, kSharpMiddle) + Scaled(b, kArtHeight)};
}

void DrawAccidental(Picture& pic, const AccidentalBand& b, int y, int alter) {
    if (alter == 0) return;
    const int bitmap = alter > 0 ? bmp::kSharp : bmp::kFlat;
    const int top = y - Scaled(b, alter > 0 ? kSharpMiddle : kFlatMiddle);
    if (b.lineSpace == kArtSpace) {
        pic.blitAtOffset(bitmap, b.x1, top, RasterOp::And);
        return;
    }
    const int width = std::min(Scaled(b, kArtWidth), b.x2 - b.x1);
    pic.stretchToRect(bitmap, b.x1, top, b.x1 + width, top + Scaled(b, kArtHeight), RasterOp::And);
}

void EraseAccidental(Picture& pic, const AccidentalBand& b, int y) {
    if (b.lineRows.empty()) return;
    const RowSpan rows = AccidentalRows(b, y);
    // Tiles a line space high whose middles fall on the staff lines' rows.
    const int half = b.lineSpace / 2;
    const int origin = b.lineRows.front() - half;
    for (int top = origin + b.lineSpace * FloorDiv(rows.top - origin, b.lineSpace); top < rows.bottom;
         top += b.lineSpace) {
        const bool line = std::find(b.lineRows.begin(), b.lineRows.end(), top + half) != b.lineRows.end();
        if (line)
            pic.blitToRect(b.lineCell, b.x1, top, b.x2, top + b.lineSpace, RasterOp::Copy);
        else
            pic.blitToRect(b.blank, b.x1, std::max(top, rows.top), b.x2, std::min(top + b.lineSpace, rows.bottom),
                           RasterOp::Copy);
    }
}

namespace {
int KeyCount(int key) { return key >= 1 && key <= 15 ? std::abs(key - 8) : 0; }
int Advance(const AccidentalBand& b) { return Scaled(b, kArtWidth); }
}  // namespace

int StaffKeySignatureWidth(const AccidentalBand& b, int key) {
    const int n = KeyCount(key);
    return n == 0 ? 0 : n * Advance(b) + Scaled(b, 8);
}

void DrawStaffKeySignature(Picture& pic, const AccidentalBand& b, int x, int key, int clef, int (*rowOf)(int, int),
                           int staff) {
    const int n = KeyCount(key);
    const bool sharps = key > 8;
    AccidentalBand at = b;
    for (int k = 0; k < n; ++k) {
        at.x1 = x + k * Advance(b);
        at.x2 = at.x1 + Advance(b);
        // The drill's tables count down from above the top line.
        const int position = sharps ? SharpPositions[UsableClef(clef)][k] : FlatPositions[UsableClef(clef)][k];
        DrawAccidental(pic, at, rowOf(10 - position, staff), sharps ? 1 : -1);
    }
}

}  // namespace tonalis
