/*
 * Tests how opening a HistoryDb brings older files up to the current schema without losing data.
 * Each migration test starts from a copy of a stored version 1 file, which CopyOfVersionTwo can
 * turn into a version 2 one by plain SQL; merely constructing a HistoryDb then runs the migration.
 * The results are checked through its readers and by SQL on the path. The last test covers stored
 * Learn rows that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HistoryFixture.h"
#include "history/HistoryDb.h"
#include "history/LearnTables.h"

namespace tonalis {
namespace {

using testing::Query;
using testing::TempFolder;

// A file the program wrote before Learn practice: two runs, of two drills,
// with their per-day sums.
std::string CopyOfVersionOne(const TempFolder& dir) {
    // The tests migrate and edit what they open, so they work on a copy. The folder macro must
    // expand to a string literal, as it is joined to the file name at compile time.
    const std::string path = dir.file("history.sqlite");
    std::filesystem::copy_file(TONALIS_TEST_HISTORY_DIR "/history-v1.sqlite", path);
    return path;
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST(HistoryMigration, AVersionOneFileGainsLearnsTablesAndKeepsEverything) {
    TempFolder dir;
    const std::string path = CopyOfVersionOne(dir);
    ASSERT_EQ(Query(path, "PRAGMA user_version"), "1");
    // Taken before the first opening, to compare after it. A row whose given is NULL makes the
    // whole expression NULL, and group_concat drops it.
    const std::string answersBefore = Query(path, "SELECT group_concat(item || given || response_ms) FROM answers");
    {
        HistoryDb db(path);
        ASSERT_TRUE(db.writable());
        EXPECT_EQ(db.schemaVersion(), kHistorySchemaVersion);
        const auto stats = db.itemStats("BassClef", {});
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0].answers, 5);
        EXPECT_EQ(stats[0].wrong, 1);
        EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
        EXPECT_TRUE(db.itemMemories("TrebleClef").empty());
        EXPECT_TRUE(db.fluencyRuns("TrebleClef").empty());

        ItemMemory m;
        m.state = {3.25, 6.5};
        // 1'778'400'000 is 2026-05-10T08:00:00Z, and 600 seconds more make 08:10:00. The table
        // holds these times as text, so reading them back tests both conversions.
        m.lastReview = 1'778'400'000;
        m.due = m.lastReview + 600;
        m.step = 1;
        ASSERT_TRUE(db.saveItemMemories("TrebleClef", {{"E4 treble", m}}));
        m.step = -1;  // saved again: replaced, not added
        ASSERT_TRUE(db.saveItemMemories("TrebleClef", {{"E4 treble", m}}));
        ASSERT_TRUE(db.addFluencyRun({"Zoë", "TrebleClef", "2026-05-10T08:00:00Z", 30, 32, 60}));
        EXPECT_TRUE(db.write(std::vector{testing::MakeRun("TrebleClef", "2026-05-10T09:00:00Z", 3)}));
    }
    EXPECT_EQ(Query(path, "SELECT group_concat(item || given || response_ms) FROM answers"),
              answersBefore + ",E4 trebleE1000,E4 trebleE1001,E4 trebleE1002");
    EXPECT_EQ(Query(path, "SELECT group_concat(name, ',') FROM pragma_table_info('item_memory')"),
              "student,drill,item,stability,difficulty,last_review,due,learning_step");
    EXPECT_EQ(Query(path, "SELECT last_review || ' ' || due FROM item_memory"),
              "2026-05-10T08:00:00Z 2026-05-10T08:10:00Z");
    {
        HistoryDb db(path);
        const auto memories = db.itemMemories("TrebleClef");
        ASSERT_EQ(memories.size(), 1u);
        EXPECT_EQ(memories[0].item, "E4 treble");
        EXPECT_DOUBLE_EQ(memories[0].memory.state.stability, 3.25);
        EXPECT_DOUBLE_EQ(memories[0].memory.state.difficulty, 6.5);
        EXPECT_EQ(memories[0].memory.lastReview, 1'778'400'000);
        EXPECT_EQ(memories[0].memory.due, 1'778'400'600);
        EXPECT_EQ(memories[0].memory.step, -1);
        EXPECT_TRUE(db.itemMemories("BassClef").empty());
        const auto fluency = db.fluencyRuns("TrebleClef");
        ASSERT_EQ(fluency.size(), 1u);
        EXPECT_EQ(fluency[0].student, "Zoë");
        EXPECT_EQ(fluency[0].right, 30);
        EXPECT_EQ(fluency[0].answered, 32);
        ASSERT_TRUE(db.clear());
    }
    // clear must empty the Learn tables as well as the runs; two counts of 0 side by side read 00.
    EXPECT_EQ(Query(path, "SELECT (SELECT COUNT(*) FROM item_memory) || (SELECT COUNT(*) FROM fluency_runs)"), "00");
}

// The file as the program wrote it before students: version 2, with one
// item memory of Learn practice.
std::string CopyOfVersionTwo(const TempFolder& dir, const char* runsSql) {
    const std::string path = CopyOfVersionOne(dir);
    // The order matters: the version 2 tables must exist before the row goes in. That row has no
    // student, the column the next migration adds. Setting user_version to 2 makes the next
    // opening start from there, and runsSql changes the runs before it.
    Exec(path, kSchemaV2);
    Exec(path,
         "INSERT INTO item_memory VALUES ('BassClef', 'G2 bass', 2, 5, '2026-05-10T08:00:00Z', "
         "'2026-05-11T08:00:00Z', -1); PRAGMA user_version = 2;");
    Exec(path, runsSql);
    return path;
}

TEST(HistoryMigration, AVersionTwoFileKeepsEachStudentsRunsAndGivesTheMemoriesToItsOneStudent) {
    struct Case {
        const char* runsSql;
        const char* memoriesGoTo;
    } cases[] = {
        {"SELECT 1", ""},                            // two students: the runs without a name
        {"UPDATE runs SET student = 'Zoë'", "Zoë"},  // one student: theirs
        {"UPDATE runs SET student = NULL", ""},      // nobody named
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string path = CopyOfVersionTwo(dir, c.runsSql);
        HistoryDb db(path);
        ASSERT_TRUE(db.writable()) << c.runsSql;
        EXPECT_EQ(db.schemaVersion(), kHistorySchemaVersion);
        EXPECT_EQ(db.itemMemories("BassClef", c.memoriesGoTo).size(), 1u) << c.runsSql;
        // One row in the whole table shows that the memory was handed to one student, not copied
        // to several.
        EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM item_memory"), "1") << c.runsSql;
    }
    // Each student's figures are theirs alone; nothing given: everyone's.
    TempFolder dir;
    HistoryDb db(CopyOfVersionTwo(dir, "SELECT 1"));
    EXPECT_EQ(db.students(), (std::vector<std::string>{"Zoë", ""}));
    // The second field of the period picks the student. An empty name means the runs without one,
    // while leaving it out means everyone. Here the BassClef run is Zoë's and the TrebleClef run
    // has no name.
    EXPECT_EQ(db.itemStats("BassClef", {"", "Zoë"}).size(), 1u);
    EXPECT_TRUE(db.itemStats("BassClef", {"", ""}).empty());
    EXPECT_TRUE(db.runSeries("BassClef", {"", ""}).empty());
    EXPECT_EQ(db.runSeries("TrebleClef", {"", ""}).size(), 1u);
    EXPECT_EQ(db.drills(""), (std::vector<std::string>{"TrebleClef"}));
    EXPECT_EQ(db.drills().size(), 2u);
    RunRecord ben = testing::MakeRun("BassClef", "2026-05-12T09:00:00Z", 4, 2);
    ben.student = "Ben";
    ASSERT_TRUE(db.write(std::vector{ben}));
    // Every second of Ben's four answers is wrong, which makes 2. Zoë's figure must stay at 1,
    // although both played the same drill.
    EXPECT_EQ(db.itemStats("BassClef", {"", "Ben"})[0].wrong, 2);
    EXPECT_EQ(db.itemStats("BassClef", {"", "Zoë"})[0].wrong, 1);
    EXPECT_EQ(db.confusions("BassClef", {"", "Ben"}, 10).size(), 1u);
    EXPECT_EQ(db.confusions("BassClef", {"", "Zoë"}, 10)[0].count, 1);
    EXPECT_EQ(db.practiceSpans("Ben").size(), 1u);
    EXPECT_EQ(db.students().front(), "Ben");
}

TEST(HistoryMigration, AMigrationThatFailsPartWayChangesNothing) {
    TempFolder dir;
    const std::string path = CopyOfVersionOne(dir);
    // Another program's table in the way of the second new one.
    Exec(path, "CREATE TABLE fluency_runs (x)");
    {
        HistoryDb db(path);
        EXPECT_FALSE(db.writable());
        EXPECT_EQ(db.runSeries("BassClef", {}).size(), 1u);  // still read
    }
    EXPECT_EQ(Query(path, "PRAGMA user_version"), "1");
    EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'item_memory'"), "0");
    EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM answers"), "10");
}

TEST(HistoryMigration, StoredTimesAndStatesThatDoNotReadAreLeftOut) {
    EXPECT_EQ(ParseIsoUtc("2026-05-10T08:10:00Z"), 1'778'400'600);
    EXPECT_EQ(ParseIsoUtc("1970-01-01T00:00:00Z"), 0);
    // Only the complete form is read: a date alone, a missing Z, month 13 and a trailing character
    // are all refused.
    for (const char* bad :
         {"", "2026-05-10", "2026-05-10T08:10:00", "2026-13-10T08:10:00Z", "2026-05-10T08:10:00Zx", "soon"})
        EXPECT_EQ(ParseIsoUtc(bad), std::nullopt) << bad;

    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    { HistoryDb db(path); }
    // Each row has one fault: A an unreadable time, B a negative stability, C a difficulty of 11,
    // D a step of 99. The first three are dropped, while D is kept with its step lowered.
    Exec(path,
         "INSERT INTO item_memory VALUES ('', 'TrebleClef', 'A', 2, 5, 'soon', '2026-05-10T08:10:00Z', 0), "
         "('', 'TrebleClef', 'B', -1, 5, '2026-05-10T08:10:00Z', '2026-05-10T08:10:00Z', 0), "
         "('', 'TrebleClef', 'C', 2, 11, '2026-05-10T08:10:00Z', '2026-05-10T08:10:00Z', 0), "
         "('', 'TrebleClef', 'D', 2, 5, '2026-05-10T08:10:00Z', '2026-05-10T08:10:00Z', 99)");
    HistoryDb db(path);
    const auto memories = db.itemMemories("TrebleClef");
    ASSERT_EQ(memories.size(), 1u);
    EXPECT_EQ(memories[0].item, "D");
    EXPECT_EQ(memories[0].memory.step, 1);  // past the last step: the last
}

}  // namespace
}  // namespace tonalis
