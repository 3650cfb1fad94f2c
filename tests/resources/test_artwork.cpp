/*
 * Checks the drill screen's bitmaps pixel by pixel against fixed geometry, with no stored
 * reference pictures. Tests fetch an image through DrillBitmap, which is expected to cache, and
 * call RenderDrillBitmap directly when they must choose the font family or need a fresh drawing to
 * compare with. Small scanners reduce an image to bounds, runs or an enclosure answer, and the
 * tests hold those against row and column numbers. The numbers are logical pixels at ratio 1;
 * HighDensity scales the same numbers by whole ratios, and separate tests cover fractional and
 * unusable ratios.
 */
#include "resources/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/ImageProbes.h"

using namespace tonalis::art;
using namespace tonalis::testing;

namespace {

// The margin of 80 over both other channels rejects black, white and every neutral grey, whose
// channels are equal. Edge pixels blended towards the ground also drop out once their margin falls
// below 80, so counts made with this cover only the strongly coloured part of a letter. No pixel
// can pass both this and isRed.
bool isGreen(QRgb c) { return qGreen(c) >= qRed(c) + 80 && qGreen(c) >= qBlue(c) + 80; }

bool isRed(QRgb c) { return qRed(c) >= qGreen(c) + 80 && qRed(c) >= qBlue(c) + 80; }

// Smallest rectangle holding every ink pixel, with inclusive right() and bottom() as QRect defines
// them.
QRect inkBounds(const QImage& img) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so the first ink
    // found needs no special case. An image without ink returns the null rectangle, whose bottom()
    // is -1.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(img.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// The match is exact, so a single anti-aliased pixel makes it false. The clef tests use it to show
// that no part of a drawing touches the side of its image.
bool columnAll(const QImage& img, int x, QRgb c) {
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y) != c) return false;
    return true;
}

// Runs of ink down column x, as [first, last] row pairs.
std::vector<std::pair<int, int>> inkRunsInColumn(const QImage& img, int x) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < img.height(); ++y) {
        if (!isInk(img.pixel(x, y))) continue;
        // A pixel directly below the last one extends the current run; a gap of even one row
        // starts a new one. Ink on rows 89, 90, 119 and 120 gives {89, 90} and {119, 120}, both
        // ends inclusive.
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

// The same scan along row y, giving [first, last] column pairs from left to right. Callers rely on
// that order when they take the front run as the leftmost.
std::vector<std::pair<int, int>> inkRunsInRow(const QImage& img, int y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        if (!isInk(img.pixel(x, y))) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// Distance from (x, y) to the first ink pixel in direction (dx, dy), if any
// lies within `reach`.
std::optional<int> inkWithin(const QImage& img, int x, int y, int dx, int dy, int reach) {
    // Starting at 1 leaves the pixel at (x, y) itself out of the search, so a hit is at least 1.
    for (int d = 1; d <= reach; ++d) {
        const int px = x + dx * d;
        const int py = y + dy * d;
        // Leaving the image counts as finding no ink, so a shape that is open towards the edge is
        // not taken as closed.
        if (!img.valid(px, py)) return std::nullopt;
        if (isInk(img.pixel(px, py))) return d;
    }
    return std::nullopt;
}

// A grey pixel on `row` closed in by ink left, right, above and below.
bool rowHasEnclosedGrey(const QImage& img, int row, int reach) {
    for (int x = 0; x < img.width(); ++x) {
        // Any pixel that is not ink qualifies as the grey one, including the lighter anti-aliased
        // pixels of an outline.
        if (isInk(img.pixel(x, row))) continue;
        // Only four straight rays are tested, not the whole connected area, so a region with a
        // diagonal opening can still count as enclosed. The reach stops distant, unrelated strokes
        // from closing a gap.
        if (inkWithin(img, x, row, -1, 0, reach) && inkWithin(img, x, row, 1, 0, reach) &&
            inkWithin(img, x, row, 0, -1, reach) && inkWithin(img, x, row, 0, 1, reach))
            return true;
    }
    return false;
}

}  // namespace

// ---- Every bitmap -----------------------------------------------------------

TEST(DrillBitmaps, HaveTheirFixedSizeFormatAndGreyGround) {
    struct Case {
        BitmapId id;
        int width;
        int height;
        bool greyCorners;  // false where lines run along the edge rows
    };
    const Case cases[] = {
        {BitmapId::Staff, 288, 300, true},
        {BitmapId::GClef, 80, 227, true},
        {BitmapId::FClef, 86, 97, true},
        {BitmapId::CClef, 81, 121, true},
        {BitmapId::NoteHead, 64, 30, true},
        {BitmapId::NoteHeadLeger, 64, 30, true},
        {BitmapId::SpaceLines, 64, 30, false},
        {BitmapId::LineCell, 64, 30, true},
        {BitmapId::Blank, 64, 30, true},
        {BitmapId::TopHalfLine, 64, 30, false},
        {BitmapId::BottomHalfLine, 64, 30, false},
        {BitmapId::GoIcon, 32, 32, true},
        {BitmapId::StopIcon, 32, 32, true},
        {BitmapId::TestModeBanner, 116, 15, true},
        {BitmapId::Logo, 64, 64, true},
        {BitmapId::LogoNegative, 64, 64, false},  // dark ground
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const QImage img = DrillBitmap(c.id);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(c.width, c.height));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(DrillBitmapSize(static_cast<int>(c.id)), img.size());
        if (c.greyCorners) {
            // The corners must equal the ground colour exactly, which also catches a glyph or
            // badge that spills into them.
            for (const QPoint& p :
                 {QPoint(0, 0), QPoint(c.width - 1, 0), QPoint(0, c.height - 1), QPoint(c.width - 1, c.height - 1)})
                EXPECT_EQ(img.pixel(p), kGrey) << p.x() << "," << p.y();
        }
    }
}

