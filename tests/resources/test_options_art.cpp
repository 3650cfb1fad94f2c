// The options sheet's pictures: the key-signature previews and the
// Fanfares page's test icon.

#include "resources/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <vector>

using namespace tonalis;
using namespace tonalis::art;

namespace {

bool isInk(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }

std::vector<int> allIds() {
    std::vector<int> ids(std::begin(bmp::kSharpPreviews), std::end(bmp::kSharpPreviews));
    ids.insert(ids.end(), std::begin(bmp::kFlatPreviews), std::end(bmp::kFlatPreviews));
    ids.push_back(bmp::kBlankPreview);
    ids.push_back(bmp::kFanfareTestIcon);
    return ids;
}

// The device rows of the preview's five staff lines.
std::set<int> staffRows(qreal dpr) {
    std::set<int> rows;
    for (int line = 0; line < 5; ++line) {
        const int top = kPreviewTopLine + line * kPreviewSpace;
        for (int y = static_cast<int>(top * dpr); y < static_cast<int>((top + 1) * dpr); ++y) rows.insert(y);
    }
    return rows;
}

// One accidental: the device columns it spans and its ink's vertical extent,
// staff-line rows left out.
struct Blob {
    int left, right, top, bottom;
    double middle() const { return (top + bottom) / 2.0; }
};

// The accidentals of a preview: runs of columns that carry ink off the
// staff lines, separated by columns that carry none.
std::vector<Blob> accidentals(const QImage& img, qreal dpr) {
    const std::set<int> lines = staffRows(dpr);
    std::vector<Blob> blobs;
    bool inside = false;
    for (int x = 0; x < img.width(); ++x) {
        int top = img.height();
        int bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            if (!lines.count(y) && isInk(img.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (bottom < 0) {
            inside = false;
            continue;
        }
        if (!inside) blobs.push_back({x, x, top, bottom});
        Blob& b = blobs.back();
        b.right = x;
        b.top = std::min(b.top, top);
        b.bottom = std::max(b.bottom, bottom);
        inside = true;
    }
    return blobs;
}

}  // namespace

TEST(OptionsArt, SizesFormatAndNeutralColours) {
    for (const int id : allIds()) {
        SCOPED_TRACE(id);
        const QSize size = id == bmp::kFanfareTestIcon ? kFanfareTestIconSize : kPreviewSize;
        ASSERT_EQ(DrillBitmapSize(id), size);
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage img = DrillBitmap(id, dpr);
            ASSERT_EQ(img.format(), QImage::Format_RGB32);
            ASSERT_EQ(img.size(), size * dpr);
            EXPECT_EQ(img.devicePixelRatio(), dpr);
            // Black ink on the grey ground; antialiasing gives only greys
            // between them.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) <= 192) << x << "," << y;
                }
        }
    }
    // The neighbours of the previews' numbers are not previews.
    for (const int id : {250, 265, 267}) EXPECT_FALSE(DrillBitmapSize(id).isValid()) << id;
}

TEST(OptionsArt, BlankPreviewIsAllGrey) {
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage img = DrillBitmap(bmp::kBlankPreview, dpr);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y), kGrey) << x << "," << y;
    }
}

TEST(OptionsArt, PreviewsDrawFiveSolidStaffLines) {
    for (const bool sharps : {true, false})
        for (int i = 0; i < 7; ++i) {
            const int id = sharps ? bmp::kSharpPreviews[i] : bmp::kFlatPreviews[i];
            SCOPED_TRACE(id);
            const QImage img = DrillBitmap(id);
            for (int y = 0; y < img.height(); ++y) {
                int ink = 0;
                for (int x = 0; x < img.width(); ++x) ink += img.pixel(x, y) == kInk ? 1 : 0;
                const bool line = y >= kPreviewTopLine && (y - kPreviewTopLine) % kPreviewSpace == 0 &&
                                  y <= kPreviewTopLine + 4 * kPreviewSpace;
                if (line)
                    EXPECT_EQ(ink, img.width()) << "row " << y;
                else
                    EXPECT_LT(ink, img.width()) << "row " << y;
                // Past the accidentals the staff is bare: only its lines.
                EXPECT_EQ(img.pixel(img.width() - 1, y), line ? kInk : kGrey) << "row " << y;
            }
        }
}

