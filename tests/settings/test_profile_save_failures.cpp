/*
 * Saves a whole profile through QtProfileStore while a step of the write fails, and checks that
 * the file on disk stays byte for byte what it was. Profile seeds a good file and remembers its
 * bytes; a test then hands acceptOptions the failing steps, compares the returned reason and calls
 * expectKept, which reads the file back through another store. Failures are injected by
 * FailingFileSteps or come from a file system filled until at most two blocks are free. The last
 * test keeps one store alive past a failure, to show that its pending values reach the disk with
 * the next flush that works.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../support/FailingFileSteps.h"
#include "../support/FullDisk.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// A missing file reads as an empty string, so a lost profile shows up as a failed comparison and
// not as an exception.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because directory order is unspecified. Hidden names are listed too, so a leftover
// temporary or lock file appears as an extra name.
Names Listing(const std::string& folder) {
    Names names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A profile of several blocks: the settings and every drill's full top ten.
struct Profile {
    explicit Profile(const std::string& folder) : path(folder + "/Tonalis Music Drills.ini") {
        QtProfileStore seed(file());
        Settings s;
        s.DrillTime = "2:00";
        SaveProfile(seed, s);
        TopScoreTable table;
        // Row k gets the time 30 + k and 90 copies of the letter 'a' + k, so row 9 holds 39 and
        // ninety j's, the values expectKept looks for. With ten rows, twelve drills carry 10,800
        // bytes of names alone, which makes the file span several blocks.
        for (int k = 0; k < kTopScoreRows; ++k) {
            table.time[k] = 30 + k;
            table.name[k] = std::string(90, static_cast<char>('a' + k));
        }
        for (int d = 0; d < 12; ++d) SaveTopScores(seed, static_cast<DrillKind>(d), table);
        // The flush must come before Slurp, or the remembered bytes could miss values still
        // pending in the store. An empty reason means success.
        EXPECT_EQ(seed.flush(), "");
        bytes = Slurp(path);
    }
    QString file() const { return QFile::decodeName(QByteArray::fromStdString(path)); }
    std::string reason(const char* pattern) const {
        std::string text = pattern;
        // The pattern must contain %1: without it find() gives npos and replace() throws.
        text.replace(text.find("%1"), 2, path);
        return text;
    }
    // The options accepted with a new drill time, written through `steps`.
    std::string acceptOptions(FileSteps& steps) {
        QtProfileStore store(file(), steps);
        Settings s;
        LoadProfile(store, s);
        s.DrillTime = "5:00";
        const std::string why = SaveProfile(store, s);
        Settings kept;
        // Read through the same store, so this sees the values in memory, whatever became of the
        // file.
        LoadProfile(store, kept);
        EXPECT_EQ(kept.DrillTime, "5:00") << "the store keeps the settings as chosen";
        return why;
    }
    // The file on disk is the old one, whole and readable.
    void expectKept() const {
        EXPECT_EQ(Slurp(path), bytes);
        QtProfileStore back(file());
        Settings s;
        LoadProfile(back, s);
        EXPECT_EQ(s.DrillTime, "2:00");
        TopScoreTable t;
        LoadTopScores(back, DrillKind::KeySignature, t);
        EXPECT_EQ(t.time[9], 39);
        EXPECT_EQ(t.name[9], std::string(90, 'j'));
    }

    std::string path;
    std::string bytes;
};

TEST(ProfileSaveFailures, EachFailingStepKeepsTheOldProfile) {
    // The text depends on the error number and not on the step: ENOSPC reads the same from Open
    // and Write, and EDQUOT shares it. EINVAL shows the text for a number without one of its own.
    const struct {
        WriteStep step;
        int error;
        const char* reason;
    } cases[] = {
        {WriteStep::Open, ENOSPC, "Disk full while accessing %1."},
        {WriteStep::Write, ENOSPC, "Disk full while accessing %1."},
        {WriteStep::Flush, EDQUOT, "Disk full while accessing %1."},
        {WriteStep::Sync, EIO, "A hardware I/O error was reported while accessing %1."},
        {WriteStep::Close, EINVAL, "An unknown error occurred while accessing %1."},
        {WriteStep::Rename, EACCES, "Access to %1 was denied."},
    };
    const fs::path folder = fs::temp_directory_path() / ("tonalis-profile-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case starts from an empty folder, so a file left by the case before cannot show up
        // in this one's listing.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Profile profile(folder.string());
        testing::FailingFileSteps failing(c.step, c.error);
        EXPECT_EQ(profile.acceptOptions(failing), profile.reason(c.reason));
        profile.expectKept();
        EXPECT_EQ(Listing(folder.string()), Names{"Tonalis Music Drills.ini"});
    }
    fs::remove_all(folder);
}

TEST(ProfileSaveFailures, AFullFileSystemKeepsTheOldProfile) {
    // With a block or two free QSettings alone cut the file short and said
    // nothing; with none its lock file failed.
    for (const long spare : {0L, 1L, 2L}) {
        SCOPED_TRACE(spare);
        testing::FullFileSystem disk;
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        Profile profile(disk.path());
        // The new profile is about as long as the old one, so more than three blocks cannot fit
        // into the two that are free at most, and each round must run out of space.
        ASSERT_GT(profile.bytes.size(), 3u * testing::FullFileSystem::kBlock);
        // Filled only after the profile is seeded, which needs the space itself. From here on the
        // real steps run and the error comes from the file system.
        ASSERT_TRUE(disk.fill(spare));
        EXPECT_EQ(profile.acceptOptions(SystemFileSteps()), profile.reason("Disk full while accessing %1."));
        profile.expectKept();
        EXPECT_EQ(Listing(disk.path()), (Names{"Tonalis Music Drills.ini", "filler"}));
        EXPECT_EQ(disk.freeBlocks(), spare);
    }
}

TEST(ProfileSaveFailures, WhatFailedIsStoredByTheNextFlushThatWorks) {
    const fs::path folder = fs::temp_directory_path() / ("tonalis-retry-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        Profile profile(folder.string());
        testing::FailingFileSteps failing(WriteStep::Sync, EIO);
        QtProfileStore store(profile.file(), failing);
        store.writeText("Settings", "DrillTime", "5:00");
        EXPECT_NE(store.flush(), "");
        // The store works through a reference to this object, so assigning to it mends the steps
        // under the same store, with its unsaved drill time still pending.
        failing = testing::FailingFileSteps(WriteStep::None, 0);
        // The recent-file list at exit writes what the options could not.
        RecentFileList recent;
        recent.add("/home/ada/ada.tlx");
        recent.save(store);
        // No flush is called here: save() itself must have brought both values to disk for a
        // second store to find them.
        QtProfileStore back(profile.file());
        EXPECT_EQ(back.readText("Settings", "DrillTime", ""), "5:00");
        EXPECT_EQ(back.readText(kRecentFileSection, "File1", ""), "/home/ada/ada.tlx");
        EXPECT_EQ(Listing(folder.string()), Names{"Tonalis Music Drills.ini"});
    }
    // The block above has ended, so both stores are gone before their folder is removed.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tonalis