// Many of the rejected numbers sit right beside valid ones, such as 199 and 201 around 200 or 239
// between 238 and 240, so a range check in place of an exact lookup would fail here. -175 is a
// valid number negated. The cached call, the renderer and the size query must agree on what is
// unknown.
TEST(DrillBitmaps, UnknownNumbersGiveNullImages) {
    // The cursor numbers name cursors, not bitmaps.
    for (int id : {0,   -1,  -175, 127, 129, 130, 131, 136, 138, 151, 167,
                   154, 169, 173,  177, 199, 201, 214, 239, 241, 247, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(DrillBitmap(id).isNull());
        EXPECT_TRUE(RenderDrillBitmap(id, MusicFontFamily()).isNull());
        EXPECT_FALSE(DrillBitmapSize(id).isValid());
    }
}

TEST(DrillBitmaps, AreCachedAndDrawnTheSameEachTime) {
    for (int id : {175, 132, 133, 200, 134, 135, 140, 141, 142, 152, 153, 238, 240, 246, 128, 176, 174}) {
        SCOPED_TRACE(id);
        const QImage first = DrillBitmap(id);
        const QImage again = DrillBitmap(id);
        // Copies of a QImage share their data and cache key, while a separately drawn image gets a
        // new key even when its pixels match. Equal keys therefore prove reuse, and the pixel
        // comparison that follows proves that a fresh drawing gives the same result.
        EXPECT_EQ(first.cacheKey(), again.cacheKey()) << "not served from the cache";
        EXPECT_EQ(first, RenderDrillBitmap(id, MusicFontFamily())) << "drawing is not deterministic";
    }
}

// The glyph bitmaps are AND-combined onto the staff: only neutral greys no
// lighter than the background, or the ground would tint or lighten the lines.
TEST(DrillBitmaps, GlyphInkIsNeutralAndNeverLighterThanTheGround) {
    for (BitmapId id :
         {BitmapId::GClef, BitmapId::FClef, BitmapId::CClef, BitmapId::NoteHead, BitmapId::NoteHeadLeger}) {
        SCOPED_TRACE(static_cast<int>(id));
        // The empty family selects the hand-drawn shapes. Where the music font is missing,
        // MusicFontFamily() is empty too and both passes check the same drawing.
        for (const QString& family : {MusicFontFamily(), QString()}) {
            const QImage img = RenderDrillBitmap(static_cast<int>(id), family);
            int bad = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    // A pixel is bad if its channels differ or exceed 192: (120, 120, 120) passes,
                    // (193, 193, 193) does not. Counting first gives one failure per image instead
                    // of one per pixel.
                    bad += (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c) || qRed(c) > 192) ? 1 : 0;
                }
            EXPECT_EQ(bad, 0) << "family '" << family.toStdString() << "'";
        }
    }
}

// ---- Staff and note cells ---------------------------------------------------