// Heights in half-spaces below the top line, as a treble key signature
// writes them: sharps F C G D A E B, flats B E A D G C F.
struct Signature {
    bool sharps;
    std::vector<int> steps;
};

class Previews : public ::testing::TestWithParam<Signature> {};

TEST_P(Previews, HoldOneMoreAccidentalEachAtItsKeySignatureHeight) {
    // Drawn large so that the pixel of grey between neighbours is clear of
    // the antialiased edges.
    constexpr qreal dpr = 4;
    const Signature& sig = GetParam();
    const int* ids = sig.sharps ? bmp::kSharpPreviews : bmp::kFlatPreviews;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QImage img = DrillBitmap(ids[n - 1], dpr);
        const std::vector<Blob> blobs = accidentals(img, dpr);
        ASSERT_EQ(blobs.size(), static_cast<size_t>(n));
        for (const Blob& b : blobs) {
            // Every accidental is the same glyph: as wide and as tall as the first.
            EXPECT_NEAR(b.right - b.left, blobs[0].right - blobs[0].left, dpr);
            EXPECT_NEAR(b.bottom - b.top, blobs[0].bottom - blobs[0].top, dpr);
            // Whole, inside the picture.
            EXPECT_GT(b.top, 0);
            EXPECT_LT(b.bottom, img.height() - 1);
        }
        // Left to right at the heights of the signature, measured from the
        // first one: half a space per step.
        for (int i = 1; i < n; ++i) {
            EXPECT_GT(blobs[i].left, blobs[i - 1].right);
            const double expected = (sig.steps[i] - sig.steps[0]) * kPreviewSpace / 2.0 * dpr;
            EXPECT_NEAR(blobs[i].middle() - blobs[0].middle(), expected, dpr) << "accidental " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SharpsAndFlats, Previews,
                         ::testing::Values(Signature{true, {0, 3, -1, 2, 5, 1, 4}},
                                           Signature{false, {4, 1, 5, 2, 6, 3, 7}}),
                         [](const auto& p) { return p.param.sharps ? "Sharps" : "Flats"; });

TEST(OptionsArt, FirstSharpSitsOnTheTopLineAndFirstFlatOnTheMiddleLine) {
    // A sharp is centred on its note; a flat's bowl is, its stem rising
    // above: the bowl's lowest ink is half a space below the note or less.
    const QImage sharp = DrillBitmap(bmp::kSharpPreviews[0], 4);
    const Blob s = accidentals(sharp, 4).at(0);
    EXPECT_NEAR(s.middle() / 4, kPreviewTopLine + 0.5, 1.0);

    const QImage flat = DrillBitmap(bmp::kFlatPreviews[0], 4);
    const Blob f = accidentals(flat, 4).at(0);
    const double middleLine = kPreviewTopLine + 2 * kPreviewSpace + 0.5;
    EXPECT_GT(f.bottom / 4.0, middleLine);
    EXPECT_LE(f.bottom / 4.0, middleLine + kPreviewSpace / 2.0 + 0.5);
    EXPECT_LT(f.top / 4.0, middleLine - kPreviewSpace);
}

TEST(OptionsArt, TestIconIsInkWithinAGreyBorder) {
    const QImage img = DrillBitmap(bmp::kFanfareTestIcon);
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool border = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
            if (border) {
                EXPECT_EQ(img.pixel(x, y), kGrey) << x << "," << y;
            }
            ink += isInk(img.pixel(x, y)) ? 1 : 0;
        }
    // Something to see, and mostly ground.
    EXPECT_GT(ink, 20);
    EXPECT_LT(ink, img.width() * img.height() / 2);
    // The mark stands apart from the speaker: a grey column between them.
    bool gap = false;
    for (int x = 2; x < img.width() - 2 && !gap; ++x) {
        bool clear = true;
        for (int y = 0; y < img.height(); ++y) clear = clear && !isInk(img.pixel(x, y));
        gap = clear;
    }
    EXPECT_TRUE(gap);
}
