// The main window's artwork: background tiles and cursors, probed pixel by
// pixel.

#include "resources/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace tonalis;
using namespace tonalis::art;

namespace {

// qRgb sets the alpha to 255, so a pixel equal to either constant is fully opaque as well as the
// right colour.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The match is exact, so a nearby antialiased shade is not counted. QRect's bottom() and right()
// are the last row and column inside it, hence the inclusive loops: QRect(0, h - 1, w, 1) has top
// and bottom both at h - 1 and visits one row.
int count(const QImage& img, const QRect& area, QRgb c) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) == c ? 1 : 0;
    return n;
}

bool isNeutral(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

}  // namespace

// ---- Background tiles -------------------------------------------------------------

class LogoTiles : public ::testing::TestWithParam<bool> {
protected:
    // The parameter picks the source: true takes DrillBitmap, false calls RenderDrillBitmap with
    // an empty family name. Both parameterised tests below therefore hold for each way of drawing.
    QImage logo(int id, qreal dpr = 1) {
        return GetParam() ? DrillBitmap(id, dpr) : RenderDrillBitmap(id, QString(), dpr);
    }
};

TEST_P(LogoTiles, AreBlackNotesOnGreyAndTheirNegative) {
    const QImage positive = logo(bmp::kLogo);
    const QImage negative = logo(bmp::kLogoNegative);
    ASSERT_EQ(positive.size(), QSize(64, 64));
    ASSERT_EQ(negative.size(), QSize(64, 64));
    EXPECT_EQ(positive.format(), QImage::Format_RGB32);
    EXPECT_EQ(negative.format(), QImage::Format_RGB32);

    int black = 0;
    int ground = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb c = positive.pixel(x, y);
            ASSERT_TRUE(isNeutral(c) && qRed(c) <= 192) << x << "," << y << ": neutral ink on the grey only";
            // Darker than 40 passes for solid ink, which leaves out the lighter greys of
            // antialiased edges; the ground must match exactly.
            black += qRed(c) < 40 ? 1 : 0;
            ground += c == kGrey ? 1 : 0;
            const QRgb n = negative.pixel(x, y);
            ASSERT_EQ(n, qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c))) << x << "," << y;
        }
    EXPECT_GT(black, 100) << "notes in solid black";
    EXPECT_GT(ground, 64 * 64 * 3 / 4) << "mostly ground";
    // Each negative pixel was just checked to be 255 minus its positive, so 63 here also fixes the
    // positive's corner at 192.
    EXPECT_EQ(negative.pixel(0, 0), qRgb(63, 63, 63)) << "a dark grey ground";
}