TEST(LineBitmaps, InkExactlyTheirLineRowsAcrossTheFullWidth) {
    struct Case {
        BitmapId id;
        std::set<int> inkRows;
    };
    // Each staff line is two rows thick and lines repeat every 30 rows: 89-90, 119-120 and so on.
    // A space cell holds only the near half of each neighbouring line, on rows 0 and 29, while a
    // line cell has the whole line in its middle, on rows 14 and 15.
    const Case cases[] = {
        {BitmapId::Staff, {89, 90, 119, 120, 149, 150, 179, 180, 209, 210}},
        {BitmapId::SpaceLines, {0, 29}},
        {BitmapId::LineCell, {14, 15}},
        {BitmapId::Blank, {}},
        {BitmapId::TopHalfLine, {29}},
        {BitmapId::BottomHalfLine, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const QImage img = DrillBitmap(c.id);
        for (int y = 0; y < img.height(); ++y) {
            if (c.inkRows.count(y))
                EXPECT_TRUE(rowAll(img, y, kInk)) << "row " << y << " should be solid black";
            else
                EXPECT_TRUE(rowAll(img, y, kGrey)) << "row " << y << " should be plain grey";
        }
    }
}

TEST(NoteHead, IsAnOpenOvalFillingTheSpaceBetweenLines) {
    const QImage head = DrillBitmap(BitmapId::NoteHead);
    // Clear of rows 0 and 29, where the halves of the staff lines go.
    for (int y : {0, 1, 28, 29}) EXPECT_TRUE(rowAll(head, y, kGrey)) << "row " << y;

    const QRect ink = inkBounds(head);
    // Rows 2 to 27 make the head 26 rows tall, so the width checks below allow 37 to 55 columns.
    // The expected centre of 31.5 is the middle of columns 0 to 63.
    EXPECT_EQ(ink.top(), 2);
    EXPECT_EQ(ink.bottom(), 27);
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 31.5, 1.0);
    EXPECT_GT(ink.width(), ink.height() * 1.4) << "a whole note is wider than tall";
    EXPECT_LT(ink.width(), 56) << "leave room between neighbouring notes";

    // Heavy at the sides, open in the middle.
    EXPECT_TRUE(isInk(head.pixel(14, 15)));
    EXPECT_TRUE(isInk(head.pixel(50, 15)));
    EXPECT_EQ(head.pixel(32, 15), kGrey);
    EXPECT_EQ(head.pixel(32, 14), kGrey);
}

