/*
 * Attaches blank controls to a sheet that has not started, then checks that accepting, selecting
 * and applying give back the settings and not the blanks.
 */
#include <gtest/gtest.h>

#include "OptionsFixture.h"

namespace tonalis::testing {
namespace {

// A page not yet shown has nothing in its controls: nothing is read back.
TEST(OptionsSheetFlow, BeforeItStartsNoPageReadsItsEmptyControls) {
    Settings s;
    s.Score[5] = "Bravo!";
    s.DrillItems = "40";
    ScriptedPrompts prompts;
    const auto sheet = MakeOptionsSheet(s, prompts);
    // A deque leaves its elements in place as it grows at the end, so controls attached earlier
    // keep their addresses.
    std::deque<FakePageControls> controls;
    for (std::size_t i = 0; i < sheet->size(); ++i) {
        controls.emplace_back(sheet->page(i).layout());
        sheet->attach(i, controls.back());
    }
    sheet->handle(general_page::kWallpaper, ControlEvent::Selected);
    EXPECT_TRUE(sheet->accept());
    EXPECT_TRUE(sheet->select(kDrill));
    EXPECT_FALSE(sheet->shown(kGeneral));
    // A bad index throws and leaves the current page as it was.
    EXPECT_THROW(sheet->select(42), std::out_of_range);
    EXPECT_EQ(sheet->current(), kDrill);
    Settings out;
    sheet->apply(out);
    EXPECT_EQ(out.Score[5], "Bravo!");
    EXPECT_EQ(out.DrillItems, "40");
    EXPECT_EQ(out.WallpaperBitmap, 6);
    EXPECT_EQ(out.ConfirmExit, 1);
    EXPECT_EQ(out.ShowNote, 1);
    EXPECT_TRUE(prompts.fileRequests.empty());
}

}  // namespace
}  // namespace tonalis::testing
