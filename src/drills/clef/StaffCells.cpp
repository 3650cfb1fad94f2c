#include "drills/clef/StaffCells.h"

namespace tonalis {

namespace {
constexpr auto Copy = RasterOp::Copy;
constexpr auto And = RasterOp::And;

CellOps One(int bitmap, int step, RasterOp op) { return {{{bitmap, step, op}, {}}, 1}; }
CellOps Two(CellOp a, CellOp b) { return {{a, b}, 2}; }
}  // namespace

CellOps EraseStep(int s, const StaffCellArt& a) {
    if (s >= 12) return Two({a.blank, 12, Copy}, {a.blank, 10, Copy});
    if (s == 11) return Two({a.blank, 11, Copy}, {a.blank, 10, Copy});
    if (s == 10) return One(a.blank, 10, Copy);
    if (s == 9) return One(a.aboveTop, 9, Copy);
    if (s >= 0) return One(s % 2 ? a.emptySpace : a.emptyLine, s, Copy);
    if (s == -1) return One(a.belowBottom, -1, Copy);
    if (s == -2) return One(a.blank, -2, Copy);
    if (s == -3) return Two({a.blank, -3, Copy}, {a.blank, -2, Copy});
    return Two({a.blank, -4, Copy}, {a.blank, -2, Copy});
}

CellOps DrawStep(int s, const StaffCellArt& a) {
    if (s >= 12) return Two({a.headLeger, 12, Copy}, {a.emptyLine, 10, Copy});
    if (s == 11) return Two({a.emptyLine, 10, Copy}, {a.head, 11, And});
    if (s == 10) return One(a.headLeger, 10, And);
    if (s >= -1) return One(a.head, s, And);
    if (s == -2) return One(a.headLeger, -2, And);
    if (s == -3) return Two({a.emptyLine, -2, Copy}, {a.head, -3, And});
    return Two({a.headLeger, -4, Copy}, {a.emptyLine, -2, Copy});
}

std::string DescribeStep(int s, const std::string& staff) {
    const std::string note = "Whole note ";
    if (s >= 0 && s <= 8) {
        if (s % 2 == 0) return note + "on line " + std::to_string(s / 2 + 1) + " of the " + staff;
        return note + "in space " + std::to_string((s + 1) / 2) + " of the " + staff;
    }
    switch (s) {
        case 9: return note + "in the space above the " + staff;
        case 10: return note + "on the first leger line above the " + staff;
        case 11: return note + "above the first leger line above the " + staff;
        case 12: return note + "on the second leger line above the " + staff;
        case -1: return note + "in the space below the " + staff;
        case -2: return note + "on the first leger line below the " + staff;
        case -3: return note + "below the first leger line below the " + staff;
        case -4: return note + "on the second leger line below the " + staff;
        default: return note + (s > 0 ? "high above the " : "far below the ") + staff;
    }
}

}  // namespace tonalis
