/*
 * Checks how top scores are stored per drill and how a finished test run changes them, the
 * student's own best score and the document's modified flag. The first tests call the load, save
 * and clear functions directly on an in-memory store. The others go through the Recording fixture,
 * which feeds runs to a ScoreRecorder and reads the outcome back from the store. Names the prompt
 * should return are queued in ScriptedPrompts before a run is recorded, and the text each prompt
 * opened with is checked afterwards.
 */
#include <gtest/gtest.h>

#include "../support/Fakes.h"
#include "scores/ScoreRecorder.h"
#include "scores/TopScores.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using testing::ScriptedPrompts;

// Fills the table from the top and leaves the remaining rows as a new table has them. There must
// be no more rows than the table holds, as the index is not checked.
TopScoreTable TableOf(std::vector<std::pair<int, std::string>> rows) {
    TopScoreTable t;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        t.time[k] = rows[k].first;
        t.name[k] = rows[k].second;
    }
    return t;
}

struct Recording {
    Recording() {
        // With 20 items one answer is worth 5 percent, so 19 right is 95 and 16 right is 80. A
        // perfect run is 20 right.
        settings.TestItems = "20";
        doc.StudentName() = "Ann";
    }
    void record(int correct, int seconds, DrillKind kind = DrillKind::TrebleClef) {
        recorder.recordTestResult(kind, correct, seconds);
    }
    // Reads from the store and not from the table member, so a test sees what was really saved.
    TopScoreTable stored(DrillKind kind = DrillKind::TrebleClef) const {
        TopScoreTable t;
        LoadTopScores(store, kind, t);
        return t;
    }

    Settings settings;
    MemoryProfileStore store;
    ScriptedPrompts prompts;
    ProfileSaveWarning warning{prompts};
    CTonalisDoc doc;
    TopScoreTable table;
    // Declared last because it is given the members above, which are built in order of
    // declaration.
    ScoreRecorder recorder{doc, table, settings, store, prompts, warning};
};

TEST(TopScores, SectionsHoldAllTwentyKeysTimesFirst) {
    MemoryProfileStore store;
    // One filled row still gives twenty writes: the nine empty rows are written too, so older
    // entries cannot survive below a shorter table.
    SaveTopScores(store, DrillKind::NoteToBassGuitar, TableOf({{42, "Ann"}}));
    ASSERT_EQ(store.writes.size(), 20u);
    EXPECT_EQ(store.writes.front(), "TopScores\\NoteToBassGuitar/TopTime01");
    // Indexes 9 and 10 are the border between the two blocks: the tenth time comes directly before
    // the first name. Row numbers start at 01, while the table's indexes start at 0.
    EXPECT_EQ(store.writes[9], "TopScores\\NoteToBassGuitar/TopTime10");
    EXPECT_EQ(store.writes[10], "TopScores\\NoteToBassGuitar/TopName01");
    EXPECT_EQ(store.writes.back(), "TopScores\\NoteToBassGuitar/TopName10");
    TopScoreTable back;
    LoadTopScores(store, DrillKind::NoteToBassGuitar, back);
    EXPECT_EQ(back.time[0], 42);
    EXPECT_EQ(back.name[0], "Ann");
    EXPECT_EQ(back.time[1], 0);
}

