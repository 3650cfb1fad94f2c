/*
 * Checks the per-drill content settings: how notes are spelled and parsed, how stored values are
 * validated, and how a drill's section is written or removed. The note tests need no store, while
 * the others pass a DrillContent through an in-memory profile. A bad value falls back to its
 * default without harming the good ones beside it.
 */
#include <gtest/gtest.h>

#include "../support/Fakes.h"
#include "settings/DrillContent.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;

TEST(DrillContent, NoteNamesReadAndWriteBack) {
    struct Case {
        const char* text;
        int midi;  // -1: not a note
        const char* written;
    };
    // The MIDI number is 12 * (octave + 1) plus the step in the octave, so C4 is 60. An accidental
    // does not change the octave number: Cb4 is 59, one below C4, and B#3 is 60, the same key as
    // C4. Octaves 0 to 8 are accepted, which gives 12 to 119 for natural notes.
    const Case cases[] = {
        {"C4", 60, "C4"},   {"c4", 60, "C4"}, {"F#4", 66, "F#4"}, {"Bb3", 58, "Bb3"}, {"Cb4", 59, "Cb4"},
        {"B#3", 60, "B#3"}, {"C0", 12, "C0"}, {"B8", 119, "B8"},  {"H4", -1, ""},     {"C9", -1, ""},
        {"C", -1, ""},      {"F##4", -1, ""}, {"Fx4", -1, ""},    {"", -1, ""},       {"C-1", -1, ""},
    };
    for (const Case& c : cases) {
        const auto note = ParseSpelledNote(c.text);
        ASSERT_EQ(note.has_value(), c.midi >= 0) << c.text;
        if (!note) continue;
        EXPECT_EQ(note->midi(), c.midi) << c.text;
        EXPECT_EQ(SpelledNoteText(*note), c.written) << c.text;
    }
    EXPECT_EQ(NoteListText(*ParseNoteList("  C4 F#4  Bb3 ")), "C4 F#4 Bb3");
    // One bad name refuses the whole list; the good names around it are not kept.
    EXPECT_FALSE(ParseNoteList("C4 X4 D4"));
}

TEST(DrillContent, HandEditedBadValuesFallBackOneByOne) {
    MemoryProfileStore store;
    auto& section = store.sections["Content\\TrebleClef"];
    section["Accidentals"] = 7;
    section["Lowest"] = std::string("G5");  // upside down: the drill's own range
    section["Highest"] = std::string("C4");
    section["BassLowest"] = std::string("E2");
    section["BassHighest"] = std::string("C4");
    section["Notes"] = std::string("C4 D4 Q4");
    section["Key"] = 16;
    DrillContent content;
    LoadDrillContent(store, "TrebleClef", content);
    // A range is judged as a pair. G5 to C4 is upside down, so both ends are dropped, while the
    // bass pair is in order and stays.
    EXPECT_EQ(content.Accidentals, 0);
    EXPECT_EQ(content.Lowest, "");
    EXPECT_EQ(content.Highest, "");
    EXPECT_EQ(content.BassLowest, "E2");
    EXPECT_EQ(content.BassHighest, "C4");
    EXPECT_EQ(content.Notes, "");
    EXPECT_EQ(content.Key, kContentNoKey);

    // Good names typed in lower case read as the options' lists spell them.
    section["Lowest"] = std::string("a3");
    section["Highest"] = std::string("eb5");
    LoadDrillContent(store, "TrebleClef", content);
    EXPECT_EQ(content.Lowest, "A3");
    EXPECT_EQ(content.Highest, "Eb5");
}

TEST(DrillContent, ADrillAtItsDefaultsKeepsNoSection) {
    MemoryProfileStore store;
    DrillContent content;
    content.Accidentals = 3;
    content.Lowest = "A3";
    content.Highest = "C6";
    content.Notes = "C4 F#4";
    content.Key = 9;
    EXPECT_EQ(SaveDrillContent(store, "BassClef", content), "");
    DrillContent back;
    LoadDrillContent(store, "BassClef", back);
    EXPECT_EQ(back, content);

    // Saving the defaults over the values stored above has to remove the section, not fill it with
    // default values.
    EXPECT_EQ(SaveDrillContent(store, "BassClef", DrillContent{}), "");
    EXPECT_FALSE(store.sections.contains("Content\\BassClef"));
    Settings s;
    EXPECT_TRUE(ContentOf(s, "BassClef").isDefault());
}

}  // namespace
}  // namespace tonalis
