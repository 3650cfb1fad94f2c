// The guitar family's bitmaps probed where the drills place markers and
// cells on them: the rows and columns below bind, the rest is looks.

#include <gtest/gtest.h>

#include "resources/artwork/Artwork.h"

namespace tonalis::art {
namespace {

// The tests compare whole QRgb values, and qRgb sets alpha to 255, so a pixel must match exactly;
// a near shade fails.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kFret = qRgb(128, 128, 128);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

// True when the rectangle holds colour c throughout. x2 and y2 are exclusive, so rows 15 to 17
// mean 15 and 16, and an empty rectangle passes. Keep it inside the image, since QImage::pixel has
// no defined result outside.
bool All(const QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (img.pixel(x, y) != c) return false;
    return true;
}

TEST(GuitarArt, SizesOfEveryBitmap) {
    const std::pair<int, QSize> sizes[] = {
        {205, {672, 152}}, {209, {672, 104}}, {137, {480, 255}}, {210, {480, 168}}, {166, {280, 176}},
        {211, {280, 176}}, {206, {16, 16}},   {207, {16, 16}},   {208, {16, 16}},   {170, {32, 31}},
        {171, {32, 31}},   {149, {32, 31}},   {143, {32, 16}},   {144, {32, 16}},   {145, {32, 16}},
        {146, {32, 16}},   {147, {32, 16}},
    };
    // The size lookup and the drawn image are checked against the same row, so the two cannot
    // drift apart.
    for (const auto& [id, size] : sizes) {
        EXPECT_EQ(DrillBitmapSize(id), size) << id;
        EXPECT_EQ(DrillBitmap(id).size(), size) << id;
    }
}

TEST(GuitarArt, FretboardsStringsNutWiresAndDots) {
    struct Board {
        // nutBottom and wireBottom are the last rows still inked, not the first clear ones.
        int id, strings, nutBottom, wireBottom;
        std::vector<QRect> dots;
    } boards[] = {
        {205,
         6,
         139,
         138,
         {{208, 72, 8, 8}, {328, 72, 8, 8}, {432, 72, 8, 8}, {520, 72, 8, 8}, {622, 48, 8, 8}, {622, 96, 8, 8}}},
        {209,
         4,
         91,
         90,
         {{208, 48, 8, 8}, {328, 48, 8, 8}, {432, 48, 8, 8}, {520, 48, 8, 8}, {622, 24, 8, 8}, {622, 72, 8, 8}}},
    };
    // Left column of each fret wire. A wire is two columns wide, so x and x + 1 are grey and x + 2
    // is not.
    const int wires[] = {111, 179, 243, 303, 359, 411, 459, 503, 543, 579, 611, 639};
    for (const Board& b : boards) {
        SCOPED_TRACE(b.id);
        const QImage img = DrillBitmap(b.id);
        for (int s = 0; s < b.strings; ++s) {
            // Strings are two rows thick and 24 apart: the sixth (s = 5) covers rows 135 and 136.
            // The run must be black without a gap, so strings lie over the nut and the wires.
            const int row = 15 + 24 * s;
            EXPECT_TRUE(All(img, 32, row, 640, row + 2, kBlack)) << s;
            EXPECT_TRUE(All(img, 0, row, 32, row + 2, qRgb(192, 192, 192))) << "nothing left of the nut";
        }
        EXPECT_TRUE(All(img, 32, 12, 40, b.nutBottom + 1, kBlack));
        // The row after the nut must differ, which fixes its end exactly and not just its least
        // length.
        EXPECT_NE(img.pixel(35, b.nutBottom + 1), kBlack);
        for (int x : wires) {
            EXPECT_EQ(img.pixel(x, 13), kFret) << x;
            EXPECT_EQ(img.pixel(x + 1, b.wireBottom), kFret) << x;
            EXPECT_NE(img.pixel(x + 2, 30), kFret) << x;
        }
        // QRect::right() is left + width - 1, so 1 is added for the exclusive bound: a dot at 208,
        // 8 wide, gives 215 and then 216.
        for (const QRect& d : b.dots) EXPECT_TRUE(All(img, d.left(), d.top(), d.right() + 1, d.bottom() + 1, kWhite));
    }
}

TEST(GuitarArt, ChartsAndTheirCells) {
    for (auto [id, strings, nutBottom] : {std::tuple(137, 6, 245), std::tuple(210, 4, 155)}) {
        SCOPED_TRACE(id);
        const QImage img = DrillBitmap(id);
        // Chart strings are three rows thick and 45 apart, so the sixth covers rows 239 to 241 and
        // the nut runs four rows past it, to 245.
        for (int s = 0; s < strings; ++s) EXPECT_TRUE(All(img, 40, 14 + 45 * s, 440, 17 + 45 * s, kBlack)) << s;
        EXPECT_TRUE(All(img, 40, 10, 48, nutBottom + 1, kBlack));
        // Fret bars are four columns wide and 96 apart, probed at rows 20 to 27, clear of the
        // first string (14 to 16) and the second (from 59).
        for (int x : {142, 238, 334, 430}) EXPECT_TRUE(All(img, x, 20, x + 4, 28, kFret)) << x;
    }
    const QImage open = DrillBitmap(170);
    const QImage stopped = DrillBitmap(171);
    EXPECT_EQ(open.pixel(0, 0), kFret);
    EXPECT_EQ(open.pixel(1, 0), qRgb(192, 192, 192)) << "dotted";
    EXPECT_TRUE(All(open, 1, 1, 31, 30, qRgb(192, 192, 192)));
    // Rows 14 to 16 are those of the chart's first string when the cell's top is at row 0; moving
    // both by 45 a string keeps them in line.
    EXPECT_TRUE(All(stopped, 0, 14, 32, 17, kBlack)) << "the chart's string rows";
    EXPECT_EQ(DrillBitmap(149).pixel(16, 15), kRed);
}

TEST(GuitarArt, MarkerGlyphsMatchTheFretboardRows) {
    EXPECT_EQ(DrillBitmap(206).pixel(8, 8), kRed);
    EXPECT_EQ(DrillBitmap(206).pixel(0, 0), qRgb(192, 192, 192));
    const QImage string = DrillBitmap(207);
    EXPECT_TRUE(All(string, 0, 7, 16, 9, kBlack));
    EXPECT_TRUE(All(string, 0, 0, 16, 7, qRgb(192, 192, 192)));
    EXPECT_TRUE(All(string, 0, 9, 16, 16, qRgb(192, 192, 192)));
    EXPECT_TRUE(All(DrillBitmap(208), 0, 0, 16, 16, qRgb(192, 192, 192)));
    // A marker's box at fret 5 of string 2 (picture x 324, row 32) cut from
    // the fretboard is glyph 207.
    EXPECT_EQ(DrillBitmap(205).copy(324, 32, 16, 16), string);
}

TEST(GuitarArt, SmallStavesLinesAndCells) {
    for (int id : {166, 211}) {
        const QImage img = DrillBitmap(id);
        for (int row : {32, 48, 64, 80, 96}) EXPECT_TRUE(All(img, 8, row, 272, row + 1, kBlack)) << id << " " << row;
        // Starts at row 97, right under the last line at 96, and at column 120, so nothing is
        // asserted about the columns further left.
        EXPECT_TRUE(All(img, 120, 97, 272, 176, qRgb(192, 192, 192))) << "clear below the staff";
    }
    // The grand staff's cells, which these staves borrow, are probed with
    // it; here only what a note below the staff relies on: the leger line
    // shows beside the head.
    EXPECT_TRUE(All(DrillBitmap(144), 0, 8, 4, 9, kBlack)) << "the leger line beside the head";
}

}  // namespace
}  // namespace tonalis::art
