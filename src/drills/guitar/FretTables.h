#pragma once

// The fretboard both guitar families read: six strings in standard tuning,
// frets 0 to 12, the first-position fingerings and the pixel geometry of the
// fretboard and the fingering chart. The bass uses strings 3 to 6 of these
// tables and reads their numbers an octave lower.

#include <array>
#include <optional>
#include <span>

#include "drill/DrillTypes.h"

namespace tonalis::fret {

// A string and fret in one number: string * 100 + fret (600: string 6 open).
using FretCode = int;

inline constexpr int kStrings = 6;
inline constexpr int kFrets = 13;  // 0 (open) to 12
// Frets the fingering charts show: open and the first four.
inline constexpr int kChartFrets = 5;
// Frets of the first position: open and the first three.
inline constexpr int kFirstPositionFrets = 4;

constexpr FretCode MakeFretCode(int string, int fret) { return string * 100 + fret; }
constexpr int StringOf(FretCode c) { return c / 100; }
constexpr int FretOf(FretCode c) { return c % 100; }

// Written position of each string (1 at the top) and fret; kNoItem where the
// fret gives a sharp or flat. The bass reads the same numbers counted from
// the C an octave lower.
inline constexpr StaffPosition kNone = kNoItem;
inline constexpr std::array<std::array<StaffPosition, kFrets>, kStrings> kFretPositionTable = {{
    {9, 10, kNone, 11, kNone, 12, kNone, 13, 14, kNone, 15, kNone, 16},
    {6, 7, kNone, 8, kNone, 9, 10, kNone, 11, kNone, 12, kNone, 13},
    {4, kNone, 5, kNone, 6, 7, kNone, 8, kNone, 9, 10, kNone, 11},
    {1, kNone, 2, 3, kNone, 4, kNone, 5, kNone, 6, 7, kNone, 8},
    {-2, kNone, -1, 0, kNone, 1, kNone, 2, 3, kNone, 4, kNone, 5},
    {-5, -4, kNone, -3, kNone, -2, kNone, -1, 0, kNone, 1, kNone, 2},
}};

// The written position of a string and fret, or kNoItem for a sharp or
// flat fret and for any code that is no place on the fretboard.
constexpr StaffPosition FretPosition(FretCode c) {
    const int s = StringOf(c), f = FretOf(c);
    if (c < 0 || s < 1 || s > kStrings || f >= kFrets) return kNone;
    return kFretPositionTable[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(f)];
}

// The open strings of the table above, string 1 first, as MIDI notes: E5
// B4 G4 D4 A3 E3, the guitar written an octave above its sound.
inline constexpr std::array<int, kStrings> kStandardTuning = {76, 71, 67, 62, 57, 52};

// The table position of a MIDI note, kNoItem for a sharp or flat.
constexpr StaffPosition NaturalPosition(int noteNumber) {
    constexpr int kStep[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    const int octave = noteNumber / 12 - 5;
    const int step = kStep[noteNumber % 12];
    return noteNumber < 0 || step < 0 ? kNone : octave * 7 + step;
}

// Every natural note on frets 0 to 12, from string 6 up; the bass's list is
// the first 32 (strings 6 to 3).
inline constexpr std::array<FretCode, 48> kAllNaturals = {
    600, 601, 603, 605, 607, 608, 610, 612, 500, 502, 503, 505, 507, 508, 510, 512,
    400, 402, 403, 405, 407, 409, 410, 412, 300, 302, 304, 305, 307, 309, 310, 312,
    200, 201, 203, 205, 206, 208, 210, 212, 100, 101, 103, 105, 107, 108, 110, 112,
};

// The first position (frets 0 to 3) in the order of the written positions
// -5 to 11; the bass's is the first 11.
inline constexpr std::array<FretCode, 17> kFirstPosition = {
    600, 601, 603, 500, 502, 503, 400, 402, 403, 300, 302, 200, 201, 203, 100, 101, 103,
};
inline constexpr StaffPosition kFirstPositionLow = -5;

// The first-position fingering of written position p (-5 to 11); B4 is
// string 2 open although string 3 fret 4 plays it too.
constexpr std::optional<FretCode> FirstPositionFingering(StaffPosition p) {
    const int i = p - kFirstPositionLow;
    if (i < 0 || i >= static_cast<int>(kFirstPosition.size())) return std::nullopt;
    return kFirstPosition[static_cast<std::size_t>(i)];
}

// Left edge of the 16-pixel marker of each fret on the fretboard control.
inline constexpr std::array<int, kFrets> kFretX = {16, 76, 146, 212, 274, 332, 386, 436, 482, 524, 562, 596, 626};
inline constexpr int kMarkerSize = 16;

struct Rect {
    int x1, y1, x2, y2;  // right and bottom excluded
    constexpr bool contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// The marker of picture string n (1 at the top) and fret f on the fretboard
// control; the string line falls on its rows 7 and 8.
constexpr Rect MarkerRect(int pictureString, int fret) {
    const int x = kFretX[static_cast<std::size_t>(fret)];
    const int y = 24 * (pictureString - 1) + 16;
    return {x, y, x + kMarkerSize, y + kMarkerSize};
}

// The clickable cell of chart row r (picture string r + 1) and column c
// (fret c) on the chart control, 32 x 31, centred on its string.
constexpr Rect AnswerCell(int row, int column) {
    return {16 + 96 * column, 15 + 45 * row, 48 + 96 * column, 46 + 45 * row};
}

}  // namespace tonalis::fret
