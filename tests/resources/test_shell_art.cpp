// The main window's artwork: toolbar strip and buttons, background tiles and
// cursors, probed pixel by pixel.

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

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

const QSize kButton(32, 30);

// The tile of button `i` cut from the strip at ratio 1.
QImage tile(const QImage& strip, int i) {
    return strip.copy(i * kButton.width(), 0, kButton.width(), kButton.height());
}

int count(const QImage& img, const QRect& area, QRgb c) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) == c ? 1 : 0;
    return n;
}

int count(const QImage& img, QRgb c) { return count(img, img.rect(), c); }

// Rows of `img` whose pixels in columns [left, right] are all `c`.
std::vector<int> solidRows(const QImage& img, int left, int right, QRgb c) {
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y) {
        bool all = true;
        for (int x = left; x <= right && all; ++x) all = img.pixel(x, y) == c;
        if (all) rows.push_back(y);
    }
    return rows;
}

// Mean row of the black pixels in columns [left, right] that are not on a
// solid staff line.
double meanInkRow(const QImage& img, int left, int right, const std::vector<int>& lines) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        if (std::find(lines.begin(), lines.end(), y) != lines.end()) continue;
        for (int x = left; x <= right; ++x)
            if (img.pixel(x, y) == kBlack) {
                sum += y;
                ++n;
            }
    }
    return n ? sum / n : -1;
}

bool onlyVgaColours(const QImage& img, std::string* stray) {
    const std::set<QRgb> palette(kVgaColours.begin(), kVgaColours.end());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!palette.count(img.pixel(x, y) | 0xff000000u)) {
                *stray = std::to_string(x) + "," + std::to_string(y) + " = #" +
                         QString::number(img.pixel(x, y) & 0xffffff, 16).toStdString();
                return false;
            }
    return true;
}

bool isNeutral(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

}  // namespace

// ---- Toolbar strip ----------------------------------------------------------------

// The strip with the music font and with the hand-drawn clefs used without it.
class ToolbarStrip : public ::testing::TestWithParam<bool> {
protected:
    QImage strip(qreal dpr = 1) {
        return GetParam() ? DrillBitmap(BitmapId::Toolbar, dpr) : RenderDrillBitmap(bmp::kToolbar, QString(), dpr);
    }
};

TEST_P(ToolbarStrip, IsEighteenButtonsInTheSixteenVgaColoursOnly) {
    for (qreal dpr : {1.0, 2.0, 1.5, 1.25}) {
        SCOPED_TRACE(dpr);
        const QImage img = strip(dpr);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img.size(), QSize(static_cast<int>(std::ceil(576 * dpr)), static_cast<int>(std::ceil(30 * dpr))));
        std::string stray;
        EXPECT_TRUE(onlyVgaColours(img, &stray)) << "off-palette pixel at " << stray;
    }
    EXPECT_EQ(DrillBitmapSize(bmp::kToolbar), QSize(576, 30));
    EXPECT_EQ(kToolbarButtonCount * kToolbarButtonSize.width(), 576);
}

// Each picture keeps inside its own 32 columns (a grey column at both sides),
// has something drawn, and no two are alike.
TEST_P(ToolbarStrip, EachButtonStaysInItsOwnTile) {
    const QImage img = strip();
    std::vector<QImage> tiles;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QImage t = tile(img, i);
        EXPECT_EQ(count(t, QRect(0, 0, 1, 30), kSilver), 30) << "left column";
        EXPECT_EQ(count(t, QRect(31, 0, 1, 30), kSilver), 30) << "right column";
        EXPECT_GT(t.width() * t.height() - count(t, kSilver), 120) << "too little drawn";
        for (const QImage& other : tiles) EXPECT_NE(t, other);
        tiles.push_back(t);
    }
}

