#pragma once

// Resource numbers of the generated bitmaps and cursors.

namespace tonalis::bmp {
inline constexpr int kStaff = 175;
inline constexpr int kGClef = 132;
inline constexpr int kFClef = 133;
inline constexpr int kCClef = 200;
inline constexpr int kNoteHead = 134;       // whole-note head
inline constexpr int kNoteHeadLeger = 135;  // head with a leger line through it
inline constexpr int kSpaceLines = 140;     // halves of the two lines of a space
inline constexpr int kLineCell = 141;       // a staff line, or a leger line alone
inline constexpr int kBlank = 142;
inline constexpr int kTopHalfLine = 152;     // space above the top line
inline constexpr int kBottomHalfLine = 153;  // space below the bottom line
// The grand staff: the picture of both staves and its 32 x 16 note cells,
// which the guitar family's staves share.
inline constexpr int kGrandStaff = 148;          // 280 x 288
inline constexpr int kGrandNoteHead = 143;       // whole-note head
inline constexpr int kGrandNoteHeadLeger = 144;  // head on a leger line at row 8
inline constexpr int kGrandLineCell = 145;       // a line at row 8
inline constexpr int kGrandLineAbove = 146;      // a line at row 0
inline constexpr int kGrandBlank = 147;
inline constexpr int kKeyboard = 139;  // 697 x 128, 29 white keys
inline constexpr int kFlat = 244;      // 24 x 80, the bowl centred on row 55
inline constexpr int kSharp = 245;     // 24 x 80, centred on row 40
// The guitar family: fretboards, fingering charts, their staves and glyphs.
inline constexpr int kGuitarFretboard = 205;    // 672 x 152, six strings
inline constexpr int kBassFretboard = 209;      // 672 x 104, four strings
inline constexpr int kGuitarChart = 137;        // 480 x 255, six strings
inline constexpr int kBassChart = 210;          // 480 x 168, four strings
inline constexpr int kGuitarStaff = 166;        // 280 x 176, treble clef
inline constexpr int kBassGuitarStaff = 211;    // 280 x 176, bass clef
inline constexpr int kFretMarker = 206;         // 16 x 16 red disc
inline constexpr int kFretStringRestore = 207;  // 16 x 16 string line on rows 7-8
inline constexpr int kFretBlankRestore = 208;   // 16 x 16 grey, left of the nut
inline constexpr int kChartCell = 170;          // 32 x 31 dotted outline
inline constexpr int kChartStringCell = 171;    // the same with the string on rows 14-16
inline constexpr int kChartMarker = 149;        // 32 x 31 red ellipse
inline constexpr int kGoIcon = 238;
inline constexpr int kStopIcon = 240;
inline constexpr int kTestModeBanner = 246;
inline constexpr int kLogo = 176;             // 64 x 64 background tile
inline constexpr int kLogoNegative = 174;     // 64 x 64, light on dark
inline constexpr int kCursorLinkHand = 130;   // pointing hand over links
inline constexpr int kCursorKeyHand = 214;    // pointing hand over the keyboard
inline constexpr int kCursorRing = 169;       // ring over the fretboard chart
inline constexpr int kFanfareTestIcon = 243;  // the "!" of the Fanfares page's test buttons
// Key-signature previews of the options sheet, by range index 0 to 6 (one to
// seven accidentals), and the blank one.
inline constexpr int kSharpPreviews[7] = {251, 252, 260, 261, 262, 263, 264};
inline constexpr int kFlatPreviews[7] = {253, 254, 255, 256, 257, 258, 259};
inline constexpr int kBlankPreview = 266;
}  // namespace tonalis::bmp
