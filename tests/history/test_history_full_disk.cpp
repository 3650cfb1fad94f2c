// The history's writers on a real file system with no room left: the
// database keeps every run it had, and an export keeps the earlier file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "../support/FullDisk.h"
#include "HistoryFixture.h"
#include "history/HistoryDb.h"
#include "history/ProgressView.h"
#include "settings/ReplaceFile.h"

namespace tonalis {
namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// For spares of no block up to a few, so that the failure comes at each of
// SQLite's writes in turn (journal, pages, checkpoint).
TEST(HistoryFullDisk, TheDatabaseKeepsItsRunsAndTakesNewOnesOnceThereIsRoom) {
    for (const long spare : {0L, 1L, 2L, 4L, 8L}) {
        SCOPED_TRACE(spare);
        testing::FullFileSystem disk(512 * 1024);
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        const std::string path = disk.file("history.sqlite");
        {
            HistoryDb db(path);
            ASSERT_TRUE(db.writable());
            const auto earlier = testing::MakeRun("TrebleClef", "2026-05-01T10:00:00Z", 20);
            ASSERT_TRUE(db.write(std::span(&earlier, 1)));
            ASSERT_TRUE(disk.fill(spare));
            const std::vector<RunRecord> big(20, testing::MakeRun("TrebleClef", "2026-05-02T10:00:00Z", 400));
            EXPECT_FALSE(db.write(big));
            EXPECT_EQ(db.problem(), HistoryProblem::Full);
            EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 1u);
        }
        // Opened again on the full disk: the earlier run, whole.
        {
            HistoryDb db(path);
            ASSERT_TRUE(db.readable());
            EXPECT_TRUE(db.setAsidePath().empty()) << "the full disk was taken for damage";
            const auto runs = db.runSeries("TrebleClef", {});
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].items, 20);
            EXPECT_EQ(testing::Query(path, "PRAGMA integrity_check"), "ok");
        }
        // Room again: the next run goes in.
        ASSERT_EQ(::unlink(disk.file("filler").c_str()), 0);
        HistoryDb db(path);
        const auto later = testing::MakeRun("TrebleClef", "2026-05-03T10:00:00Z", 5);
        EXPECT_TRUE(db.write(std::span(&later, 1)));
        EXPECT_EQ(db.runSeries("TrebleClef", {}).size(), 2u);
    }
}

TEST(HistoryFullDisk, AnExportOntoAFullDiskKeepsTheEarlierFile) {
    testing::FullFileSystem disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    testing::TempFolder dir;
    HistoryDb db(dir.file("history.sqlite"));
    const std::vector<RunRecord> runs(5, testing::MakeRun("BassClef", "2026-05-01T10:00:00Z", 200));
    ASSERT_TRUE(db.write(runs));
    const std::string csv = HistoryCsv(db);
    ASSERT_GT(csv.size(), 8u * testing::FullFileSystem::kBlock);

    const std::string out = disk.file("practice.csv");
    std::ofstream(out) << "earlier export\n";
    ASSERT_TRUE(disk.fill());
    const WriteOutcome result = ReplaceFile(out, csv);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error == ENOSPC || result.error == EDQUOT) << result.error;
    EXPECT_EQ(Contents(out), "earlier export\n");
}

}  // namespace
}  // namespace tonalis