// A hand-edited section: a time that is no time leaves its row out, and the
// rows read lowest first, as the table always holds them, so a new run
// still takes its right place.
TEST(TopScores, RowsThatAreNoTimeAreLeftOutAndTheRestReadInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> stored;  // time, name
        std::vector<std::pair<int, std::string>> read;
    };
    // Rows that are dropped close up, so Bob moves from the second row to the first. A time of 0
    // marks an empty row, and its name goes with it. Sorting keeps equal times in their stored
    // order: Gus and Ida both have 50, and Gus stays ahead.
    const Case cases[] = {
        {"a negative time", {{"-5", "Eve"}, {"40", "Bob"}}, {{40, "Bob"}}},
        {"a time that is not a number", {{"20", "Ann"}, {"abc", "Cy"}, {"30", "Di"}}, {{20, "Ann"}, {30, "Di"}}},
        {"a name on an empty row", {{"0", "Ghost"}, {"25", "Fay"}}, {{25, "Fay"}}},
        {"rows out of order", {{"50", "Gus"}, {"10", "Hal"}, {"50", "Ida"}}, {{10, "Hal"}, {50, "Gus"}, {50, "Ida"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryProfileStore store;
        const std::string section = TopScoreSection(DrillKind::AltoClef);
        for (std::size_t k = 0; k < c.stored.size(); ++k) {
            // The single leading zero is enough for rows 1 to 9; the longest case here has three.
            const std::string n = "0" + std::to_string(k + 1);
            const std::string& time = c.stored[k].first;
            // A number is stored as the profile holds one; other text as text.
            if (time.find_first_not_of("-0123456789") == std::string::npos)
                store.writeInteger(section, "TopTime" + n, std::stoi(time));
            else
                store.writeText(section, "TopTime" + n, time);
            store.writeText(section, "TopName" + n, c.stored[k].second);
        }
        TopScoreTable t;
        LoadTopScores(store, DrillKind::AltoClef, t);
        const TopScoreTable want = TableOf(c.read);
        EXPECT_EQ(t.time, want.time);
        EXPECT_EQ(t.name, want.name);
    }
}

TEST(TopScores, ClearAllWritesEveryDrillEmptyInItsOrder) {
    MemoryProfileStore store;
    TopScoreTable table = TableOf({{30, "Ann"}});
    SaveTopScores(store, DrillKind::KeySignature, table);
    // Forgets the writes of the setup, so the counts below belong to the clearing alone.
    store.writes.clear();
    ClearAllTopScores(store, table);
    std::vector<std::string> sections;
    // A section takes twenty writes, so every twentieth one starts the next drill. The total
    // checked below rules out sections that are too short or too long at the end.
    for (std::size_t i = 0; i < store.writes.size(); i += 20)
        sections.push_back(store.writes[i].substr(0, store.writes[i].find('/')));
    EXPECT_EQ(sections, (std::vector<std::string>{
                            "TopScores\\TrebleClef", "TopScores\\BassClef", "TopScores\\AltoClef",
                            "TopScores\\TenorClef", "TopScores\\GrandStaff", "TopScores\\KeyboardToNote",
                            "TopScores\\NoteToKeyboard", "TopScores\\GuitarToNote", "TopScores\\NoteToGuitar",
                            "TopScores\\BassGuitarToNote", "TopScores\\NoteToBassGuitar", "TopScores\\KeySignature"}));
    EXPECT_EQ(store.writes.size(), 12u * 20u);
    TopScoreTable back;
    // This drill is read back because it is the one that held an entry before.
    LoadTopScores(store, DrillKind::KeySignature, back);
    EXPECT_EQ(back.time[0], 0);
    EXPECT_EQ(back.name[0], "");
}

// The expected place is an index from 0. A run goes above entries of the same time: 45 against 30,
// 45, 45 lands at index 1. In a full table 100 therefore still pushes out the last 100, while 101
// finds no place.
TEST(RecordTestResult, PlacesAPerfectRunInTheTable) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> before;
        int seconds;
        int place;  // -1: no entry, no name asked
    } cases[] = {
        {"empty table", {}, 42, 0},
        {"above equal times", {{30, "a"}, {45, "b"}, {45, "c"}}, 45, 1},
        {"full table, equal to the last",
         {{10, "1"},
          {20, "2"},
          {30, "3"},
          {40, "4"},
          {50, "5"},
          {60, "6"},
          {70, "7"},
          {80, "8"},
          {90, "9"},
          {100, "10"}},
         100,
         9},
        {"full table, slower than all",
         {{10, "1"},
          {20, "2"},
          {30, "3"},
          {40, "4"},
          {50, "5"},
          {60, "6"},
          {70, "7"},
          {80, "8"},
          {90, "9"},
          {100, "10"}},
         101,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recording r;
        // The rows go into the store while the fixture's table stays empty, so the recorder has to
        // read the drill's section before it can find the right place.
        SaveTopScores(r.store, DrillKind::TrebleClef, TableOf(c.before));
        // Queued in the case without a place as well, where the empty nameInitials shows that
        // nobody was asked.
        r.prompts.names.push_back(std::string("Bea"));
        r.record(20, c.seconds);
        const TopScoreTable after = r.stored();
        if (c.place < 0) {
            EXPECT_TRUE(r.prompts.nameInitials.empty());
            EXPECT_EQ(after.time, TableOf(c.before).time);
            continue;
        }
        // One prompt, opened with the student's name from the document. The different answer, Bea,
        // shows which of the two names is stored.
        ASSERT_EQ(r.prompts.nameInitials, std::vector<std::string>{"Ann"});
        EXPECT_EQ(after.time[c.place], c.seconds);
        EXPECT_EQ(after.name[c.place], "Bea");
        for (int k = 0; k < c.place; ++k) EXPECT_EQ(after.name[k], c.before[k].second);
        // Below the new entry row k holds what row k - 1 held before. Where the old table had no
        // such row the name is empty. At place 9 the loop does not run, and the old last entry has
        // dropped out.
        for (int k = c.place + 1; k < kTopScoreRows; ++k) {
            const std::size_t from = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(after.name[k], from < c.before.size() ? c.before[from].second : "") << "row " << k;
        }
        // The name typed for the table also becomes the document's student name.
        EXPECT_EQ(r.doc.StudentName(), "Bea");
    }
}

TEST(RecordTestResult, TiesMoveTheOlderEntriesDown) {
    Recording r;
    SaveTopScores(r.store, DrillKind::TrebleClef, TableOf({{30, "a"}, {45, "b"}, {45, "c"}}));
    r.prompts.names.push_back(std::string("new"));
    r.record(20, 45);
    const TopScoreTable t = r.stored();
    // Both older 45s move down one row and keep their own order.
    EXPECT_EQ((std::vector<std::string>{t.name[0], t.name[1], t.name[2], t.name[3]}),
              (std::vector<std::string>{"a", "new", "b", "c"}));
}

// Escape does not cancel the entry. The time is stored under the text the prompt opened with, and
// the document's student name takes that text too, so "Anonymous" becomes empty.
TEST(RecordTestResult, EscapeStoresTheNameTheDialogOpenedWith) {
    for (const char* student : {"Anonymous", ""}) {
        Recording r;
        r.doc.StudentName() = student;
        r.prompts.names.push_back(std::nullopt);  // Escape
        r.record(20, 42);
        EXPECT_EQ(r.prompts.nameInitials, std::vector<std::string>{""});
        EXPECT_EQ(r.stored().time[0], 42);
        EXPECT_EQ(r.stored().name[0], "");
        EXPECT_EQ(r.doc.StudentName(), "");
    }
    Recording r;
    r.doc.StudentName() = "anonymous";  // only the exact word is left out
    // No answer is queued here, as just the opening text matters: the lower-case word is treated
    // as a real name.
    r.record(20, 42);
    EXPECT_EQ(r.prompts.nameInitials, std::vector<std::string>{"anonymous"});
}

// A best time needs a perfect run: 19 of 20 in 30 seconds gives 95 percent and leaves the time at
// 0, which stands for no time yet. An equal result is no improvement, so 70 against 70, or 16 of
// 20 against 80 percent, leaves the document unmarked.
TEST(RecordTestResult, TheDocumentIsMarkedOnlyWhenAScoreImproved) {
    const struct {
        const char* what;
        CScore before;
        int correct, seconds;
        CScore after;
        bool modified;
    } cases[] = {
        {"first perfect run", {0, 0}, 20, 70, {70, 100}, true},
        {"faster perfect run", {70, 100}, 20, 65, {65, 100}, true},
        {"equal perfect run", {70, 100}, 20, 70, {70, 100}, false},
        {"one wrong: percent only", {0, 0}, 19, 30, {0, 95}, true},
        {"same percent", {0, 80}, 16, 30, {0, 80}, false},
        {"one percent better", {0, 80}, 17, 30, {0, 85}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recording r;
        r.doc.score(DrillKind::AltoClef) = c.before;
        // The same name as the document already has, so a changed name plays no part in the
        // modified flag.
        r.prompts.names.push_back(std::string("Ann"));
        r.record(c.correct, c.seconds, DrillKind::AltoClef);
        EXPECT_EQ(r.doc.score(DrillKind::AltoClef), c.after);
        EXPECT_EQ(r.doc.modified, c.modified);
    }
}

TEST(RecordTestResult, ANewNameAloneDoesNotMarkTheDocument) {
    Recording r;
    // The best time of 40 stands against a run of 50, so the score stays as it is although the top
    // scores change.
    r.doc.score(DrillKind::TrebleClef) = {40, 100};
    r.prompts.names.push_back(std::string("Bea"));
    r.record(20, 50);  // slower than the best, but it enters the empty table
    EXPECT_EQ(r.stored().name[0], "Bea");
    EXPECT_EQ(r.doc.StudentName(), "Bea");
    EXPECT_FALSE(r.doc.modified);
}

// The recorder looks up TestItems at each run and keeps no copy from its construction. Ten right
// out of the new 10 is 100 percent; out of the fixture's 20 it would be 50.
TEST(RecordTestResult, TheTestLengthIsReadWhenTheRunEnds) {
    Recording r;
    r.settings.TestItems = "10";
    r.record(10, 30);
    EXPECT_EQ(r.doc.score(DrillKind::TrebleClef).BestPercent, 100);
    r.settings.TestItems = "0";  // only from a hand-edited profile: nothing is recorded
    // Five right out of 0 items has no percentage, so both the score and the top scores must stay
    // empty.
    r.record(5, 20, DrillKind::BassClef);
    EXPECT_EQ(r.doc.score(DrillKind::BassClef), CScore{});
    EXPECT_TRUE(r.stored(DrillKind::BassClef).time[0] == 0);
}

TEST(TopScores, AnEntryThatCannotBeStoredIsToldOncePerSession) {
    Recording r;
    // From here on a flush reports this failure, but the values written still stay in the
    // in-memory store.
    r.store.flushFailure = "Disk full while accessing p.ini.";
    r.prompts.names = {std::string("Ann"), std::string("Bob")};
    r.record(20, 40);
    r.record(20, 35, DrillKind::BassClef);
    // A third failure, this time from clearing. It goes through the same warning object as the two
    // runs, and that object is what remembers that the user has been told.
    r.warning.report(ClearAllTopScores(r.store, r.table));
    EXPECT_EQ(r.prompts.messages,
              std::vector<std::string>{"Your settings could not be saved:\nDisk full while accessing p.ini."});
    EXPECT_EQ(r.stored(DrillKind::BassClef).name[0], "") << "cleared in memory all the same";
    EXPECT_TRUE(r.doc.modified) << "the score document is not the profile";
}

}  // namespace
}  // namespace tonalis