// Nothing touches the tile's edges, so tiles laid side by side cut nothing
// and meet without a seam; and both motifs are whole, one in each half.
TEST_P(LogoTiles, TileWithoutSeams) {
    for (qreal dpr : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(dpr);
        for (int id : {bmp::kLogo, bmp::kLogoNegative}) {
            SCOPED_TRACE(id);
            const QImage img = logo(id, dpr);
            // The two tiles have different grounds, so the colour is read from the corner, and all
            // four edges must then match it over their whole length.
            const QRgb ground = img.pixel(0, 0);
            const int w = img.width();
            const int h = img.height();
            EXPECT_EQ(count(img, QRect(0, 0, w, 1), ground), w);
            EXPECT_EQ(count(img, QRect(0, h - 1, w, 1), ground), w);
            EXPECT_EQ(count(img, QRect(0, 0, 1, h), ground), h);
            EXPECT_EQ(count(img, QRect(w - 1, 0, 1, h), ground), h);
            // At all three ratios the sides are even, 64, 128 and 96, so a quadrant holds exactly
            // w * h / 4 pixels, 1024 at ratio 1. Fewer ground pixels than that means something is
            // drawn there.
            EXPECT_LT(count(img, QRect(0, 0, w / 2, h / 2), ground), w * h / 4) << "the notes, above left";
            EXPECT_LT(count(img, QRect(w / 2, h / 2, w / 2, h / 2), ground), w * h / 4) << "the clef, below right";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FontAndHandDrawn, LogoTiles, ::testing::Values(true, false),
                         [](const auto& source) { return source.param ? "MusicFont" : "HandDrawn"; });

// ---- Cursors ----------------------------------------------------------------------

TEST(Cursors, HandsPointWithTheTipOfTheIndexFinger) {
    for (int id : {bmp::kCursorKeyHand, bmp::kCursorLinkHand}) {
        SCOPED_TRACE(id);
        const CursorArt art = CursorArtOf(id);
        ASSERT_EQ(art.image.size(), QSize(32, 32));
        EXPECT_EQ(art.image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(art.hotspot, QPoint(12, 0));

        const QImage& img = art.image;
        EXPECT_EQ(img.pixel(art.hotspot), kBlack) << "the hotspot is on the outline of the fingertip";
        EXPECT_EQ(img.pixel(12, 1), kWhite) << "the finger is white inside";
        // A finger: outline, white, outline across it, a few rows down.
        EXPECT_EQ(img.pixel(10, 4), kBlack);
        // With the outline at columns 10 and 14 the finger is five pixels wide on this row. A
        // clear pixel must be zero in its colour channels too, not just in its alpha.
        EXPECT_EQ(img.pixel(9, 4), qRgba(0, 0, 0, 0));
        EXPECT_EQ(img.pixel(14, 4), kBlack);
        EXPECT_EQ(img.pixel(15, 4), qRgba(0, 0, 0, 0));

        // Black outline and white fill only, the rest clear; the hand is
        // mostly white and below the fingertip.
        int white = 0;
        int black = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 0) continue;
                // Both constants are opaque, so a half-transparent edge pixel fails here: the
                // hands have no antialiasing.
                ASSERT_TRUE(c == kBlack || c == kWhite) << x << "," << y;
                (c == kBlack ? black : white) += 1;
            }
        EXPECT_GT(white, black);
        EXPECT_GT(white, 150);
        for (int x = 0; x < 32; ++x) {
            if (x < 11 || x > 13) {
                EXPECT_EQ(qAlpha(img.pixel(x, 0)), 0) << "only the fingertip on the top row, not " << x;
            }
        }
    }
}

TEST(Cursors, RingIsBlackAroundAnOpenCentre) {
    const CursorArt art = CursorArtOf(bmp::kCursorRing);
    ASSERT_EQ(art.image.size(), QSize(32, 32));
    EXPECT_EQ(art.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(art.hotspot, QPoint(15, 15));
    const QImage& img = art.image;
    EXPECT_EQ(qAlpha(img.pixel(15, 15)), 0) << "the centre is open";
    // On the ring at its radius, in every direction; clear inside and out.
    for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        // (15, 15) + (1, 0) * 7 is (22, 15), on the ring; the factors 4 and 11 give (19, 15) and
        // (26, 15), which must be clear.
        const QPoint onRing = art.hotspot + d * 7;
        EXPECT_EQ(img.pixel(onRing), kBlack) << onRing.x() << "," << onRing.y();
        EXPECT_EQ(qAlpha(img.pixel(art.hotspot + d * 4)), 0);
        EXPECT_EQ(qAlpha(img.pixel(art.hotspot + d * 11)), 0);
    }
    // (5, 5) lies about 7.07 from the centre, the same radius as the straight probes; a square
    // outline seven pixels out would leave these points clear.
    for (const QPoint& diag : {QPoint(5, 5), QPoint(-5, 5), QPoint(5, -5), QPoint(-5, -5)})
        EXPECT_EQ(img.pixel(art.hotspot + diag), kBlack) << "round, not square";
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = img.pixel(x, y);
            // Only the colour is fixed, not the alpha: unlike the hands, the ring may have partly
            // transparent edges.
            ASSERT_TRUE(qAlpha(c) == 0 || (qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0)) << x << "," << y;
        }
}

TEST(Cursors, UnknownNumbersGiveNoPicture) {
    for (int id : {0, -1, 128, 129, 131, 168, 170, 174, 176, 213, 215, 100000}) {
        SCOPED_TRACE(id);
        const CursorArt art = CursorArtOf(id);
        EXPECT_TRUE(art.image.isNull());
        EXPECT_EQ(art.hotspot, QPoint(0, 0));
        EXPECT_EQ(DrillCursor(id).shape(), Qt::ArrowCursor);
    }
}

TEST(Cursors, BecomeCursorsWithTheirHotspots) {
    for (int id : {bmp::kCursorLinkHand, bmp::kCursorKeyHand, bmp::kCursorRing}) {
        SCOPED_TRACE(id);
        const QCursor cursor = DrillCursor(id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        // QCursor takes the pixmap's centre when no hotspot is passed, here (16, 16), which
        // differs from both the hands' (12, 0) and the ring's (15, 15), so a lost hotspot shows.
        EXPECT_EQ(cursor.hotSpot(), CursorArtOf(id).hotspot);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    }
}