// The pictures stand in the toolbar's order: each carries the colours that
// make it what it is, each over at least so many pixels.
TEST_P(ToolbarStrip, ButtonsAreInToolbarOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<QRgb, int>> colours;
    };
    const Case cases[kToolbarButtonCount] = {
        {"New", {{kWhite, 300}, {kBlack, 60}}},
        {"Open", {{kYellow, 100}, {kOlive, 40}, {kWhite, 60}}},
        {"Save", {{kNavy, 100}, {kWhite, 80}, {kSilver, 40}}},
        {"Treble Clef", {{kBlack, 140}, {kNavy, 15}}},
        {"Bass Clef", {{kBlack, 140}, {kNavy, 15}}},
        {"Grand Staff", {{kBlack, 250}, {kNavy, 15}}},
        {"Alto Clef", {{kBlack, 140}, {kNavy, 15}}},
        {"Tenor Clef", {{kBlack, 140}, {kNavy, 15}}},
        {"Keyboard-to-Note", {{kWhite, 150}, {kBlack, 100}, {kRed, 6}, {kNavy, 30}, {kLime, 15}}},
        {"Note-to-Keyboard", {{kWhite, 150}, {kBlack, 100}, {kRed, 6}, {kNavy, 15}, {kLime, 15}}},
        {"Guitar-to-Note", {{kMaroon, 60}, {kRed, 6}, {kNavy, 30}, {kLime, 15}}},
        {"Note-to-Guitar", {{kMaroon, 60}, {kRed, 6}, {kNavy, 15}, {kLime, 15}}},
        {"Bass Guitar-to-Note", {{kMaroon, 100}, {kRed, 6}, {kNavy, 30}, {kLime, 15}}},
        {"Note-to-Bass Guitar", {{kMaroon, 100}, {kRed, 6}, {kNavy, 15}, {kLime, 15}}},
        {"Key Signature", {{kBlack, 120}, {kNavy, 60}}},
        {"Options", {{kWhite, 60}, {kGreen, 20}, {kNavy, 60}}},
        {"Help contents", {{kBlue, 200}, {kYellow, 20}, {kWhite, 40}}},
        {"Exit", {{kMaroon, 100}, {kLime, 40}}},
    };
    const QImage img = strip();
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(cases[i].name);
        const QImage t = tile(img, i);
        for (const auto& [c, least] : cases[i].colours)
            EXPECT_GE(count(t, c), least) << "colour #" << std::hex << (c & 0xffffff);
    }

    // Letters answer the X-to-Note drills; a note asks the Note-to-X drills.
    // The two kinds differ above the instrument, in navy.
    for (int i : {8, 10, 12})
        EXPECT_GT(count(tile(img, i), QRect(8, 0, 14, 14), kNavy), count(tile(img, i + 1), QRect(8, 0, 14, 14), kNavy))
            << "letter above instrument " << i;
}

// Five staff lines, four pixels apart, across every clef picture and the
// key signature; two staves on the grand staff.
TEST_P(ToolbarStrip, StavesHaveTheirLines) {
    const QImage img = strip();
    for (int i : {3, 4, 6, 7, 14}) {
        SCOPED_TRACE(i);
        const std::vector<int> lines = solidRows(tile(img, i), 18, 18, kBlack);
        ASSERT_EQ(lines.size(), 5u);
        for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k] - lines[k - 1], 4);
    }
    EXPECT_EQ(solidRows(tile(img, 5), 19, 19, kBlack).size(), 10u);
}

