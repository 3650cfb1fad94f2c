/*
 * Holds the dialog templates and the score tables to literal values: ids, kinds, texts, positions
 * and order of drills. Each template test builds a list of Expected controls, computing repeated
 * rows from a start and a step of 14 units, and passes it to ExpectControls. That function looks
 * up each one and compares it field by field, so the order of controls within a template does not
 * matter. A deliberate change of layout has to be made here as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scores/ScoreLayouts.h"
#include "scores/ScoreTables.h"

namespace tonalis {
namespace {

using K = ControlKind;

// A control as the layout tables give it.
struct Expected {
    int id;
    K kind;
    // For a static control the text is also the key by which it is found, so a changed caption is
    // reported as missing, not as different.
    std::string text;
    int x, y, width, height;
};

// Uses EXPECT throughout, so one run reports all the fields of a control that differ, each with
// its id or text.
void ExpectControl(const ControlRow& row, const Expected& e) {
    EXPECT_EQ(row.id, e.id) << e.text;
    EXPECT_EQ(row.kind, e.kind) << "id " << e.id << " " << e.text;
    EXPECT_EQ(row.text, e.text) << "id " << e.id;
    EXPECT_EQ(row.x, e.x) << "id " << e.id << " " << e.text;
    EXPECT_EQ(row.y, e.y) << "id " << e.id << " " << e.text;
    EXPECT_EQ(row.width, e.width) << "id " << e.id << " " << e.text;
    EXPECT_EQ(row.height, e.height) << "id " << e.id << " " << e.text;
}

// Returns the first match, or null if there is none. Not suited to kStaticId, which many controls
// of a template share.
const ControlRow* FindId(const DialogTemplate& t, int id) {
    for (const ControlRow& row : t.controls)
        if (row.id == id) return &row;
    return nullptr;
}

// Static controls have no id of their own, so the text tells them apart; of two with the same
// text, the first is returned.
const ControlRow* FindStatic(const DialogTemplate& t, const std::string& text) {
    for (const ControlRow& row : t.controls)
        if (row.id == kStaticId && row.text == text) return &row;
    return nullptr;
}

// Finds each expected control (by id, or statics by text) and compares it;
// the template holds nothing else.
void ExpectControls(const DialogTemplate& t, const std::vector<Expected>& all) {
    EXPECT_EQ(t.controls.size(), all.size());
    // Equal counts alone would let a doubled control hide a missing one. With ids shown to be
    // unique and each expected control found, the template has no room for an extra one with an
    // id.
    std::set<int> ids;
    for (const ControlRow& row : t.controls) {
        if (row.id != kStaticId) {
            EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        }
    }
    for (const Expected& e : all) {
        const ControlRow* row = e.id == kStaticId ? FindStatic(t, e.text) : FindId(t, e.id);
        // Has to be ASSERT, as the pointer is dereferenced next; the first missing control ends
        // the comparison.
        ASSERT_NE(row, nullptr) << "missing id " << e.id << " " << e.text;
        ExpectControl(*row, e);
    }
}

TEST(ScoreLayouts, NameEntryDialog) {
    const DialogTemplate t = NameEntryDialogTemplate();
    EXPECT_EQ(t.id, 230);
    EXPECT_EQ(t.caption, "");
    EXPECT_EQ(t.width, 148);
    EXPECT_EQ(t.height, 57);
    EXPECT_EQ(t.fontFace, "MS Sans Serif");
    EXPECT_EQ(t.fontPoints, 8);
    ExpectControls(t, {
                          {kStaticId, K::RightLabel, "Name:", 2, 12, 30, 8},
                          {1097, K::Edit, "", 36, 10, 104, 12},
                          {1, K::DefaultPushButton, "OK", 104, 34, 36, 14},
                      });
    EXPECT_EQ(FindId(t, 1097)->maxLength, 0);  // any length of name is kept
}

TEST(ScoreLayouts, StatisticsDialogRowsInTheirOwnOrder) {
    const DialogTemplate t = StatisticsDialogTemplate();
    EXPECT_EQ(t.id, 232);
    EXPECT_EQ(t.caption, "Individual Score Statistics");
    EXPECT_EQ(t.width, 226);
    EXPECT_EQ(t.height, 199);
    EXPECT_EQ(t.fontFace, "MS Sans Serif");
    EXPECT_EQ(t.fontPoints, 8);

    struct Row {
        const char* label;
        DrillKind kind;
        int percentId, timeId, labelX, labelWidth;
    };
    using D = DrillKind;
    // The ids cannot be worked out from the row number: the first nine rows use 1102 to 1110 and
    // 1111 to 1119, while the last three take theirs from 1120 to 1125. Captions start at 0 with
    // width 74 or at 4 with width 70, so all end at 74 and line up on the right.
    const Row rows[] = {
        {"Treble Clef:", D::TrebleClef, 1102, 1111, 4, 70},
        {"Bass Clef:", D::BassClef, 1103, 1112, 4, 70},
        {"Alto Clef:", D::AltoClef, 1104, 1113, 4, 70},
        {"Tenor Clef:", D::TenorClef, 1105, 1114, 4, 70},
        {"Grand Staff:", D::GrandStaff, 1106, 1115, 4, 70},
        {"Keyboard-To-Note:", D::KeyboardToNote, 1107, 1116, 0, 74},
        {"Note-To-Keyboard:", D::NoteToKeyboard, 1108, 1117, 0, 74},
        {"Guitar-To-Note:", D::GuitarToNote, 1109, 1118, 4, 70},
        {"Note-To-Guitar:", D::NoteToGuitar, 1110, 1119, 4, 70},
        {"Bass Guitar-To-Note:", D::BassGuitarToNote, 1120, 1122, 0, 74},
        {"Note-To-Bass Guitar:", D::NoteToBassGuitar, 1121, 1123, 0, 74},
        {"Key Signature:", D::KeySignature, 1124, 1125, 0, 74},
    };
    std::vector<Expected> all = {
        {kStaticId, K::Label, "Best Score\n (by percent)", 72, 8, 46, 18},
        {kStaticId, K::Label, "Best Time\n(for 100% score)", 120, 8, 58, 18},
        {1, K::DefaultPushButton, "OK", 182, 178, 36, 14},
    };
    for (int r = 0; r < 12; ++r) {
        const Row& row = rows[r];
        // Rows are 14 units apart: row 0 lies at 28 and row 11 at 28 + 154 = 182, where it ends at
        // 192, within the height of 199.
        const int y = 28 + 14 * r;
        all.push_back({kStaticId, K::RightLabel, row.label, row.labelX, y, row.labelWidth, 10});
        all.push_back({row.percentId, K::Label, "", 80, y, 32, 10});
        all.push_back({row.timeId, K::Label, "", 134, y, 32, 10});
        // The drill behind each row, as the document fills it.
        const StatisticsRow& table = StatisticsRows()[static_cast<std::size_t>(r)];
        EXPECT_EQ(table.kind, row.kind) << row.label;
        EXPECT_EQ(table.percentId, row.percentId) << row.label;
        EXPECT_EQ(table.timeId, row.timeId) << row.label;
    }
    ExpectControls(t, all);

    // Top to bottom on screen in the table's order.
    int lastY = 0;
    // The comparison is strict, so two captions at the same height fail as well as two in the
    // wrong order.
    for (const Row& row : rows) {
        const ControlRow* label = FindStatic(t, row.label);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->y, lastY) << row.label;
        lastY = label->y;
    }
}

TEST(ScoreLayouts, TopTenPage) {
    const DialogTemplate t = TopTenPageTemplate();
    EXPECT_EQ(t.id, 233);
    EXPECT_EQ(t.width, 208);
    EXPECT_EQ(t.height, 167);
    EXPECT_EQ(t.fontFace, "MS Sans Serif");
    EXPECT_EQ(t.fontPoints, 8);
    std::vector<Expected> all = {
        {kStaticId, K::Label, "Time", 20, 8, 40, 10},
        {kStaticId, K::Label, "Name", 70, 8, 130, 10},
    };
    for (int k = 1; k <= 10; ++k) {
        // Rank k starts at 0 offset, so rank 1 lies at 20 and rank 10 at 20 + 126 = 146. Times
        // have the ids 1106 to 1115 and names 1116 to 1125. These overlap the statistics dialog's
        // ids: 1111 is the time of rank 6 here and the treble clef time there, so an id means
        // something only within its own dialog.
        const int y = 20 + 14 * (k - 1);
        all.push_back({kStaticId, K::RightLabel, std::to_string(k) + ".", 4, y, 12, 10});
        all.push_back({1105 + k, K::Label, "", 20, y, 40, 10});
        all.push_back({1115 + k, K::Label, "", 70, y, 130, 10});
    }
    ExpectControls(t, all);
    EXPECT_EQ(FindId(t, 1106)->y, 20);
    EXPECT_EQ(FindId(t, 1125)->y, 146);
    EXPECT_EQ(FindStatic(t, "10.")->y, 146);
}

TEST(ScoreLayouts, TopTenSheetHasAPagePerDrillKeySignatureLast) {
    using D = DrillKind;
    // Position in this list is the tab index. Grand Staff stands third here but fifth in the
    // statistics dialog, so an index from one table must not be used in the other.
    const std::vector<std::pair<std::string, DrillKind>> expected = {
        {"Treble Clef", D::TrebleClef},
        {"Bass Clef", D::BassClef},
        {"Grand Staff", D::GrandStaff},
        {"Alto Clef", D::AltoClef},
        {"Tenor Clef", D::TenorClef},
        {"Keyboard-to-Note", D::KeyboardToNote},
        {"Note-to-Keyboard", D::NoteToKeyboard},
        {"Guitar-to-Note", D::GuitarToNote},
        {"Note-to-Guitar", D::NoteToGuitar},
        {"Bass Guitar-to-Note", D::BassGuitarToNote},
        {"Note-to-Bass Guitar", D::NoteToBassGuitar},
        {"Key Signature", D::KeySignature},
    };
    const auto& pages = TopTenPages();
    // ASSERT keeps the loop from reading past the end of the expected list if the table has grown.
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].caption, expected[p].first);
        EXPECT_EQ(pages[p].kind, expected[p].second) << expected[p].first;
        // The sheet cuts tab captions after 31 characters, so a longer one in the table would not
        // be shown whole. The longest now, "Bass Guitar-to-Note" among them, have 19.
        EXPECT_LE(pages[p].caption.size(), 31u);
    }
    EXPECT_EQ(kTopTenSheetCaption, "Top Ten Scores");
}

}  // namespace
}  // namespace tonalis
