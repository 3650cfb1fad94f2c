// The grand staff and its note cells, probed where the drill joins them.

#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "resources/artwork/Artwork.h"
#include "support/ImageProbes.h"

using namespace tonalis::art;
using namespace tonalis::testing;

TEST(GrandStaffBitmaps, CellsInkTheirOneRowLinesAndTheStaffItsTenLines) {
    struct Case {
        int id;
        QSize size;
        std::set<int> lineRows;
        bool head;
    };
    const Case cases[] = {
        {tonalis::bmp::kGrandNoteHead, {32, 16}, {}, true},   {tonalis::bmp::kGrandNoteHeadLeger, {32, 16}, {8}, true},
        {tonalis::bmp::kGrandLineCell, {32, 16}, {8}, false}, {tonalis::bmp::kGrandLineAbove, {32, 16}, {0}, false},
        {tonalis::bmp::kGrandBlank, {32, 16}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QImage img = DrillBitmap(c.id);
        ASSERT_EQ(img.size(), c.size);
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y) {
            if (c.lineRows.count(y)) {
                EXPECT_TRUE(rowAll(img, y, kInk)) << y;
            } else if (!c.head) {
                EXPECT_TRUE(rowAll(img, y, kGrey)) << y;
            }
        }
        if (c.head) {
            // An open oval between the lines: rows 0 and 15 clear, the middle open.
            EXPECT_TRUE(rowAll(img, 0, kGrey));
            EXPECT_TRUE(rowAll(img, 15, kGrey));
            EXPECT_EQ(img.pixel(16, 8), c.lineRows.empty() ? kGrey : kInk);
            EXPECT_GT(countPixels(img, img.rect(), isInk), 60);
        }
    }

    const QImage staff = DrillBitmap(tonalis::bmp::kGrandStaff);
    ASSERT_EQ(staff.size(), QSize(280, 288));
    const std::set<int> lines = {48, 64, 80, 96, 112, 176, 192, 208, 224, 240};
    for (int y = 0; y < 288; ++y) {
        // Right of the clefs every row is a line or plain grey; the lines end
        // at column 271.
        EXPECT_TRUE(rowSpan(staff, y, 80, 272, lines.count(y) ? kInk : kGrey)) << y;
        EXPECT_TRUE(rowSpan(staff, y, 272, 280, kGrey)) << y;
    }
    // Both clefs are there: ink between the treble lines and the bass lines
    // left of the notes.
    EXPECT_GT(countPixels(staff, QRect(12, 40, 60, 90), isInk), 300);
    EXPECT_GT(countPixels(staff, QRect(12, 172, 60, 60), isInk), 200);
}
