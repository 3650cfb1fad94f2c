/*
 * Draws the flat and the sharp and measures them pixel by pixel. One test checks size, background
 * and double scale. The two geometry tests take each entry of kSources through render() and read
 * the image with rowInk(), so the font's glyphs and the hand-drawn ones must meet the same row
 * numbers, within a tolerance of one to three rows.
 */
#include "resources/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

using namespace tonalis::art;
namespace bmp = tonalis::bmp;

namespace {

bool isInk(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }

// The ink of one row: how many pixels, and the leftmost and rightmost.
struct RowInk {
    // A row without ink keeps -1 in both columns.
    int count = 0, left = -1, right = -1;
};

RowInk rowInk(const QImage& img, int y) {
    RowInk r;
    for (int x = 0; x < img.width(); ++x)
        if (isInk(img.pixel(x, y))) {
            ++r.count;
            // left is set once and right moves with each hit: ink in columns 5, 6 and 17 gives
            // count 3, left 5, right 17.
            if (r.left < 0) r.left = x;
            r.right = x;
        }
    return r;
}

int firstInkRow(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        if (rowInk(img, y).count > 0) return y;
    // An image without ink gives -1, which also fails the callers' checks for a row near 4 or 5.
    return -1;
}

int lastInkRow(const QImage& img) {
    for (int y = img.height() - 1; y >= 0; --y)
        if (rowInk(img, y).count > 0) return y;
    return -1;
}

// From the music font and from the hand-drawn stand-ins alike.
struct Source {
    const char* name;
    bool font;
};
const Source kSources[] = {{"font", true}, {"hand-drawn", false}};

QImage render(int id, const Source& s) { return s.font ? DrillBitmap(id) : RenderDrillBitmap(id, QString()); }

TEST(KeySignatureArt, BothAreTwentyFourByEightyOnGrey) {
    for (const int id : {bmp::kFlat, bmp::kSharp}) {
        EXPECT_EQ(DrillBitmapSize(id), QSize(24, 80));
        const QImage img = DrillBitmap(id);
        ASSERT_EQ(img.size(), QSize(24, 80));
        EXPECT_EQ(img.pixel(0, 0), kGrey);
        EXPECT_EQ(img.pixel(23, 79), kGrey);
        // Scale 2 doubles the pixels, but the image must carry the ratio too: 48 by 160 still lays
        // out as 24 by 80.
        const QImage twice = DrillBitmap(id, 2);
        EXPECT_EQ(twice.size(), QSize(48, 160));
        EXPECT_EQ(twice.deviceIndependentSize().toSize(), QSize(24, 80));
    }
    ASSERT_FALSE(MusicFontFamily().isEmpty());
}

TEST(KeySignatureArt, TheSharpIsCentredOnRowForty) {
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        const QImage img = render(bmp::kSharp, s);
        EXPECT_NEAR(firstInkRow(img), 4, 1);
        EXPECT_NEAR(lastInkRow(img), 76, 1);
        // Between the bars only the two uprights; across each bar, ink from
        // side to side.
        const RowInk middle = rowInk(img, 40);
        EXPECT_GE(middle.count, 2);
        EXPECT_LE(middle.count, 8);
        for (const int barTop : {19, 46}) {
            int left = 24, right = -1;
            for (int y = barTop; y <= barTop + 14; ++y) {
                const RowInk r = rowInk(img, y);
                // The two rows at either end of the band may hold just the uprights: for barTop
                // 19, rows 21 to 31 must show more ink than the middle.
                if (y > barTop + 1 && y < barTop + 13) {
                    EXPECT_GT(r.count, middle.count) << y;
                }
                left = std::min(left, r.left);
                right = std::max(right, r.right);
            }
            EXPECT_GE(right - left, 16) << barTop;
        }
        // A grey margin keeps neighbours in a signature apart.
        for (int y = 0; y < 80; ++y) {
            EXPECT_FALSE(isInk(img.pixel(0, y))) << y;
            EXPECT_FALSE(isInk(img.pixel(23, y))) << y;
        }
    }
}

TEST(KeySignatureArt, TheFlatsBowlIsCentredOnRowFiftyFive) {
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        const QImage img = render(bmp::kFlat, s);
        EXPECT_NEAR(firstInkRow(img), 5, 1);
        EXPECT_NEAR(lastInkRow(img), 71, 1);
        // Above the bowl only the stem.
        const RowInk stem = rowInk(img, 20);
        EXPECT_LE(stem.right - stem.left, 4);
        // The bowl: the rows reaching well right of the stem.
        int top = -1, bottom = -1;
        for (int y = 0; y < 80; ++y) {
            const RowInk r = rowInk(img, y);
            // The stem's right edge, taken from row 20, is the reference: with the stem ending in
            // column 6, a row counts once its ink reaches column 9.
            if (r.count > 0 && r.right - stem.right >= 3) {
                if (top < 0) top = y;
                bottom = y;
            }
        }
        EXPECT_NEAR(top, 39, 3);
        EXPECT_NEAR(bottom, 71, 2);
        EXPECT_NEAR((top + bottom) / 2.0, 55, 2);
        // Its counter stays open.
        const RowInk counter = rowInk(img, 55);
        bool gap = false;
        // Both end columns are ink, so a pale pixel found here lies between them; a filled bowl
        // would have none.
        for (int x = counter.left; x <= counter.right; ++x) gap = gap || !isInk(img.pixel(x, 55));
        EXPECT_TRUE(gap);
    }
}

}  // namespace