// Alto puts the C clef on the middle line, tenor one line higher; the
// treble's ink reaches lower than the bass clef's.
TEST_P(ToolbarStrip, ClefsSitWhereTheirDrillsPutThem) {
    const QImage img = strip();
    const QImage alto = tile(img, 6);
    const QImage tenor = tile(img, 7);
    const std::vector<int> lines = solidRows(alto, 18, 19, kBlack);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(solidRows(tenor, 18, 19, kBlack), lines) << "both on the same staff";
    const double altoCentre = meanInkRow(alto, 2, 15, lines);
    const double tenorCentre = meanInkRow(tenor, 2, 15, lines);
    EXPECT_NEAR(altoCentre, lines[2] + 0.5, 1.5) << "alto clef centred on the middle line";
    EXPECT_NEAR(altoCentre - tenorCentre, lines[2] - lines[1], 1.0) << "tenor clef one line higher";

    const QImage treble = tile(img, 3);
    const QImage bass = tile(img, 4);
    const auto lowestInk = [&lines](const QImage& t) {
        for (int y = t.height() - 1; y >= 0; --y) {
            if (std::find(lines.begin(), lines.end(), y) != lines.end()) continue;
            for (int x = 2; x <= 15; ++x)
                if (t.pixel(x, y) == kBlack || t.pixel(x, y) == qRgb(128, 128, 128)) return y;
        }
        return -1;
    };
    EXPECT_GT(lowestInk(treble), lines[4] + 2) << "the G clef hangs below the staff";
    EXPECT_LT(lowestInk(bass), lines[4]) << "the F clef stays within the staff";
}

// Guitar necks carry six strings, bass necks four.
TEST_P(ToolbarStrip, BassNecksHaveFourStringsAndGuitarNecksSix) {
    const QImage img = strip();
    for (int i : {10, 11, 12, 13}) {
        SCOPED_TRACE(i);
        // The strings run the neck's length: silver across columns past the
        // nut, between the frets.
        const std::vector<int> strings = solidRows(tile(img, i), 5, 8, kSilver);
        const auto inNeck = std::count_if(strings.begin(), strings.end(), [](int y) { return y > 15 && y < 29; });
        EXPECT_EQ(inNeck, i < 12 ? 6 : 4);
    }
}

// At ratio 2 the same pictures stand in the same places: pictures made only
// of whole pixels double exactly, and those with curves (clefs, the brace)
// are drawn where the ratio-1 picture has its ink, only finer.
TEST_P(ToolbarStrip, KeepsItsPicturesAtRatioTwo) {
    const QImage one = strip(1);
    const QImage two = strip(2);
    ASSERT_EQ(two.size(), QSize(1152, 60));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    const std::set<int> curved = {3, 4, 5, 6, 7, 14};
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        int drawn = 0;
        int mismatched = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = i * 32; x < i * 32 + 32; ++x) {
                const QRgb c = one.pixel(x, y);
                bool blockDrawn = false;
                for (int d = 0; d < 4; ++d) {
                    const QRgb fine = two.pixel(2 * x + d % 2, 2 * y + d / 2);
                    if (!curved.count(i)) {
                        ASSERT_EQ(fine, c) << "device " << 2 * x + d % 2 << "," << 2 * y + d / 2;
                    }
                    blockDrawn = blockDrawn || fine != kSilver;
                }
                drawn += c != kSilver ? 1 : 0;
                mismatched += (c != kSilver) != blockDrawn ? 1 : 0;
            }
        EXPECT_LE(mismatched, drawn / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(FontAndHandDrawn, ToolbarStrip, ::testing::Values(true, false),
                         [](const auto& source) { return source.param ? "MusicFont" : "HandDrawn"; });

// ---- Toolbar buttons ---------------------------------------------------------------

TEST(ToolbarButtons, AreTheStripTilesWithTheGroundCleared) {
    const QImage strip = DrillBitmap(BitmapId::Toolbar);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QImage button = ToolbarButton(i);
        ASSERT_EQ(button.size(), kButton);
        EXPECT_EQ(button.format(), QImage::Format_ARGB32);
        const QImage t = tile(strip, i);
        int clear = 0;
        for (int y = 0; y < kButton.height(); ++y)
            for (int x = 0; x < kButton.width(); ++x) {
                const QRgb b = button.pixel(x, y);
                if (qAlpha(b) == 0) {
                    ASSERT_EQ(t.pixel(x, y), kSilver) << x << "," << y << " cleared but not ground";
                    ++clear;
                } else {
                    ASSERT_EQ(qAlpha(b), 255) << x << "," << y;
                    ASSERT_EQ(b, t.pixel(x, y)) << x << "," << y;
                }
            }
        for (const QPoint& corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 29), QPoint(31, 29)})
            EXPECT_EQ(qAlpha(button.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_GT(clear, 100);
    }
}

