/*
 * Tests the practice history against real SQLite files: its layout, writes, statistics, CSV export
 * and what it does when the file, the disk or a lock fails. The database tests open a HistoryDb in
 * a temporary folder, write RunRecords and check the result through HistoryDb's readers, through
 * plain SQL on the same path, or both. Closing order matters: inner blocks end a HistoryDb before
 * its file is copied, patched byte by byte or remounted. The per-day sums are tested by taking
 * them out with kDropSums and comparing the figures as text. The last test needs no database.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "HistoryFixture.h"
#include "history/HistoryDb.h"
#include "history/ProgressView.h"

namespace tonalis {
namespace {

using testing::MakeRun;
using testing::Query;
using testing::TempFolder;

// Opening a path in a missing folder must make the folder, the tables and the version number. The
// column lists are compared as text in table order, so adding, renaming or moving a column fails
// here.
TEST(HistorySchema, AFreshFileHasTheDocumentedTablesAtTheCurrentVersionInWal) {
    TempFolder dir;
    const std::string path = dir.file("sub/history.sqlite");  // the folder is made too
    {
        HistoryDb db(path);
        ASSERT_TRUE(db.writable());
        EXPECT_EQ(db.problem(), HistoryProblem::None);
        EXPECT_EQ(db.journalMode(), "wal");
    }
    EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(kHistorySchemaVersion));
    EXPECT_EQ(Query(path, "SELECT group_concat(name, ',') FROM pragma_table_info('runs')"),
              "id,student,drill,started_at,test_mode,outcome,items,correct,seconds,range,naming,time_limit_s,"
              "flash_s,show_note,clef,mode");
    EXPECT_EQ(Query(path, "SELECT group_concat(name, ',') FROM pragma_table_info('answers')"),
              "run_id,seq,item,expected,given,correct,response_ms,input");
    // Opening again migrates nothing and keeps the data.
    HistoryDb again(path);
    EXPECT_TRUE(again.writable());
    EXPECT_EQ(again.schemaVersion(), kHistorySchemaVersion);
}

// Writes one run for each outcome and reads them back by id. A new file numbers its runs from 1 in
// writing order, so ids 1, 2 and 3 are the finished, stopped and time_up cases.
TEST(HistoryWrite, EachOutcomeIsKeptWithItsSettingsAndAnswers) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    HistoryDb db(path);
    struct Case {
        const char* outcome;
        std::optional<std::string> student;
        std::optional<int> limit;
    } cases[] = {{"finished", "Ann", std::nullopt}, {"stopped", std::nullopt, 60}, {"time_up", "Zoë", 30}};
    for (const Case& c : cases) {
        RunRecord r = MakeRun("BassClef", "2026-05-01T10:00:00Z", 3, 3);
        r.outcome = c.outcome;
        r.student = c.student;
        r.timeLimitS = c.limit;
        // MakeRun gave E, E and a wrong F, so correct stands at 2. The time-out has no given
        // answer and leaves it there; items is raised by hand to match the four answers, hence 4/2
        // below.
        r.answers.push_back({"C2 bass", "C2", std::nullopt, false, 5000, "timeout"});
        r.items = 4;
        ASSERT_TRUE(db.write(std::span(&r, 1))) << c.outcome;
    }
    EXPECT_EQ(Query(path, "SELECT group_concat(outcome, ',') FROM (SELECT outcome FROM runs ORDER BY id)"),
              "finished,stopped,time_up");
    EXPECT_EQ(Query(path, "SELECT student FROM runs WHERE id = 2"), "NULL");
    EXPECT_EQ(Query(path, "SELECT student FROM runs WHERE id = 3"), "Zoë");
    EXPECT_EQ(Query(path, "SELECT time_limit_s FROM runs WHERE id = 1"), "NULL");
    EXPECT_EQ(Query(path, "SELECT items || '/' || correct || ' ' || seconds FROM runs WHERE id = 1"), "4/2 4.5");
    EXPECT_EQ(Query(path, "SELECT count(*) FROM answers WHERE run_id = 3"), "4");
    // group_concat skips NULLs. Without ifnull the list would end at F and the missing fourth
    // answer would go unnoticed. The inner ORDER BY is what fixes the order of the list.
    EXPECT_EQ(Query(path,
                    "SELECT group_concat(given, ',') FROM (SELECT ifnull(given, 'NULL') AS given FROM answers "
                    "WHERE run_id = 1 ORDER BY seq)"),
              "E,E,F,NULL");
    EXPECT_EQ(Query(path, "SELECT input || ' ' || response_ms FROM answers WHERE run_id = 1 AND seq = 4"),
              "timeout 5000");
}

TEST(HistoryStats, ErrorRatesMeanTimesConfusionsAndThePeriod) {
    TempFolder dir;
    HistoryDb db(dir.file("history.sqlite"));
    const std::int64_t now = 1'800'000'000;
    // Writes one run started the given number of days before a fixed now, so the periods cut at
    // the same places whenever the test runs. MakeRun adds no answers here; each right one then
    // adds 1 to correct.
    auto run = [&](std::int64_t daysAgo, std::vector<AnswerRecord> answers, const std::string& drill = "TrebleClef") {
        RunRecord r = MakeRun(drill, IsoUtc(now - daysAgo * 86400), 0);
        r.answers = std::move(answers);
        r.items = static_cast<int>(r.answers.size());
        for (const auto& a : r.answers) r.correct += a.correct;
        r.seconds = 10;
        ASSERT_TRUE(db.write(std::span(&r, 1)));
    };
    const AnswerRecord e4Right{"E4 treble", "E4", "E", true, 1000, "button"};
    const AnswerRecord e4AsF{"E4 treble", "E4", "F", false, 3000, "key"};
    const AnswerRecord e4Timeout{"E4 treble", "E4", std::nullopt, false, 9000, "timeout"};
    const AnswerRecord g4AsA{"G4 treble", "G4", "A", false, 2000, "button"};
    // TrebleClef has one run within 7 days, two within 30 and three in all. The BassClef run, 2
    // days old, falls in each period but must be left out of TrebleClef's figures.
    run(40, {e4AsF, e4AsF, g4AsA});
    run(10, {e4Right, e4AsF, e4Timeout, g4AsA});
    run(1, {e4Right, e4Right});
    run(2, {g4AsA}, "BassClef");

    const ProgressData week = LoadProgress(db, "TrebleClef", PeriodOf(ProgressPeriod::Last7Days, now));
    ASSERT_EQ(week.runs.size(), 1u);
    EXPECT_EQ(week.runs[0].percent(), 100);
    EXPECT_TRUE(week.confusions.empty());

    const ProgressData month = LoadProgress(db, "TrebleClef", PeriodOf(ProgressPeriod::Last30Days, now));
    ASSERT_EQ(month.runs.size(), 2u);
    EXPECT_EQ(month.runs[0].percent(), 25);  // oldest first
    const ItemStat* e4 = month.statOf("E4 treble");
    ASSERT_NE(e4, nullptr);
    // Three E4 answers from the 10-day-old run and two from yesterday's. Wrong are the one read as
    // F and the time-out: 2 / 5 = 0.4.
    EXPECT_EQ(e4->answers, 5);
    EXPECT_EQ(e4->wrong, 2);
    EXPECT_DOUBLE_EQ(e4->errorRate(), 0.4);
    // The time-out counts as wrong but not in the mean: (1000 + 3000 + 1000 + 1000) / 4.
    ASSERT_TRUE(e4->meanMs);
    EXPECT_DOUBLE_EQ(*e4->meanMs, 1500);

    const ProgressData all = LoadProgress(db, "TrebleClef", PeriodOf(ProgressPeriod::All, now));
    EXPECT_EQ(all.runs.size(), 3u);
    ASSERT_EQ(all.confusions.size(), 2u);
    // E4 was read as F twice 40 days ago and once 10 days ago, G4 as A once in each of those runs.
    // The time-out names no note, so it makes no confusion.
    EXPECT_EQ(ConfusionText(all.confusions[0]), "E4 read as F: 3 times");
    EXPECT_EQ(ConfusionText(all.confusions[1]), "G4 read as A: 2 times");
    EXPECT_EQ(db.drills(), (std::vector<std::string>{"TrebleClef", "BassClef"}));
}

// Plain SQL on the file, as another program (or an older version) would run it.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ leaves only Exec, not the calling test, which goes on with the failure recorded.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The triggers go along with the tables they keep up to date. One left behind would make later
// changes to answers or runs fail on a missing table.
constexpr const char* kDropSums =
    "DROP TRIGGER answers_add_to_days; DROP TRIGGER answers_leave_days; DROP TRIGGER runs_leave_days; "
    "DROP TABLE item_days; DROP TABLE confusion_days;";

// The statistics of a period as text, to compare two ways of reading them.
std::string StatsText(HistoryDb& db, const std::string& drill, const Period& period) {
    // An item reads item:answers/wrong/mean, with - for no mean. Comparing the texts also checks
    // the order of both lists, and the means to six decimals.
    std::string out;
    for (const ItemStat& s : db.itemStats(drill, period))
        out += s.item + ":" + std::to_string(s.answers) + "/" + std::to_string(s.wrong) + "/" +
               (s.meanMs ? std::to_string(*s.meanMs) : "-") + " ";
    for (const Confusion& c : db.confusions(drill, period, 10)) out += ConfusionText(c) + " ";
    return out;
}

// Runs either side of midnight and of the periods' starts, read from the
// per-day sums and, with the sums taken out of a copy, from every answer.
TEST(HistoryAggregates, TheDailySumsGiveWhatTheAnswersGiveThroughWritesAndDeletes) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    const AnswerRecord e4Right{"E4 treble", "E4", "E", true, 1000, "button"};
    const AnswerRecord e4AsF{"E4 treble", "E4", "F", false, 3000, "key"};
    const AnswerRecord e4Timeout{"E4 treble", "E4", std::nullopt, false, 9000, "timeout"};
    const AnswerRecord g4AsA{"G4 treble", "G4", "A", false, 2000, "button"};
    const struct {
        const char* at;
        std::vector<AnswerRecord> answers;
        const char* drill;
    } runs[] = {
        {"2026-05-01T09:00:00Z", {e4AsF, g4AsA}, "TrebleClef"},
        {"2026-05-01T14:00:00Z", {e4Right, e4Timeout}, "TrebleClef"},
        {"2026-05-01T23:59:59Z", {e4AsF, e4AsF}, "TrebleClef"},
        {"2026-05-02T00:00:00Z", {g4AsA, e4Right}, "TrebleClef"},
        {"2026-05-02T00:00:00Z", {g4AsA}, "BassClef"},
        {"2026-05-03T08:00:00Z", {e4Timeout}, "TrebleClef"},
    };
    {
        HistoryDb db(path);
        for (const auto& r : runs) {
            RunRecord run = MakeRun(r.drill, r.at, 0);
            run.answers = r.answers;
            run.items = static_cast<int>(r.answers.size());
            ASSERT_TRUE(db.write(std::span(&run, 1)));
        }
    }
    // No start at all, then starts that cut the days in different ways. Midnight takes in whole
    // days, while noon and 23:59:59 cut through 2026-05-01, which a sum for that day cannot answer
    // alone. 00:00:01 falls just after the midnight runs, and June after everything, so both texts
    // must be empty there.
    const std::vector<Period> periods = {{""},
                                         {"2026-05-01T00:00:00Z"},
                                         {"2026-05-01T12:00:00Z"},
                                         {"2026-05-01T23:59:59Z"},
                                         {"2026-05-02T00:00:01Z"},
                                         {"2026-06-01T00:00:00Z"}};
    // Compares the file with a copy stripped of its sums, for both drills and all periods. No
    // HistoryDb may be open on path during the call: only the main file is copied, and in WAL mode
    // the newest pages may still be in the -wal file.
    const auto agree = [&](const char* when) {
        const std::string copy = dir.file("answers-only.sqlite");
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        // A newer version's file is only read, so its sums are not made again.
        const std::string newer = "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion + 1) + ";";
        Exec(copy, (kDropSums + newer).c_str());
        HistoryDb sums(path);
        HistoryDb answers(copy);
        // Had the copy made its sums again, the test would compare sums with sums and prove
        // nothing.
        ASSERT_EQ(answers.problem(), HistoryProblem::Newer);
        for (const char* drill : {"TrebleClef", "BassClef"})
            for (const Period& p : periods)
                EXPECT_EQ(StatsText(sums, drill, p), StatsText(answers, drill, p))
                    << when << " " << drill << " " << p.since;
    };
    agree("as written");
    EXPECT_EQ(Query(path, "SELECT SUM(answers) FROM item_days"), "10");
    {
        HistoryDb db(path);
        // From noon on E4 has 6 answers, 4 of them wrong: two read as F and two time-outs. The
        // mean leaves out the time-outs: (1000 + 3000 + 3000 + 1000) / 4 = 2000.
        EXPECT_EQ(StatsText(db, "TrebleClef", {"2026-05-01T12:00:00Z"}),
                  "E4 treble:6/4/2000.000000 G4 treble:1/1/2000.000000 E4 read as F: 2 times G4 read as A: 1 time ");
    }
    // Another program deletes a run and adds an answer to another.
    Exec(path,
         "DELETE FROM runs WHERE started_at = '2026-05-01T23:59:59Z'; "
         "INSERT INTO answers VALUES (1, 3, 'G4 treble', 'G4', 'B', 0, 1500, 'key');");
    // Both changes fall on 2026-05-01: two E4 answers go with their run and a new confusion, G4
    // read as B, arrives. Neither passed through HistoryDb, so the sums must follow from within
    // the database.
    agree("after other writers");
    {
        HistoryDb db(path);
        ASSERT_TRUE(db.clear());
    }
    EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM item_days") + Query(path, "SELECT COUNT(*) FROM confusion_days"), "00");
    agree("cleared");
}

TEST(HistoryAggregates, AFileWithoutTheSumsGetsThemFromItsAnswersAtOpening) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    {
        HistoryDb db(path);
        const std::vector<RunRecord> runs = {MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 6, 3),
                                             MakeRun("BassClef", "2026-05-02T10:00:00Z", 4, 2)};
        ASSERT_TRUE(db.write(runs));
    }
    Exec(path, kDropSums);
    HistoryDb db(path);
    // The columns run together without separators: 424 is 4 answers, 2 wrong, 4 timed, then the
    // summed milliseconds, 4006. TrebleClef has 6, 2 and 6, and 6 * 1000 + (0 + 1 + 2 + 3 + 4 + 5)
    // = 6015.
    EXPECT_EQ(Query(path,
                    "SELECT group_concat(drill || day || answers || wrong || timed || response_ms, ' ') FROM "
                    "(SELECT * FROM item_days ORDER BY drill)"),
              "BassClef2026-05-02424" + std::to_string(1000 + 1001 + 1002 + 1003) + " TrebleClef2026-05-01626" +
                  std::to_string(6 * 1000 + 15));
    EXPECT_EQ(Query(path, "SELECT SUM(count) FROM confusion_days"), "4");
    EXPECT_EQ(db.schemaVersion(),
              kHistorySchemaVersion);  // the sums are no new version: an older program still writes the file
}

TEST(HistoryFailure, ANewerFileIsOnlyReadAndNeverChanged) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    {
        HistoryDb db(path);
        const RunRecord r = MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 2);
        ASSERT_TRUE(db.write(std::span(&r, 1)));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // 7 has to stay above kHistorySchemaVersion; once the schema reaches that number, the file no
    // longer counts as newer.
    sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    HistoryDb db(path);
    EXPECT_EQ(db.problem(), HistoryProblem::Newer);
    EXPECT_TRUE(db.readable());
    EXPECT_FALSE(db.writable());
    EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
    EXPECT_FALSE(db.write(std::span(&r, 1)));
    EXPECT_FALSE(db.clear());
    // The refused write and clear must leave no trace: still one run, the same version, and the
    // file in its place.
    EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), "1");
    EXPECT_EQ(Query(path, "PRAGMA user_version"), "7");
    EXPECT_TRUE(db.setAsidePath().empty());
}

TEST(HistoryFailure, ADamagedFileIsSetAsideAndAFreshOneBegun) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    // Not a database at all, and a database whose pages were overwritten.
    for (const bool wholeFile : {true, false}) {
        // The second round needs an empty folder, or it would meet the fresh database and the
        // set-aside file of the first.
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        if (wholeFile) {
            std::ofstream(path) << std::string(8192, 'x');
        } else {
            {
                HistoryDb db(path);
                std::vector<RunRecord> runs(20, MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 50));
                ASSERT_TRUE(db.write(runs));
            }
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            // Skipping 4096 bytes spares the SQLite header and, with pages of that size, the
            // schema on page 1. The file still passes for a database, but the six pages after it,
            // up to byte 28672, are junk.
            f.seekp(4096);
            const std::string junk(4096 * 6, '\xA5');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        HistoryDb db(path);
        const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
        // The new run must be the only one in the fresh file; the 20 old ones are not carried
        // over. With that file working, problem() is None again, and setAsidePath() alone tells
        // what happened.
        EXPECT_TRUE(db.write(std::span(&r, 1))) << wholeFile;
        EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u) << wholeFile;
        ASSERT_FALSE(db.setAsidePath().empty()) << wholeFile;
        EXPECT_TRUE(std::filesystem::exists(db.setAsidePath())) << wholeFile;
        EXPECT_EQ(db.problem(), HistoryProblem::None);
    }
}

// A damaged page that no statement of the opening reads: SQLite reports
// nothing, and the runs written afterwards went missing from the charts.
TEST(HistoryFailure, ADamagedIndexPageIsFoundAtOpeningAndTheFileSetAside) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    {
        HistoryDb db(path);
        const std::vector<RunRecord> runs(6, MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 3));
        ASSERT_TRUE(db.write(runs));
    }
    // Closing checkpointed the journal: every page is in the file.
    ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
    // Six short runs fit on one page, so the root page of the index is also its leaf.
    const int page = std::stoi(Query(path, "SELECT rootpage FROM sqlite_master WHERE name = 'runs_by_drill'"));
    const int pageSize = std::stoi(Query(path, "PRAGMA page_size"));
    {
        // The leaf's cell pointers, after its 8-byte header, all set to 0.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1: page 5 of 4096 bytes begins at 4 * 4096 = 16384, its pointers at
        // 16392. Twelve zero bytes cover the two-byte pointers of six cells, while the header
        // still claims those cells.
        f.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
        const std::string zeros(12, '\0');
        f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    ASSERT_NE(Query(path, "PRAGMA integrity_check"), "ok");

    HistoryDb db(path);
    ASSERT_FALSE(db.setAsidePath().empty());
    EXPECT_EQ(db.problem(), HistoryProblem::None);
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
    EXPECT_TRUE(db.write(std::span(&r, 1)));
    EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
}

// Pages whole, but a run's drill changed behind its index's back (as a
// hand edit without the index, or a torn copy, leaves it).
TEST(HistoryFailure, AnIndexThatDisagreesWithItsTableIsFoundAtOpening) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    {
        HistoryDb db(path);
        const std::vector<RunRecord> runs(3, MakeRun("BassClef", "2026-05-01T10:00:00Z", 3));
        ASSERT_TRUE(db.write(runs));
    }
    // The table's text, changed in place: same length, so no page moves.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Only the first place found is changed, and the new name has eight letters like the old, so
    // the record lengths still hold. The checks below confirm that table and index now differ.
    const auto tableAt = bytes.find("BassClef");
    ASSERT_NE(tableAt, std::string::npos);
    bytes.replace(tableAt, 8, "TrebClef");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    // quick_check does not compare indexes with their tables, integrity_check does. The pair shows
    // that this damage is the kind the quicker check passes over.
    ASSERT_EQ(Query(path, "PRAGMA quick_check"), "ok");
    ASSERT_NE(Query(path, "PRAGMA integrity_check"), "ok");

    HistoryDb db(path);
    EXPECT_FALSE(db.setAsidePath().empty());
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
    EXPECT_TRUE(db.write(std::span(&r, 1)));
    EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
}

TEST(HistoryFailure, ALockHeldPastTheWaitFailsTheWriteWhichSucceedsLater) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    // With no waiting time the held lock fails the write at once. The database is opened before
    // the lock is taken, because opening a new file writes to it.
    HistoryDb db(path, {.busyTimeoutMs = 0, .vfs = {}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without any change being made.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
    EXPECT_FALSE(db.write(std::span(&r, 1)));
    EXPECT_EQ(db.problem(), HistoryProblem::Locked);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same object writes the same run again, so a lock must not spoil it for later. The count
    // of 1 shows that the failed attempt stored nothing.
    EXPECT_TRUE(db.write(std::span(&r, 1)));
    EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), "1");
}

TEST(HistoryFailure, AFolderThatCannotHoldTheFileLeavesNothingOpen) {
    TempFolder dir;
    // A plain file stands where the folder should be, so neither folder nor database can be made.
    // The calls below must still return, with false or nothing.
    std::ofstream(dir.file("plain")) << "a file, not a folder";
    HistoryDb db(dir.file("plain/history.sqlite"));
    EXPECT_FALSE(db.readable());
    EXPECT_EQ(db.problem(), HistoryProblem::CannotOpen);
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 2);
    EXPECT_FALSE(db.write(std::span(&r, 1)));
    EXPECT_TRUE(db.runSeries("TrebleClef", {}).empty());
}

// A tmpfs of its own: full when small, read-only when remounted so. Root
// only; skipped where mounting is refused.
struct Mount {
    explicit Mount(const std::string& where, const char* options) : path(where) {
        mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options) == 0;
    }
    bool remountReadOnly() { return ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
    ~Mount() {
        // MNT_DETACH takes the mount off the path even if a file in it is still open.
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
    std::string path;
    bool mounted = false;
};

TEST(HistoryFailure, AFullDiskFailsTheWholeRunAndKeepsTheEarlierOnes) {
    TempFolder dir;
    // Declared between dir and db on purpose: destruction runs backwards, so the database closes
    // first, then the disk is unmounted, and the folder goes last.
    Mount disk(dir.path, "size=160k");  // room for an empty file, not for the big runs
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs was refused";
    const std::string path = dir.file("history.sqlite");
    HistoryDb db(path);
    ASSERT_TRUE(db.writable());
    const RunRecord small = MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 5);
    ASSERT_TRUE(db.write(std::span(&small, 1)));
    const std::vector<RunRecord> big(10, MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 999));
    EXPECT_FALSE(db.write(big));
    EXPECT_EQ(db.problem(), HistoryProblem::Full);
    // None of the ten runs is there, not even those that would have fitted: one call to write
    // stores all its runs or none.
    EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
}

TEST(HistoryFailure, AReadOnlyFileSystemIsReadButNotWritten) {
    TempFolder dir;
    Mount disk(dir.path, "size=1m");
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs was refused";
    const std::string path = dir.file("history.sqlite");
    {
        HistoryDb db(path);
        const RunRecord r = MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 3);
        ASSERT_TRUE(db.write(std::span(&r, 1)));
    }
    // The block above has closed the file. Linux refuses a read-only remount while a file is open
    // for writing.
    ASSERT_TRUE(disk.remountReadOnly());
    HistoryDb db(path);
    EXPECT_FALSE(db.writable());
    EXPECT_EQ(db.problem(), HistoryProblem::ReadOnly);
    const RunRecord r = MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 3);
    EXPECT_FALSE(db.write(std::span(&r, 1)));
    EXPECT_EQ(db.problem(), HistoryProblem::ReadOnly);
}

TEST(HistoryJournal, WithoutSharedMemoryTheRollbackJournalIsUsed) {
    TempFolder dir;
    // unix-none is SQLite's VFS without file locking. It offers no shared memory, which WAL
    // normally needs, so the journal mode has to fall back to delete.
    HistoryDb db(dir.file("history.sqlite"), {.busyTimeoutMs = 100, .vfs = "unix-none"});
    ASSERT_TRUE(db.writable());
    EXPECT_EQ(db.journalMode(), "delete");
    const RunRecord r = MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 3);
    EXPECT_TRUE(db.write(std::span(&r, 1)));
}

TEST(HistoryConcurrency, TwoInstancesRecordingAtOnceLoseNoRun) {
    TempFolder dir;
    const std::string path = dir.file("history.sqlite");
    // Makes the tables before the threads start, so they compete over writing runs and not over
    // creating the file.
    HistoryDb first(path);
    auto record = [&](const std::string& drill) {
        HistoryDb db(path, {.busyTimeoutMs = 10000, .vfs = {}});
        for (int i = 0; i < 40; ++i) {
            const RunRecord r = MakeRun(drill, "2026-05-01T10:00:00Z", 30);
            EXPECT_TRUE(db.write(std::span(&r, 1)));
        }
    };
    std::thread a(record, "TrebleClef");
    std::thread b(record, "BassClef");
    a.join();
    b.join();
    // Two threads of 40 runs make 80, with 30 answers each 2400.
    EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), "80");
    EXPECT_EQ(Query(path, "SELECT count(*) FROM answers"), "2400");
}

TEST(HistoryExport, OneRowPerAnswerQuotedAndSafeForSpreadsheets) {
    TempFolder dir;
    HistoryDb db(dir.file("history.sqlite"));
    RunRecord r = MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 0);
    r.student = "=Smith, \"Jo\"";
    r.answers = {{"E4 treble", "E4", "F", false, 1200, "key"},
                 {"G4 treble", "G4", std::nullopt, false, 5000, "timeout"}};
    r.items = 2;
    ASSERT_TRUE(db.write(std::span(&r, 1)));
    const std::string csv = HistoryCsv(db);
    // The leading = gets an apostrophe so that a spreadsheet takes the name as text, not as a
    // formula. Its comma and quotes put the field in quotes, with the inner ones doubled. A
    // missing answer becomes an empty field, as between F4-style columns expected and correct in
    // the second row.
    EXPECT_EQ(
        csv,
        "run_id,started_at,student,drill,test_mode,outcome,seq,item,expected,given,correct,response_ms,input\r\n"
        "1,2026-05-01T10:00:00Z,\"'=Smith, \"\"Jo\"\"\",TrebleClef,0,finished,1,E4 treble,E4,F,0,1200,key\r\n"
        "1,2026-05-01T10:00:00Z,\"'=Smith, \"\"Jo\"\"\",TrebleClef,0,finished,2,G4 treble,G4,,0,5000,timeout\r\n");
    EXPECT_TRUE(db.clear());
    EXPECT_TRUE(db.runSeries("TrebleClef", {}).empty());
}

TEST(ProgressView, ColoursTextsAndChartCeilings) {
    EXPECT_EQ(ErrorRateColour(0), (Rgb{80, 200, 80}));
    EXPECT_EQ(ErrorRateColour(0.25), (Rgb{240, 220, 60}));
    EXPECT_EQ(ErrorRateColour(0.5), (Rgb{230, 60, 50}));
    EXPECT_EQ(ErrorRateColour(1), (Rgb{230, 60, 50}));
    EXPECT_EQ(MeanTimeText(1449.0), "1.4 s");
    EXPECT_EQ(MeanTimeText(std::nullopt), "-");
    EXPECT_EQ(ConfusionText({"E4", "F", 1}), "E4 read as F: 1 time");
    // 73 and 0 end at the second argument, the least ceiling allowed. 3.2 is above its 1 and goes
    // up to 5, not 4.
    EXPECT_EQ(ChartCeiling(73, 100), 100);
    EXPECT_EQ(ChartCeiling(3.2, 1), 5);
    EXPECT_EQ(ChartCeiling(0, 1), 1);
}

}  // namespace
}  // namespace tonalis
