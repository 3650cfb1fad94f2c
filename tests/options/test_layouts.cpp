/*
 * Builds the dialog templates of the Options pages and checks their fixed data: numbers, captions,
 * size, font, list items and text limits. One table drives the checks that its nine pages share,
 * while the other tests look up single controls by page and id with FindControl and read list
 * contents with DropDownItems. The templates are built anew in the tests, without a sheet,
 * settings or other state that changes, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "options/OptionsLayouts.h"

namespace tonalis {
namespace {

struct PageCase {
    DialogTemplate (*make)();
    int id;
    const char* caption;
};

const PageCase kPages[] = {
    {GeneralPageTemplate, 187, "General"},
    {DrillPageTemplate, 141, "Drill"},
    {TimerPageTemplate, 142, "Timer"},
    {SoundPageTemplate, 189, "Sound"},
    {MessagesPageTemplate, 188, "Messages"},
    {FanfaresPageTemplate, 190, "Fanfares"},
    {KeySignaturePageTemplate, 237, "Key Signature"},
    {NoteNamesPageTemplate, 256, "Note Names"},
    {SecurityPageTemplate, 255, "Security"},
};

TEST(OptionsLayouts, EveryPageHasItsNumberCaptionSizeFontAndUniqueIds) {
    for (const auto& p : kPages) {
        const DialogTemplate t = p.make();
        SCOPED_TRACE(p.caption);
        EXPECT_EQ(t.id, p.id);
        EXPECT_EQ(t.caption, p.caption);
        EXPECT_EQ(t.width, 212);
        EXPECT_EQ(t.height, 121);
        EXPECT_EQ(t.fontFace, "MS Sans Serif");
        EXPECT_EQ(t.fontPoints, 8);
        std::set<int> ids;
        for (const auto& row : t.controls) {
            // Static labels share kStaticId, so they are left out of the check for unique ids.
            if (row.id == kStaticId) continue;
            EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
            // Every control lies inside its page.
            EXPECT_LE(row.x + row.width, t.width) << row.id;
        }
    }
}

TEST(OptionsLayouts, IdsArePerPage) {
    // 1035 is the Test Items list on the Drill page and a check box on the Timer page.
    EXPECT_EQ(FindControl(DrillPageTemplate(), 1035)->kind, ControlKind::DropDownList);
    // The page built here lives to the end of the whole expression, long enough to read the row
    // found in it.
    EXPECT_EQ(FindControl(TimerPageTemplate(), 1035)->kind, ControlKind::CheckBox);
    EXPECT_EQ(FindControl(TimerPageTemplate(), 1035)->text, "Show &Progress Bar");
}

TEST(OptionsLayouts, DropDownListsCarryTheirItems) {
    // Keeps its page by value, so the rows found in it stay valid through the loop below.
    struct Case {
        DialogTemplate t;
        int id;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {GeneralPageTemplate(), 1071, 11, "Tonalis Logo", "BMP File"},
        {DrillPageTemplate(), 1034, 13, "10", "300"},
        {DrillPageTemplate(), 1035, 13, "10", "300"},
        {TimerPageTemplate(), 1038, 12, "0:10", "6:00"},
        {TimerPageTemplate(), 1041, 11, "0:00", "0:10"},
        {TimerPageTemplate(), 1039, 11, "0:00", "0:10"},
        {TimerPageTemplate(), 1040, 11, "0:00", "0:10"},
        {SoundPageTemplate(), 1081, 5, "Soft", "Loud"},
        {KeySignaturePageTemplate(), 1143, 7, "1", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto items = DropDownItems(*FindControl(c.t, c.id));
        // Must stop on a wrong count, because front() and back() are undefined on an empty list.
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    EXPECT_EQ(DropDownItems(*FindControl(GeneralPageTemplate(), 1071))[1], "Tonalis Logo (neg.)");
}

TEST(OptionsLayouts, EditsCarryTheirLengthLimits) {
    for (int id = 1073; id <= 1078; ++id) EXPECT_EQ(FindControl(MessagesPageTemplate(), id)->maxLength, 25);
    // A maxLength of 0 sets no limit, which is also how FakePageControls::userType reads it.
    for (int id = 1095; id <= 1100; ++id) EXPECT_EQ(FindControl(FanfaresPageTemplate(), id)->maxLength, 0);
    for (int id : {1162, 1163, 1156, 1157, 1159, 1160, 1161}) {
        EXPECT_EQ(FindControl(NoteNamesPageTemplate(), id)->maxLength, 3);
        EXPECT_EQ(FindControl(NoteNamesPageTemplate(), id)->kind, ControlKind::CentredEdit);
    }
    for (int id : {1153, 1154}) {
        EXPECT_EQ(FindControl(SecurityPageTemplate(), id)->maxLength, 32);
        EXPECT_EQ(FindControl(SecurityPageTemplate(), id)->kind, ControlKind::PasswordEdit);
    }
    const DialogTemplate pw = PasswordDialogTemplate();
    EXPECT_EQ(pw.id, 254);
    EXPECT_EQ(pw.caption, "Options Password");
    EXPECT_EQ(FindControl(pw, 1152)->maxLength, 0);
}

}  // namespace
}  // namespace tonalis
