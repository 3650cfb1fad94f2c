#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FontPreload.h"

namespace tonalis {
namespace {

// The font configuration is read ahead only where Qt waits on a display
// server; the platform is Qt's: its own option over QT_QPA_PLATFORM.
TEST(FontPreload, OnlyWhereQtTalksToADisplayServer) {
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        const char* variable;
        bool display;
    } cases[] = {
        {{"tonalis"}, nullptr, true},
        {{"tonalis"}, "", true},
        {{"tonalis"}, "xcb", true},
        {{"tonalis"}, "wayland", true},
        {{"tonalis"}, "offscreen", false},
        {{"tonalis"}, "minimal", false},
        {{"tonalis"}, "offscreen:size=800x600", false},
        {{"tonalis"}, "wayland;xcb", true},
        {{"tonalis"}, "offscreenish", true},
        {{"tonalis", "-platform", "offscreen"}, "xcb", false},
        {{"tonalis", "--platform", "offscreen"}, nullptr, false},
        {{"tonalis", "-platform=minimal"}, nullptr, false},
        {{"tonalis", "-platform", "xcb"}, "offscreen", true},
        {{"tonalis", "-platform", "offscreen", "-platform", "xcb"}, nullptr, true},
        {{"tonalis", "-platform"}, "offscreen", false},
        {{"tonalis", "-platformtheme", "offscreen"}, nullptr, true},
        // The program's name is not an option.
        {{"-platform", "offscreen"}, nullptr, true},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(TalksToADisplayServer(c.args, c.variable), c.display)
            << shown << (c.variable ? c.variable : "(unset)");
    }
}

// Left without a wait, the preload still ends with the object.
TEST(FontPreload, EndsWithOrWithoutAWait) {
    { FontPreload unwaited({"tonalis"}, "xcb"); }
    FontPreload waited({"tonalis"}, "xcb");
    waited.wait();
    waited.wait();
}

}  // namespace
}  // namespace tonalis
