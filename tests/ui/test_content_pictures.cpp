#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <set>
#include <string>

#include "../support/Fakes.h"
#include "drill/ItemPool.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "drills/grandstaff/GrandStaff.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

// A real drill dialog of a staff kind whose content is given.
struct ContentRig : testing::FakePorts {
    ContentRig(DrillKind k, const DrillContent& c) : entry(*FindKind(k)), hooks(entry.makeHooks()) {
        s.DrillItems = "30";
        s.TimeDrills = 0;
        ApplyStartupSettings(s);
        s.ShowNoteName = 0;
        s.Content[std::string(DrillKindName(k))] = c;
        dialog = std::make_unique<DrillDialog>(*hooks, entry.layout(), ctx);
    }
    const QImage& img() const { return dialog->pictureWidget()->canvas(); }
    // Rows of ink in columns x1..x2 between rows y1 and y2.
    int inkRows(int x1, int x2, int y1, int y2) const {
        int rows = 0;
        for (int y = std::max(0, y1); y < std::min(img().height(), y2); ++y)
            for (int x = x1; x < x2; ++x)
                if (qGray(img().pixel(x, y)) < 64) {
                    ++rows;
                    break;
                }
        return rows;
    }
    const KindEntry& entry;
    std::unique_ptr<DrillKindHooks> hooks;
    std::unique_ptr<DrillDialog> dialog;
};

DrillContent Chosen(std::int32_t accidentals, const char* notes) {
    DrillContent c;
    c.Accidentals = accidentals;
    c.Notes = notes;
    return c;
}

// A sharp and a flat before the note on each staff, clear of the note's
// cells, and gone again with the next note, which has none.
TEST(ContentPictures, SharpAndFlatBeforeTheNoteOnEachStaff) {
    struct Case {
        DrillKind kind;
        const char* notes;  // an accidental and a natural a few steps off
        int x1, x2;         // the band before the note cells
        int alter;
    };
    const Case cases[] = {
        {DrillKind::TrebleClef, "F#4 C5", 134, 158, 1}, {DrillKind::TrebleClef, "Bb4 E5", 134, 158, -1},
        {DrillKind::BassClef, "F#3 C3", 134, 158, 1},   {DrillKind::BassClef, "Bb2 E3", 134, 158, -1},
        {DrillKind::AltoClef, "C#4 G4", 134, 158, 1},   {DrillKind::AltoClef, "Eb4 A3", 134, 158, -1},
        {DrillKind::TenorClef, "G#3 D4", 134, 158, 1},  {DrillKind::TenorClef, "Ab3 D4", 134, 158, -1},
        {DrillKind::GrandStaff, "F#4 C5", 133, 146, 1}, {DrillKind::GrandStaff, "Bb2 E3", 133, 146, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DrillKindName(c.kind)) + " " + c.notes);
        ContentRig rig(c.kind, Chosen(3, c.notes));
        EXPECT_EQ(rig.dialog->pictureWidget()->canvas().size(),
                  QSize(rig.hooks->pictureSize().width, rig.hooks->pictureSize().height));
        const int staffInk = rig.inkRows(c.x1, c.x2, 0, rig.img().height());
        rig.dialog->engine().start(5);
        for (int i = 0; i < 4 && ItemAlter(rig.dialog->engine().currentItem()) != c.alter; ++i)
            rig.dialog->engine().submit(Answer::Slot(0));
        ASSERT_EQ(ItemAlter(rig.dialog->engine().currentItem()), c.alter);
        // A sharp's or flat's height of ink over what the staff lines leave.
        EXPECT_GT(rig.inkRows(c.x1, c.x2, 0, rig.img().height()), staffInk + 10);
        rig.dialog->engine().submit(Answer::Slot(0));
        ASSERT_EQ(ItemAlter(rig.dialog->engine().currentItem()), 0);
        EXPECT_EQ(rig.inkRows(c.x1, c.x2, 0, rig.img().height()), staffInk);
    }
}

// At the five-line limit the treble picture grows above, and the note shows
// all five leger lines; at the defaults the picture keeps its size.
TEST(ContentPictures, FiveLegerLinesGrowThePicture) {
    {
        ContentRig plain(DrillKind::TrebleClef, DrillContent{});
        EXPECT_EQ(plain.img().size(), QSize(320, 330));
    }
    DrillContent c;
    c.Lowest = "B2";
    c.Highest = "B6";
    c.Notes = "B6 B2";
    ContentRig rig(DrillKind::TrebleClef, c);
    const QSize size = rig.img().size();
    EXPECT_EQ(size.width(), 320);
    EXPECT_GT(size.height(), 330);
    rig.dialog->engine().start(2);
    // The top line's row moves down by the rows added above.
    const int top = size.height() - 330 - (NoteCell(-10).y2 - 328);
    const ItemCode item = rig.dialog->engine().currentItem();
    const bool high = ItemNatural(item) == 34;
    // Leger lines 30 pixels apart beside the head, at x 162 (left of the head).
    int legers = 0;
    for (int k = 1; k <= 6; ++k) {
        const int row = top + (high ? StepRow(8 + 2 * k) : StepRow(-2 * k)) - 1;
        if (row >= 0 && row < size.height() && qGray(rig.img().pixel(162, row)) < 64) ++legers;
    }
    EXPECT_EQ(legers, 5) << (high ? "B6" : "B2");
}

// The grand staff grows above for the treble's fifth leger line and below
// for the bass's; between the staves it keeps two.
TEST(ContentPictures, GrandStaffGrowsOutwardsOnly) {
    DrillContent c;
    c.Lowest = "C1";
    c.Highest = "C8";
    c.BassLowest = "C1";
    c.BassHighest = "C8";
    ContentRig rig(DrillKind::GrandStaff, c);
    EXPECT_EQ(rig.img().width(), 296);
    EXPECT_GE(rig.img().height(), 304 + 2 * 32);
    std::set<std::string> ends;
    for (const DrawnItem& d : rig.hooks->itemPool(rig.s)) ends.insert(ItemNoteName(d.code & ~0xFF00));
    EXPECT_TRUE(ends.count("B6") && ends.count("D1"));
    EXPECT_FALSE(ends.count("C7") || ends.count("C1"));
    EXPECT_EQ(rig.hooks->customLimits(0).first, 12);  // A3: two leger lines below the treble staff
    EXPECT_EQ(rig.hooks->customLimits(1).first + rig.hooks->customLimits(1).candidates - 1, 16);  // E4
}

// Read in D major, the signature's two sharps stand after the clef and the
// notes move right of them.
TEST(ContentPictures, AKeySignatureAtTheHeadOfTheStaff) {
    DrillContent c;
    c.Key = 10;
    ContentRig rig(DrillKind::TrebleClef, c);
    EXPECT_GT(rig.img().width(), 320);
    // Two sharps' worth of ink right of the clef, where no note is.
    EXPECT_GT(rig.inkRows(136, 180, 0, 330), rig.inkRows(136, 180, 0, 0) + 60);
}

}  // namespace
}  // namespace tonalis
