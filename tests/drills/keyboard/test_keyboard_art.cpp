// The keyboard picture, probed where the drill marks and hit-tests its keys.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <utility>
#include <vector>

#include "resources/artwork/Artwork.h"
#include "support/ImageProbes.h"

using namespace tonalis::art;
using namespace tonalis::testing;

TEST(KeyboardBitmap, SixteenColoursAndTheBindingColumns) {
    const QImage img = DrillBitmap(tonalis::bmp::kKeyboard);
    ASSERT_EQ(img.size(), QSize(697, 128));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_NE(std::find(kVgaColours.begin(), kVgaColours.end(), img.pixel(x, y) | 0xFF000000u),
                      kVgaColours.end())
                << x << "," << y;
    // Key edges, and only white keys below the black keys' lower outline.
    for (int i = 0; i <= 29; ++i)
        for (int y = 81; y < 127; ++y) ASSERT_EQ(img.pixel(24 * i, y), kInk) << i << "," << y;
    for (int y = 81; y < 120; ++y)
        for (int i = 0; i < 29; ++i)
            ASSERT_TRUE(rowSpan(img, y, 24 * i + 1, 24 * i + 24, qRgb(255, 255, 255))) << i << "," << y;
    EXPECT_TRUE(rowAll(img, 0, kInk));
    EXPECT_TRUE(rowAll(img, 127, kInk));
    // The black keys of the first octave and the cut one at the right edge.
    for (const auto& [left, right] :
         std::vector<std::pair<int, int>>{{15, 29}, {43, 57}, {87, 101}, {113, 127}, {139, 153}, {687, 696}}) {
        EXPECT_EQ(img.pixel(left, 40), kInk) << left;
        EXPECT_EQ(img.pixel(right, 40), kInk) << right;
        EXPECT_EQ(img.pixel(left, 80), kInk) << left;
        EXPECT_NE(img.pixel(left - 1, 40), kInk) << left;
    }
}
