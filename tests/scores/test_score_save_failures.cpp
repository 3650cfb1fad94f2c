/*
 * Saves a score file through the menu command while a chosen file step fails or the disk is full,
 * and checks that neither the file nor the scores in memory are lost. The fixture first puts a
 * valid old file on disk, openAndImprove loads it and betters one score, and
 * ExpectSaveFailedSafely then runs the save and compares the prompts, document, bytes and folder
 * with what they should be. The failure comes in through the FileSteps object handed to the
 * fixture. A last test runs the same path with the system's own steps, to show that a save without
 * a failure does replace the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "../support/FailingFileSteps.h"
#include "../support/Fakes.h"
#include "../support/FullDisk.h"
#include "drills/CommandTable.h"
#include "scores/QtScoreFiles.h"
#include "scores/ScoreCommands.h"
#include "scores/ScoreFile.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector, so
// a lost file shows up as a mismatch with the old bytes.
std::vector<std::uint8_t> Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because directory iteration has no fixed order. A temporary file left behind by a save
// appears as an extra name.
Names Listing(const std::string& folder) {
    Names names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A student's file opened, improved in test mode and saved with Ctrl+S.
struct SaveOfAnImprovedFile {
    // Writes the old file with a plain stream and not through steps, so a step scripted to fail
    // cannot spoil the setup.
    explicit SaveOfAnImprovedFile(const std::string& folder, FileSteps& steps)
        : path(folder + "/ada.tlx"), files(steps) {
        ScoreRecord old;
        old.StudentName = "Ada";
        old.score(DrillKind::TrebleClef) = {70, 96};
        oldBytes = EncodeScoreFile(old);
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before load opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(oldBytes.data()), static_cast<std::streamsize>(oldBytes.size()));
        settings.TestMode = 1;
    }
    // Kept out of the constructor because ASSERT_TRUE returns from its function, which a
    // constructor does not allow.
    void openAndImprove() {
        ASSERT_TRUE(commands.load(path));
        // 65 seconds beats the stored 70, so the document now differs from the file and a wrongly
        // written file can be told from the old one.
        doc.score(DrillKind::TrebleClef).UpdateBestTime(65);
        doc.modified = true;
    }

    std::string path;
    std::vector<std::uint8_t> oldBytes;
    Settings settings;
    testing::ScriptedPrompts prompts;
    QtScoreFiles files;
    RecentFileList recent;
    testing::MemoryProfileStore store;
    CTonalisDoc doc;
    TopScoreTable table;
    // Members are built in the order they are declared, so this stays last: the objects it is
    // given must exist first.
    ScoreCommands commands{doc, table, settings, prompts, files, recent, store};
};

// What a failed Ctrl+S must leave: one report, the scores still modified in
// memory under the same path, the old file byte for byte, nothing beside it.
void ExpectSaveFailedSafely(SaveOfAnImprovedFile& s, const std::string& folder, std::string message,
                            const Names& listing) {
    // Messages without a %1, such as "Invalid filename.", are compared as they stand.
    if (const auto at = message.find("%1"); at != std::string::npos) message.replace(at, 2, s.path);
    s.commands.runCommand(kCmdSave);
    EXPECT_EQ(s.prompts.messages, std::vector<std::string>{message});
    EXPECT_TRUE(s.doc.modified);
    EXPECT_EQ(s.doc.path, s.path);
    EXPECT_EQ(s.doc.title(), "ada.tlx");
    EXPECT_EQ(s.doc.score(DrillKind::TrebleClef).BestTime, 65) << "the improved score stays in memory";
    EXPECT_EQ(Slurp(s.path), s.oldBytes);
    EXPECT_EQ(Listing(folder), listing);
}

TEST(ScoreSaveFailures, EachFailingStepKeepsTheFileAndTheModifiedScores) {
    // The message depends on the step as well as the error: EINVAL reads "Invalid filename." at
    // Open but "Failed to save document." at Close. A spent quota (EDQUOT) is told as a full disk.
    const struct {
        WriteStep step;
        int error;
        const char* message;  // %1 stands for the file's path
    } cases[] = {
        {WriteStep::Open, ENOSPC, "Disk full while accessing %1."},
        {WriteStep::Open, EINVAL, "Invalid filename."},
        {WriteStep::Write, ENOSPC, "Disk full while accessing %1."},
        {WriteStep::Flush, ENOSPC, "Disk full while accessing %1."},
        {WriteStep::Flush, EDQUOT, "Disk full while accessing %1."},
        {WriteStep::Sync, EIO, "A hardware I/O error was reported while accessing %1."},
        {WriteStep::Close, EINVAL, "Failed to save document."},
        {WriteStep::Rename, EACCES, "Access to %1 was denied."},
    };
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tonalis-save-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + ": " + c.message);
        // Starts from an empty folder, so a file left by the case before cannot change this
        // listing.
        fs::remove_all(folder);
        fs::create_directories(folder);
        testing::FailingFileSteps failing(c.step, c.error);
        SaveOfAnImprovedFile s(folder.string(), failing);
        s.openAndImprove();
        ExpectSaveFailedSafely(s, folder.string(), c.message, {"ada.tlx"});
    }
    fs::remove_all(folder);
}

TEST(ScoreSaveFailures, AFullFileSystemKeepsTheFileAndTheModifiedScores) {
    testing::FullFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    SaveOfAnImprovedFile s(disk.path(), SystemFileSteps());
    s.openAndImprove();
    // The disk is filled after the old file is written and loaded, since the setup itself needs
    // room. The file that takes up the space is the "filler" in the expected listing.
    ASSERT_TRUE(disk.fill());
    ExpectSaveFailedSafely(s, disk.path(), "Disk full while accessing %1.", {"ada.tlx", "filler"});
}

TEST(ScoreSaveFailures, ASaveThatWorksIsUnchanged) {
    const fs::path folder = fs::temp_directory_path() / ("tonalis-saved-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        SaveOfAnImprovedFile s(folder.string(), SystemFileSteps());
        s.openAndImprove();
        s.commands.runCommand(kCmdSave);
        EXPECT_TRUE(s.prompts.messages.empty());
        EXPECT_FALSE(s.doc.modified);
        EXPECT_EQ(Slurp(s.path), EncodeScoreFile(s.doc.record));
        // One name in the folder means the save left no temporary file beside the result.
        EXPECT_EQ(Listing(folder.string()), Names{"ada.tlx"});
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tonalis
