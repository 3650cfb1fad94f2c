/*
 * Runs the score file reader and writer against real files, pipes and devices, since the results
 * depend on how the system answers. Each test works in a temporary folder of its own that is
 * removed when the test ends. Paths are passed as byte strings in the profile's form, and results
 * carry an error code besides the data or a flag.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>

#include "scores/QtScoreFiles.h"
#include "settings/QtProfileStore.h"

namespace tonalis {
namespace {

// Goes through QString, so it suits only names that are valid UTF-8.
std::string Path(const QTemporaryDir& dir, const char* name) {
    return PathToProfile(dir.filePath(QString::fromUtf8(name)));
}

TEST(QtScoreFiles, WritesAndReadsBackWithNothingLeftBeside) {
    QTemporaryDir dir;
    QtScoreFiles files;
    const std::string path = Path(dir, "Zoë.tlx");
    EXPECT_EQ(files.write(path, {1, 'Z', 0}).error, FileError::None);
    // The second write goes over an existing file, so replacing is tested as well as creating.
    EXPECT_EQ(files.write(path, {2, 'Z', 'o'}).error, FileError::None);
    const FileReadResult back = files.read(path);
    EXPECT_EQ(back.error, FileError::None);
    EXPECT_EQ(back.data, (std::vector<std::uint8_t>{2, 'Z', 'o'}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Zoë.tlx")});
}

TEST(QtScoreFiles, FailuresNameTheirCause) {
    QTemporaryDir dir;
    QtScoreFiles files;
    EXPECT_EQ(files.read(Path(dir, "missing.tlx")).error, FileError::NotFound);
    // The system reports a missing folder and a missing file with the same error, so the reader
    // has to tell them apart itself.
    EXPECT_EQ(files.read(Path(dir, "no/such/folder.tlx")).error, FileError::BadPath);
    EXPECT_EQ(files.read(PathToProfile(dir.path())).error, FileError::AccessDenied);
    const FileWriteResult intoMissingFolder = files.write(Path(dir, "no/such/folder.tlx"), {0});
    EXPECT_EQ(intoMissingFolder.error, FileError::BadPath);
    // Tells whether the file came into being before the failure; the save command chooses between
    // two messages by it.
    EXPECT_FALSE(intoMissingFolder.created);
    EXPECT_EQ(files.write(PathToProfile(dir.path()), {0}).error, FileError::AccessDenied);
}

TEST(QtScoreFiles, OnlyRegularFilesAreReadAndNoneBlocks) {
    QTemporaryDir dir;
    const std::string fifo = Path(dir, "pipe.tlx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A pipe with no writer, and devices that read as endless zeros or as nothing.
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        // The read runs on a thread of its own so that a blocking one can be timed. The path is
        // captured by reference, which holds because the future is finished before the loop moves
        // on.
        auto read = std::async(std::launch::async, [&path] { return QtScoreFiles().read(path); });
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Leaving the loop body is not enough to get away from a stuck read: the future's
            // destructor waits for its thread.
            ADD_FAILURE() << "the read blocks";
            // Let the blocked open() go so the test can end.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            read.wait();
            if (writer >= 0) ::close(writer);
            continue;
        }
        const FileReadResult result = read.get();
        // Not being a regular file is reported apart from the error code, which stays None, so a
        // caller has to look at both.
        EXPECT_TRUE(result.notAFile);
        EXPECT_EQ(result.error, FileError::None);
        EXPECT_TRUE(result.data.empty());
    }
}

TEST(QtScoreFiles, ANameThatIsNotUtf8IsTheFileSystemsBytes) {
    QTemporaryDir dir;
    // The bytes FF and FE never occur in UTF-8. They are appended to the finished path because a
    // trip through QString would replace them.
    const std::string path = PathToProfile(dir.path()) + "/sc\xff\xfe.tlx";
    QtScoreFiles files;
    ASSERT_EQ(files.write(path, {3, 'S'}).error, FileError::None);
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << "written under the very bytes given";
    EXPECT_EQ(files.read(path).data, (std::vector<std::uint8_t>{3, 'S'}));
    ::unlink(path.c_str());  // QTemporaryDir could not name it
}

TEST(QtScoreFiles, AReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    QTemporaryDir dir;
    QtScoreFiles files;
    const std::string path = Path(dir, "kept.tlx");
    ASSERT_EQ(files.write(path, {1, 'A'}).error, FileError::None);
    // The folder stays writable, so swapping in a new file by renaming would be permitted by the
    // system. The write must be refused because of the file's own permissions.
    QFile::setPermissions(PathFromProfile(path), QFileDevice::ReadOwner);
    const FileWriteResult r = files.write(path, {2, 'B', 'C'});
    EXPECT_EQ(r.error, FileError::AccessDenied);
    EXPECT_EQ(files.read(path).data, (std::vector<std::uint8_t>{1, 'A'}));
}

}  // namespace
}  // namespace tonalis