TEST(NoteHead, OnLegerLineIsTheHeadOverAFullWidthLineMatchingTheLineCell) {
    const QImage head = DrillBitmap(BitmapId::NoteHead);
    const QImage leger = DrillBitmap(BitmapId::NoteHeadLeger);
    const QImage line = DrillBitmap(BitmapId::LineCell);
    for (int y = 0; y < leger.height(); ++y) {
        for (int x = 0; x < leger.width(); ++x) {
            // The line must replace the head's pixels on these two rows, including its open
            // middle, and leave every other row untouched. ASSERT stops at the first mismatch
            // rather than reporting up to 1920 pixels.
            if (y == 14 || y == 15) {
                ASSERT_EQ(leger.pixel(x, y), kInk) << x << "," << y;
                ASSERT_EQ(line.pixel(x, y), kInk) << x << "," << y;
            } else {
                ASSERT_EQ(leger.pixel(x, y), head.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// ---- Clefs --------------------------------------------------------------------
//
// Clef rows of the staff lines as the drill screen places each clef:
//   G clef: 59-60, 89-90, 119-120, 149-150 (G line), 179-180
//   F clef: -1..0 (top line), 29-30 (F line), 59-60, 89-90
//   C clef: -1..0 (top line), 59-60 (alto centre), 119-120 (bottom line)

class Clefs : public ::testing::TestWithParam<bool> {
protected:
    // Draws the clef in the style chosen by the test parameter: true for the music font, false for
    // the hand-drawn outline. It bypasses DrillBitmap because the caller cannot pick a family
    // there.
    QImage clef(BitmapId id) {
        const bool fromFont = GetParam();
        const QString family = fromFont ? MusicFontFamily() : QString();
        // Passing the empty family on would draw the hand-made clef and report it as a pass for
        // the font. The null image makes the calling test skip instead.
        if (fromFont && family.isEmpty()) return {};
        return RenderDrillBitmap(static_cast<int>(id), family);
    }
};

TEST_P(Clefs, TrebleCurlsRoundTheGLineAndReachesPastTheStaff) {
    const QImage img = clef(BitmapId::GClef);
    if (img.isNull()) GTEST_SKIP() << "music font not installed";

    const QRect ink = inkBounds(img);
    // The 15 rows are half a staff space, so the ink must start at row 43 or higher and, in the
    // next check, end at row 196 or lower in the image.
    EXPECT_LT(ink.top(), 59 - 15) << "should rise well above the top line";
    EXPECT_GT(ink.bottom(), 180 + 15) << "should hang well below the bottom line";
    // The G line covers two rows and a stroke may fill the inside of the curl on one of them, so
    // an enclosed pixel on either row is enough.
    EXPECT_TRUE(rowHasEnclosedGrey(img, 149, 50) || rowHasEnclosedGrey(img, 150, 50))
        << "the curl should encircle the G line";
    EXPECT_FALSE(rowHasEnclosedGrey(img, 185, 50)) << "curl and hook should leave the gap below the bottom line open";

    // Not clipped: a grey frame all round.
    EXPECT_TRUE(rowAll(img, 0, kGrey));
    EXPECT_TRUE(rowAll(img, img.height() - 1, kGrey));
    EXPECT_TRUE(columnAll(img, 0, kGrey));
    EXPECT_TRUE(columnAll(img, img.width() - 1, kGrey));
}

TEST_P(Clefs, BassDotsSitInTheSpacesEitherSideOfTheFLine) {
    const QImage img = clef(BitmapId::FClef);
    if (img.isNull()) GTEST_SKIP() << "music font not installed";

    const QRect ink = inkBounds(img);
    EXPECT_LE(ink.top(), 3) << "should rise to the top line";
    EXPECT_GE(ink.bottom(), 80) << "the tail should sweep down past the third line";

    // The dots are the rightmost ink; a column through them meets exactly two.
    const auto runs = inkRunsInColumn(img, ink.right() - 5);
    // The two entries are indexed straight after this, so the test has to stop here if the column
    // meets any other number of runs.
    ASSERT_EQ(runs.size(), 2u);
    const auto [upperTop, upperBottom] = runs[0];
    const auto [lowerTop, lowerBottom] = runs[1];
    EXPECT_GT(upperTop, 1) << "upper dot touches the top line";
    EXPECT_LT(upperBottom, 29) << "upper dot touches the F line";
    EXPECT_GT(lowerTop, 30) << "lower dot touches the F line";
    EXPECT_LT(lowerBottom, 59) << "lower dot touches the third line";
    // The grey space between the top line and the F line is rows 1 to 28, with its centre at 14.5;
    // the next one is rows 31 to 58, centred on 44.5. The dots may sit up to 2.5 rows off.
    EXPECT_NEAR((upperTop + upperBottom) / 2.0, 14.5, 2.5);
    EXPECT_NEAR((lowerTop + lowerBottom) / 2.0, 44.5, 2.5);

    // The body's round head lies on the F line at the left.
    const auto fLineRuns = inkRunsInRow(img, 30);
    ASSERT_FALSE(fLineRuns.empty());
    EXPECT_LT(fLineRuns.front().first, 15);

    // Row 0 is not checked, because the clef may start right at the top line, which covers that
    // row.
    EXPECT_TRUE(columnAll(img, 0, kGrey));
    EXPECT_TRUE(columnAll(img, img.width() - 1, kGrey));
    EXPECT_TRUE(rowAll(img, img.height() - 1, kGrey));
}

TEST_P(Clefs, AltoSpansTheStaffWithItsCentreOnTheMiddleLine) {
    const QImage img = clef(BitmapId::CClef);
    if (img.isNull()) GTEST_SKIP() << "music font not installed";

    const QRect ink = inkBounds(img);
    EXPECT_LE(ink.top(), 1) << "should reach the top line";
    EXPECT_GE(ink.bottom(), 119) << "should reach the bottom line";

    // The two bars, then the point where the curves meet, against the inner bar.
    const auto runs = inkRunsInRow(img, 30);
    ASSERT_GE(runs.size(), 3u);
    // On row 30 the first two runs are the bars, so runs[1].second is the right edge of the inner
    // one. Three columns further on, the clef must have ink at the centre but be open 15 rows
    // above and below it, at 45 and 75. That tells a pointed join from a third bar.
    const int justRightOfBars = runs[1].second + 3;
    EXPECT_TRUE(isInk(img.pixel(justRightOfBars, 60)) || isInk(img.pixel(justRightOfBars, 59)))
        << "the curves should meet at the centre row";
    EXPECT_FALSE(isInk(img.pixel(justRightOfBars, 45)));
    EXPECT_FALSE(isInk(img.pixel(justRightOfBars, 75)));

    // The drawing balances about row 60 (tenor relies on the same centre).
    double sum = 0;
    // The mean row counts each ink pixel once, whatever its darkness. The image has rows 0 to 120,
    // so 60 is its exact middle, and a clef that is heavier or shifted to one side moves the mean
    // away from it.
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(img.pixel(x, y))) {
                sum += y;
                ++count;
            }
    // Without this an image with no ink would divide zero by zero below.
    ASSERT_GT(count, 0);
    EXPECT_NEAR(sum / count, 60.0, 1.5);

    // Only the side columns are checked, since the clef is meant to reach the top and bottom lines
    // at the image's edges.
    EXPECT_TRUE(columnAll(img, 0, kGrey));
    EXPECT_TRUE(columnAll(img, img.width() - 1, kGrey));
}

// The lambda turns the bool into a readable suffix, so a failure shows which of the two drawings
// broke. The suffixes must differ, as GoogleTest requires unique test names.
INSTANTIATE_TEST_SUITE_P(FontAndHandDrawn, Clefs, ::testing::Values(true, false),
                         [](const auto& source) { return source.param ? "MusicFont" : "HandDrawn"; });

TEST(MusicFont, LoadsFromTheInstalledFile) {
    if (!QFile::exists(QStringLiteral("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf")))
        GTEST_SKIP() << "fonts-noto-core not installed";
    EXPECT_EQ(MusicFontFamily(), QStringLiteral("Noto Music"));
    // A second call must give the same family, so asking again cannot change what later drawings
    // use.
    EXPECT_EQ(MusicFontFamily(), MusicFontFamily());
}

// ---- Icons ----------------------------------------------------------------------

TEST(Icons, CarryTheirWordsInTheirColour) {
    struct Case {
        BitmapId id;
        bool (*colour)(QRgb);
        bool (*other)(QRgb);
        QRect wordArea;  // where letters must be, inside any badge outline
        int minWordPixels;
    };
    const Case cases[] = {
        {BitmapId::GoIcon, isGreen, isRed, QRect(8, 11, 16, 10), 25},
        {BitmapId::StopIcon, isRed, isGreen, QRect(6, 12, 20, 8), 25},
        {BitmapId::TestModeBanner, isRed, isGreen, QRect(4, 3, 108, 9), 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const QImage img = DrillBitmap(c.id);
        // The count is limited to the word area so that a coloured badge outline cannot make up
        // for missing letters. The checks for the other colour and for ink cover the whole image.
        EXPECT_GE(countPixels(img, c.wordArea, c.colour), c.minWordPixels);
        EXPECT_EQ(countPixels(img, img.rect(), c.other), 0);
        EXPECT_EQ(countPixels(img, img.rect(), isInk), 0) << "coloured, not black";
    }

    // The banner's words run across most of it.
    const QImage banner = DrillBitmap(BitmapId::TestModeBanner);
    // Starting from opposite extremes lets the first red pixel set both ends. With no red at all
    // they stay at 116 and -1, and both checks below fail.
    int left = banner.width();
    int right = -1;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (isRed(banner.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_LT(left, 25);
    EXPECT_GT(right, 90);
}

// ---- High-density screens ------------------------------------------------------
//
// At ratio r every bitmap keeps its logical geometry and gains r x r device
// pixels per logical pixel. At whole ratios the lines land exactly on the
// logical rows scaled by r.

namespace {

// The numbers the density tests run through. They match the list in the cache test above except
// for 128, which is not included here.
const int kAllIds[] = {175, 132, 133, 200, 134, 135, 140, 141, 142, 152, 153, 238, 240, 246, 176, 174};

// Logical rows -> the device rows they cover at whole ratio r.
std::set<int> scaledRows(const std::set<int>& logicalRows, int r) {
    std::set<int> rows;
    // Logical row y becomes the r device rows from y * r on: {14, 15} at ratio 3 gives 42 to 47,
    // and {29} at ratio 2 gives 58 and 59.
    for (int y : logicalRows)
        for (int i = 0; i < r; ++i) rows.insert(y * r + i);
    return rows;
}

// Paints `img` onto `canvas` at a logical point, as the drill screen does.
void paintAt(QImage& canvas, QPoint logical, const QImage& img,
             QPainter::CompositionMode mode = QPainter::CompositionMode_Source) {
    // The painter takes the canvas's device pixel ratio into account, so at ratio 2 the point
    // (160, 210) lands on device pixel (320, 420). It is destroyed on return, which ends painting
    // before the caller reads the canvas.
    QPainter p(&canvas);
    p.setCompositionMode(mode);
    p.drawImage(logical, img);
}

}  // namespace

class HighDensity : public ::testing::TestWithParam<int> {
protected:
    // Whole numbers only: scaledRows and the block sampling below depend on each logical pixel
    // being exactly r by r device pixels.
    int r() const { return GetParam(); }
};

TEST_P(HighDensity, BitmapsCoverTheirLogicalSizeInDevicePixels) {
    for (int id : kAllIds) {
        SCOPED_TRACE(id);
        const QImage img = DrillBitmap(id, r());
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img.size(), DrillBitmapSize(id) * r());
        EXPECT_EQ(img.devicePixelRatio(), r());
        // Dividing the device size by the image's own ratio must give back the logical size, or a
        // painter would draw the bitmap too large or too small.
        EXPECT_EQ(img.deviceIndependentSize(), QSizeF(DrillBitmapSize(id)));
    }
}

TEST_P(HighDensity, AreCachedPerRatio) {
    for (int id : kAllIds) {
        SCOPED_TRACE(id);
        const QImage first = DrillBitmap(id, r());
        EXPECT_EQ(first.cacheKey(), DrillBitmap(id, r()).cacheKey()) << "not served from the cache";
        // The ratio has to be part of what the cache looks up. If it were left out, whichever
        // ratio was asked for first would be served for the other as well.
        EXPECT_NE(first.cacheKey(), DrillBitmap(id).cacheKey()) << "ratio 1 served for ratio " << r();
        EXPECT_EQ(first, RenderDrillBitmap(id, MusicFontFamily(), r())) << "drawing is not deterministic";
    }
}

TEST_P(HighDensity, LinesInkExactlyTheirScaledRows) {
    struct Case {
        BitmapId id;
        std::set<int> logicalRows;
    };
    const Case cases[] = {
        {BitmapId::Staff, {89, 90, 119, 120, 149, 150, 179, 180, 209, 210}},
        {BitmapId::SpaceLines, {0, 29}},
        {BitmapId::LineCell, {14, 15}},
        {BitmapId::Blank, {}},
        {BitmapId::TopHalfLine, {29}},
        {BitmapId::BottomHalfLine, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const QImage img = DrillBitmap(c.id, r());
        const std::set<int> rows = scaledRows(c.logicalRows, r());
        for (int y = 0; y < img.height(); ++y) {
            if (rows.count(y))
                EXPECT_TRUE(rowAll(img, y, kInk)) << "device row " << y << " should be solid black";
            else
                EXPECT_TRUE(rowAll(img, y, kGrey)) << "device row " << y << " should be plain grey";
        }
    }

    // The leger line under the head is the same band as the line cell's.
    const QImage leger = DrillBitmap(BitmapId::NoteHeadLeger, r());
    for (int y : scaledRows({14, 15}, r())) EXPECT_TRUE(rowAll(leger, y, kInk)) << "device row " << y;
}

// The drill screen copies note cells over the staff at whole logical offsets;
// their halves of lines must rebuild the staff's lines pixel for pixel.
TEST_P(HighDensity, CellsCopiedOntoTheStaffJoinItsLines) {
    const QPoint staffAt(32, 15);
    const int cellLeft = 160;
    // The canvas is the 288 by 300 staff plus margins: 32 columns on each side, 15 rows above and
    // 30 below.
    QImage canvas(QSize(352, 345) * r(), QImage::Format_RGB32);
    // This must be set before painting, because paintAt relies on it to read its points as logical
    // ones.
    canvas.setDevicePixelRatio(r());
    canvas.fill(Qt::white);
    paintAt(canvas, staffAt, DrillBitmap(BitmapId::Staff, r()));
    // Steps 0-8: bottom line to top line, alternating line and space cells.
    for (int step = 0; step <= 8; ++step) {
        const BitmapId cell = step % 2 ? BitmapId::SpaceLines : BitmapId::LineCell;
        // Cells are 30 rows tall but step by 15, so each overwrites the upper half of the one
        // before. Step 0 lies at y 210 and puts its line on 224 and 225, where the staff has 15 +
        // 209 and 15 + 210. Step 1 lies at 195; its rows 0 and 29 fall on 195 and 224, the near
        // halves of the lines on either side.
        paintAt(canvas, QPoint(cellLeft, (14 - step) * 15), DrillBitmap(cell, r()));
    }

    // Logical column 72 lies on bare staff, left of the cells, which cover 160 to 223. Column 192
    // runs through the middle of the cells.
    const int staffColumn = (staffAt.x() + 40) * r();
    const int cellColumn = (cellLeft + 32) * r();
    const auto staffRuns = inkRunsInColumn(canvas, staffColumn);
    EXPECT_EQ(staffRuns.size(), 5u);
    // Comparing whole run lists catches a line that is one device row too thick, too thin or
    // displaced. The loop after it ties those runs to the known staff rows, so two columns that
    // are wrong in the same way do not pass.
    EXPECT_EQ(inkRunsInColumn(canvas, cellColumn), staffRuns);
    for (int row : kStaffLineRows) EXPECT_TRUE(isInk(canvas.pixel(cellColumn, (staffAt.y() + row) * r())));
}

// Outlines are drawn in logical coordinates and rasterised at the device
// resolution: the same shape in the same place, with finer edges.
TEST_P(HighDensity, GlyphsKeepTheirLogicalShapeAtFinerResolution) {
    for (BitmapId id : {BitmapId::GClef, BitmapId::FClef, BitmapId::CClef, BitmapId::NoteHead}) {
        for (const QString& family : {MusicFontFamily(), QString()}) {
            SCOPED_TRACE(static_cast<int>(id));
            SCOPED_TRACE("family '" + family.toStdString() + "'");
            const QImage base = RenderDrillBitmap(static_cast<int>(id), family);
            const QImage fine = RenderDrillBitmap(static_cast<int>(id), family, r());

            // Where ratio 1 has ink, so does the middle of the matching
            // device block.
            int baseInk = 0;
            int matched = 0;
            for (int y = 0; y < base.height(); ++y)
                for (int x = 0; x < base.width(); ++x)
                    if (isInk(base.pixel(x, y))) {
                        ++baseInk;
                        // Samples the middle of the block: logical (10, 20) is device (31, 61) at
                        // ratio 3, and (21, 41), just past the centre, at ratio 2.
                        matched += isInk(fine.pixel(x * r() + r() / 2, y * r() + r() / 2)) ? 1 : 0;
                    }
            ASSERT_GT(baseInk, 0);
            // A tenth may differ because an edge pixel that counts as ink at ratio 1 is an
            // average, and the one device pixel sampled from its block may fall on the lighter
            // side.
            EXPECT_GE(matched, baseInk * 9 / 10);

            const QRect b = inkBounds(base);
            const QRect f = inkBounds(fine);
            EXPECT_NEAR(f.left(), b.left() * r(), r());
            EXPECT_NEAR(f.top(), b.top() * r(), r());
            // right() is inclusive, so the last device column is one before the next logical
            // pixel: 49 at ratio 2 gives 50 * 2 - 1 = 99, where plain scaling would give 98. The
            // tolerance of r device pixels is one logical pixel.
            EXPECT_NEAR(f.right(), (b.right() + 1) * r() - 1, r());
            EXPECT_NEAR(f.bottom(), (b.bottom() + 1) * r() - 1, r());

            // Not a blown-up copy: many device blocks mix ink and grey.
            int mixedBlocks = 0;
            for (int y = 0; y + r() <= fine.height(); y += r())
                for (int x = 0; x + r() <= fine.width(); x += r()) {
                    // Every block of an enlarged copy would have one colour and the count would be
                    // 0. Comparing with the block's first pixel is enough to find a mix, and the
                    // scan of a block stops at the first difference.
                    const QRgb first = fine.pixel(x, y);
                    bool mixed = false;
                    for (int dy = 0; dy < r() && !mixed; ++dy)
                        for (int dx = 0; dx < r() && !mixed; ++dx) mixed = fine.pixel(x + dx, y + dy) != first;
                    mixedBlocks += mixed ? 1 : 0;
                }
            EXPECT_GT(mixedBlocks, 40);

            // Still only neutral greys, none lighter than the ground.
            int bad = 0;
            for (int y = 0; y < fine.height(); ++y)
                for (int x = 0; x < fine.width(); ++x) {
                    const QRgb c = fine.pixel(x, y);
                    bad += (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c) || qRed(c) > 192) ? 1 : 0;
                }
            EXPECT_EQ(bad, 0);
        }
    }
}

// On a button the icons lie on the face itself, tinted or not: their ground
// is clear and their words keep their colour.
TEST(Icons, OnButtonsHaveAClearGround) {
    for (const qreal ratio : {1.0, 2.0})
        for (const auto& [id, colour] :
             {std::pair{BitmapId::GoIcon, &isGreen}, std::pair{BitmapId::StopIcon, &isRed}}) {
            SCOPED_TRACE(static_cast<int>(id));
            const QImage img = ButtonIcon(id, ratio);
            EXPECT_EQ(img.size(), DrillBitmap(id, ratio).size());
            for (const QPoint& p : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
                EXPECT_EQ(qAlpha(img.pixel(p)), 0);
            // The minimum grows with the area: 25 pixels at ratio 1 and 100 at ratio 2. The
            // predicates read only the colour channels, so transparency is covered by the corner
            // check alone.
            EXPECT_GE(countPixels(img, img.rect(), colour), 25 * ratio * ratio);
        }
}

TEST_P(HighDensity, IconsKeepTheirColours) {
    struct Case {
        BitmapId id;
        bool (*colour)(QRgb);
        bool (*other)(QRgb);
        QRect wordArea;     // logical, as at ratio 1
        int minWordPixels;  // logical pixels' worth
    };
    const Case cases[] = {
        {BitmapId::GoIcon, isGreen, isRed, QRect(8, 11, 16, 10), 25},
        {BitmapId::StopIcon, isRed, isGreen, QRect(6, 12, 20, 8), 25},
        {BitmapId::TestModeBanner, isRed, isGreen, QRect(4, 3, 108, 9), 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const QImage img = DrillBitmap(c.id, r());
        // Scaling the corner and the size keeps the full area: (8, 11) with 16 by 10 becomes (16,
        // 22) with 32 by 20 at ratio 2. Scaling the inclusive bottom-right corner instead would
        // lose a column and a row.
        const QRect area(c.wordArea.topLeft() * r(), c.wordArea.size() * r());
        EXPECT_GE(countPixels(img, area, c.colour), c.minWordPixels * r() * r());
        EXPECT_EQ(countPixels(img, img.rect(), c.other), 0);
        EXPECT_EQ(countPixels(img, img.rect(), isInk), 0) << "coloured, not black";
        // The plain bitmaps keep their grey ground at these ratios, unlike the images from
        // ButtonIcon.
        for (const QPoint& p : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
            EXPECT_EQ(img.pixel(p), kGrey) << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, HighDensity, ::testing::Values(2, 3),
                         [](const auto& ratio) { return "x" + std::to_string(ratio.param); });

// Fractional ratios cannot put every line on whole device rows, but each
// bitmap still covers its logical size and its lines stay solid.
TEST(FractionalDensity, RoundsUpAndKeepsLinesSolid) {
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        for (int id : kAllIds) {
            SCOPED_TRACE(id);
            const QImage img = DrillBitmap(id, ratio);
            ASSERT_FALSE(img.isNull());
            const QSize logical = DrillBitmapSize(id);
            // A 227-row clef at 1.25 needs 283.75 rows and so gets 284; rounding down would cut
            // the drawing. These ratios are quarters, which floating point holds exactly, so ceil
            // cannot be tipped up by a rounding error.
            EXPECT_EQ(img.width(), static_cast<int>(std::ceil(logical.width() * ratio)));
            EXPECT_EQ(img.height(), static_cast<int>(std::ceil(logical.height() * ratio)));
            EXPECT_EQ(img.devicePixelRatio(), ratio);
        }
        struct Case {
            BitmapId id;
            int lines;
        };
        for (const Case& c : {Case{BitmapId::Staff, 5}, Case{BitmapId::SpaceLines, 2}, Case{BitmapId::LineCell, 1},
                              Case{BitmapId::TopHalfLine, 1}, Case{BitmapId::BottomHalfLine, 1}}) {
            SCOPED_TRACE(static_cast<int>(c.id));
            const QImage img = DrillBitmap(c.id, ratio);
            int inkRows = 0;
            for (int y = 0; y < img.height(); ++y) {
                const bool ink = rowAll(img, y, kInk);
                // Each row must be entirely line or entirely ground, so a line that falls between
                // device rows has to snap to whole rows rather than blur into a dark grey.
                EXPECT_TRUE(ink || rowAll(img, y, kGrey)) << "device row " << y << " is neither line nor ground";
                inkRows += ink ? 1 : 0;
            }
            // Column 0 can stand for the whole width because the loop above has checked that every
            // row is uniform. The run count shows that no line has vanished or merged with its
            // neighbour.
            EXPECT_EQ(inkRunsInColumn(img, 0).size(), static_cast<size_t>(c.lines));
            // The cast gives 1 for all three ratios, so this asks for at least one solid row per
            // line, five for the staff.
            EXPECT_GE(inkRows, c.lines * static_cast<int>(ratio));
        }
    }
}

// Below 1 as well: a painter would crop the drawing rather than shrink it.
TEST(DrillBitmaps, UnusableRatiosDrawAtRatioOne) {
    // NaN is false in every ordered comparison, so a guard written only as ratio < 1 would let it
    // through. Infinity passes such a guard too and needs its own test.
    for (qreal ratio : {0.0, -2.0, 0.5, 0.75, std::nan(""), std::numeric_limits<qreal>::infinity()}) {
        SCOPED_TRACE(ratio);
        const QImage img = DrillBitmap(BitmapId::Staff, ratio);
        EXPECT_EQ(img.size(), DrillBitmapSize(static_cast<int>(BitmapId::Staff)));
        EXPECT_EQ(img.devicePixelRatio(), 1.0);
        // The renderer is called directly as well, so the fallback has to hold there and not only
        // on the cached path.
        EXPECT_EQ(RenderDrillBitmap(static_cast<int>(BitmapId::Staff), {}, ratio).size(), img.size());
        // Size alone would not show a clef drawn at a smaller scale or cut off inside a full-sized
        // image, so the pixels are compared too.
        EXPECT_EQ(DrillBitmap(BitmapId::GClef, ratio), DrillBitmap(BitmapId::GClef)) << "the whole clef, uncropped";
    }
}
