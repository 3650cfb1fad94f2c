/*
 * Checks that ReplaceFile changes a file entirely or not at all: after success the target holds
 * the new bytes, after a failure still the old ones, with no temporary file left beside it. The
 * tests put contents down directly, call ReplaceFile, then read the target back and list its
 * folder. Failures are injected one step at a time by FailingFileSteps, or arise from a file
 * system that is really full.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "../support/FailingFileSteps.h"
#include "../support/FullDisk.h"
#include "settings/ReplaceFile.h"

namespace tonalis {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs.
void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every name in the folder, hidden ones too.
Names Listing(const std::string& folder) {
    Names names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The name holds only the process id, so one Folder may live at a time: a second would empty the
// first. Clearing it first removes what an interrupted run with the same id left behind.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("tonalis-replace-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
    fs::path path;
};

// The literal is split because A, d and a are hex digits and would otherwise be taken into the \x
// escape. The 4 counts the bytes before the filler, 52 in all. kNew has the same length and start,
// so only comparing contents tells the two apart.
const std::string kOld = std::string(
                             "\x03"
                             "Ada",
                             4) +
                         std::string(48, '\x01');
const std::string kNew = std::string(
                             "\x03"
                             "Ada",
                             4) +
                         std::string(48, '\x02');

TEST(ReplaceFile, ReplacesTheFileAndLeavesNothingBeside) {
    Folder dir;
    const std::string target = dir.file("ada.tlx");
    Put(target, kOld);
    // chmod ignores the umask, so the mode before the replacement is exactly 0640 on every
    // machine.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    EXPECT_TRUE(ReplaceFile(target, kNew).ok());
    EXPECT_EQ(Slurp(target), kNew);
    EXPECT_EQ(Listing(dir.path.string()), Names{"ada.tlx"});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps who may read it";

    const std::string fresh = dir.file("new.ini");
    // Here the target does not exist yet, so there is no mode to keep and the one passed in
    // applies. Empty contents must still create a file, which the stat below confirms.
    EXPECT_TRUE(ReplaceFile(fresh, "", SystemFileSteps(), 0600).ok());
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST(ReplaceFile, ALinkKeepsPointingAtTheReplacedFile) {
    Folder dir;
    const std::string real = dir.file("real.tlx");
    const std::string link = dir.file("link.tlx");
    Put(real, kOld);
    fs::create_symlink(real, link);
    // Renaming onto the link's own path would turn the link into a plain file and leave real.tlx
    // with the old bytes, so the link has to be followed first.
    EXPECT_TRUE(ReplaceFile(link, kNew).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(real), kNew);
}

TEST(ReplaceFile, AFailingStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    const struct {
        WriteStep step;
        int error;
    } cases[] = {
        {WriteStep::Open, ENOSPC},  {WriteStep::Open, EACCES}, {WriteStep::Write, ENOSPC}, {WriteStep::Flush, ENOSPC},
        {WriteStep::Flush, EDQUOT}, {WriteStep::Sync, EIO},    {WriteStep::Close, EIO},    {WriteStep::Rename, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Folder dir;
        const std::string target = dir.file("ada.tlx");
        Put(target, kOld);
        testing::FailingFileSteps steps(c.step, c.error);
        // The outcome must name both the error and the step it came from. At Rename the temporary
        // file is already complete, yet it has to go just as after a failed Open.
        const WriteOutcome out = ReplaceFile(target, kNew, steps);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(out.step, c.step);
        EXPECT_EQ(Slurp(target), kOld);
        EXPECT_EQ(Listing(dir.path.string()), Names{"ada.tlx"});
    }
}

TEST(ReplaceFile, OntoAFullFileSystem) {
    // Small contents wait in the stream's buffer and fail at the flush; large
    // ones fail in the write itself. Either way the old file stays.
    const struct {
        const char* what;
        std::size_t size;
        long spare;
    } cases[] = {
        {"no block left, small file", kNew.size(), 0},
        {"no block left, large file", 64 * 1024, 0},
        {"one block left, larger file", 3 * 4096, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FullFileSystem disk;
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        const std::string target = disk.file("ada.tlx");
        // Written before the disk is filled, since the old file needs room of its own.
        Put(target, kOld);
        ASSERT_TRUE(disk.fill(c.spare));
        // The sizes are 52, 65,536 and 12,288 bytes. The step is not checked, because it depends
        // on how much the stream buffers; the error is ENOSPC in each case.
        const WriteOutcome out = ReplaceFile(target, std::string(c.size, 'x'));
        EXPECT_EQ(out.error, ENOSPC);
        EXPECT_EQ(Slurp(target), kOld);
        EXPECT_EQ(Listing(disk.path()), (Names{"ada.tlx", "filler"}));
        EXPECT_EQ(disk.freeBlocks(), c.spare) << "the temporary file's blocks are given back";
    }
}

}  // namespace
}  // namespace tonalis
