// The toolbar's strip and buttons, laid out from the drills' rows, probed
// pixel by pixel.

#include "drills/ToolbarStrip.h"

#include "resources/artwork/ArtworkDetail.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <iterator>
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

}  // namespace

// ---- Toolbar strip ----------------------------------------------------------------

// The strip with the music font and with the hand-drawn clefs used without it.
class ToolbarStripTest : public ::testing::TestWithParam<bool> {
protected:
    QImage strip(qreal dpr = 1) {
        return GetParam() ? ToolbarStrip(dpr) : DrawToolbarStrip(ToolbarImages(), QString(), dpr);
    }
};

TEST_P(ToolbarStripTest, IsEighteenButtonsInTheSixteenVgaColoursOnly) {
    for (qreal dpr : {1.0, 2.0, 1.5, 1.25}) {
        SCOPED_TRACE(dpr);
        const QImage img = strip(dpr);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img.size(), QSize(static_cast<int>(std::ceil(576 * dpr)), static_cast<int>(std::ceil(30 * dpr))));
        std::string stray;
        EXPECT_TRUE(onlyVgaColours(img, &stray)) << "off-palette pixel at " << stray;
    }
    EXPECT_EQ(ToolbarButtonCount(), 18);
}

// Each picture keeps inside its own 32 columns (a grey column at both sides),
// has something drawn, and no two are alike.
TEST_P(ToolbarStripTest, EachButtonStaysInItsOwnTile) {
    const QImage img = strip();
    std::vector<QImage> tiles;
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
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
TEST_P(ToolbarStripTest, ButtonsAreInToolbarOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<QRgb, int>> colours;
    };
    const Case cases[] = {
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
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(ToolbarButtonCount()));
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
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
TEST_P(ToolbarStripTest, StavesHaveTheirLines) {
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
TEST_P(ToolbarStripTest, ClefsSitWhereTheirDrillsPutThem) {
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
TEST_P(ToolbarStripTest, BassNecksHaveFourStringsAndGuitarNecksSix) {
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
TEST_P(ToolbarStripTest, KeepsItsPicturesAtRatioTwo) {
    const QImage one = strip(1);
    const QImage two = strip(2);
    ASSERT_EQ(two.size(), QSize(1152, 60));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    const std::set<int> curved = {3, 4, 5, 6, 7, 14};
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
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

INSTANTIATE_TEST_SUITE_P(FontAndHandDrawn, ToolbarStripTest, ::testing::Values(true, false),
                         [](const auto& source) { return source.param ? "MusicFont" : "HandDrawn"; });

// What the build drew ahead is what drawing the strip now gives, picture by
// picture, for the drills' pictures as for the shell's.
TEST(ToolbarStripKept, IsTheDrawingItselfAtRatiosOneAndTwo) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        for (const ToolbarImage& image : ToolbarImages())
            EXPECT_FALSE(detail::PrerenderedImage(detail::PrerenderedToolbarNumber(image.key), scale).isNull())
                << image.key;
        const QImage shown = ToolbarStrip(scale);
        const QImage drawn = DrawToolbarStrip(ToolbarImages(), MusicFontFamily(), scale);
        EXPECT_EQ(shown.devicePixelRatio(), scale);
        EXPECT_EQ(shown, drawn);
        // The kept buttons are the ones a drawn strip gives.
        for (int i = 0; i < ToolbarButtonCount(); ++i)
            EXPECT_EQ(ToolbarButtonImage(i, scale), ToolbarButton(drawn, i)) << i;
    }
}

// ---- Toolbar buttons ---------------------------------------------------------------

TEST(ToolbarButtons, AreTheStripTilesWithTheGroundCleared) {
    const QImage strip = ToolbarStrip();
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
        SCOPED_TRACE(i);
        const QImage button = ToolbarButtonImage(i);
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
    const QImage strip = ToolbarStrip();
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
        SCOPED_TRACE(i);
        const QImage button = ToolbarButtonImage(i);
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
    EXPECT_EQ(ToolbarButtonImage(2).pixel(12, 22), kSilver) << "Save's shutter";
    EXPECT_GT(count(ToolbarButtonImage(0), QRect(19, 3, 5, 5), kSilver), 0) << "New's folded corner";
}

TEST(ToolbarButtons, FollowTheRatioAndRefuseOtherIndices) {
    for (qreal dpr : {2.0, 1.5, 1.25, 3.0}) {
        SCOPED_TRACE(dpr);
        const QImage strip = ToolbarStrip(dpr);
        int width = 0;
        for (int i = 0; i < ToolbarButtonCount(); ++i) {
            const QImage button = ToolbarButtonImage(i, dpr);
            EXPECT_EQ(button.devicePixelRatio(), dpr);
            EXPECT_EQ(button.height(), strip.height());
            EXPECT_NEAR(button.width(), 32 * dpr, 1);
            EXPECT_EQ(qAlpha(button.pixel(0, 0)), 0);
            width += button.width();
        }
        EXPECT_EQ(width, strip.width()) << "the buttons share the strip out exactly";
    }
    for (int i : {-1, 18, 100}) EXPECT_TRUE(ToolbarButtonImage(i).isNull()) << i;
}
