/*
 * Checks how answer labels become typed keys and captions, and how the note text is sized. The
 * label cases edit one Settings object step by step, so their order matters.
 */
#include <gtest/gtest.h>

#include "drill/AnswerButtons.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

TEST(AnswerButtons, TypedCharactersFindTheirButton) {
    Settings s;
    for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[1].labels[k];
    s.Label[6] = "\xC9t";  // an edited label starting with a Latin-1 capital
    struct Case {
        unsigned char typed;
        int slot;
    } cases[] = {{'d', 0}, {'D', 0}, {'s', 4}, {'l', 5}, {0xE9, 6}, {'x', -1}, {'1', -1}};
    // The typed 0xE9 is the small form of the label's 0xC9, so case is ignored beyond ASCII too.
    for (const auto& c : cases) EXPECT_EQ(AnswerSlotForTypedChar(c.typed, s), c.slot) << int(c.typed);
    s.Label[2] = "Di";  // two labels start with D: the first answers
    EXPECT_EQ(AnswerSlotForTypedChar('d', s), 0);
    // An empty label matches no key, so the search goes on to slot 2.
    s.Label[0] = "";
    EXPECT_EQ(AnswerSlotForTypedChar('d', s), 2);
}

TEST(AnswerButtons, CaptionsCarryTheAccessKeyMark) {
    Settings s;
    s.Label[1] = "B&";
    EXPECT_EQ(AnswerCaption(0, s, true), "&A");
    // The first & marks the access key; the label's own & is doubled to show as a character.
    EXPECT_EQ(AnswerCaption(1, s, true), "&B&&");
    EXPECT_EQ(AnswerCaption(1, s, false), "B&");
}

TEST(AnswerButtons, NoteBoxTextOfMoreThanOneCharacterIsHalfSize) {
    EXPECT_EQ(NoteLetterPoints("G", kEnlargedMetrics), 50);
    EXPECT_EQ(NoteLetterPoints("Sol", kEnlargedMetrics), 25);
    EXPECT_EQ(NoteLetterPoints("F#", kStandardMetrics), 20);
    EXPECT_EQ(NoteLetterPoints("", kStandardMetrics), 20);
}

}  // namespace
}  // namespace tonalis