// Grey that is part of a picture (the back of New's folded corner, Save's
// shutter) is enclosed by its outline and stays; grey that touches the ground
// goes.
TEST(ToolbarButtons, KeepGreyEnclosedByThePicture) {
    const QImage strip = DrillBitmap(BitmapId::Toolbar);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QImage button = ToolbarButton(i);
        for (int y = 0; y < kButton.height(); ++y)
            for (int x = 0; x < kButton.width(); ++x) {
                if (qAlpha(button.pixel(x, y)) != 0) continue;
                // A cleared pixel never borders a kept grey one.
                for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n(x + d.x(), y + d.y());
                    if (button.rect().contains(n)) {
                        ASSERT_NE(button.pixel(n), kSilver) << n.x() << "," << n.y();
                    }
                }
            }
    }
    EXPECT_EQ(ToolbarButton(2).pixel(12, 22), kSilver) << "Save's shutter";
    EXPECT_GT(count(ToolbarButton(0), QRect(19, 3, 5, 5), kSilver), 0) << "New's folded corner";
}

TEST(ToolbarButtons, FollowTheRatioAndRefuseOtherIndices) {
    for (qreal dpr : {2.0, 1.5, 1.25, 3.0}) {
        SCOPED_TRACE(dpr);
        const QImage strip = DrillBitmap(BitmapId::Toolbar, dpr);
        int width = 0;
        for (int i = 0; i < kToolbarButtonCount; ++i) {
            const QImage button = ToolbarButton(i, dpr);
            EXPECT_EQ(button.devicePixelRatio(), dpr);
            EXPECT_EQ(button.height(), strip.height());
            EXPECT_NEAR(button.width(), 32 * dpr, 1);
            EXPECT_EQ(qAlpha(button.pixel(0, 0)), 0);
            width += button.width();
        }
        EXPECT_EQ(width, strip.width()) << "the buttons share the strip out exactly";
    }
    for (int i : {-1, 18, 100}) EXPECT_TRUE(ToolbarButton(i).isNull()) << i;
}

// ---- Background tiles -------------------------------------------------------------

class LogoTiles : public ::testing::TestWithParam<bool> {
protected:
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
            black += qRed(c) < 40 ? 1 : 0;
            ground += c == kGrey ? 1 : 0;
            const QRgb n = negative.pixel(x, y);
            ASSERT_EQ(n, qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c))) << x << "," << y;
        }
    EXPECT_GT(black, 100) << "notes in solid black";
    EXPECT_GT(ground, 64 * 64 * 3 / 4) << "mostly ground";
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
            const QRgb ground = img.pixel(0, 0);
            const int w = img.width();
            const int h = img.height();
            EXPECT_EQ(count(img, QRect(0, 0, w, 1), ground), w);
            EXPECT_EQ(count(img, QRect(0, h - 1, w, 1), ground), w);
            EXPECT_EQ(count(img, QRect(0, 0, 1, h), ground), h);
            EXPECT_EQ(count(img, QRect(w - 1, 0, 1, h), ground), h);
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
        const QPoint onRing = art.hotspot + d * 7;
        EXPECT_EQ(img.pixel(onRing), kBlack) << onRing.x() << "," << onRing.y();
        EXPECT_EQ(qAlpha(img.pixel(art.hotspot + d * 4)), 0);
        EXPECT_EQ(qAlpha(img.pixel(art.hotspot + d * 11)), 0);
    }
    for (const QPoint& diag : {QPoint(5, 5), QPoint(-5, 5), QPoint(5, -5), QPoint(-5, -5)})
        EXPECT_EQ(img.pixel(art.hotspot + diag), kBlack) << "round, not square";
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = img.pixel(x, y);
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
        EXPECT_EQ(cursor.hotSpot(), CursorArtOf(id).hotspot);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    }
}
