#pragma once

// Where score files are read and written, and how a failure is told.

#include <cstdint>
#include <string>
#include <vector>

namespace tonalis {

// The file-system failures the error reports name.
enum class FileError {
    None,
    Unknown,           // failed, with no better account of why
    Generic,
    NotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    InvalidHandle,
    RemoveCurrentDir,
    DirectoryFull,
    BadSeek,
    HardwareIo,
    SharingViolation,
    LockViolation,
    DiskFull,
    EndOfFile,
};

struct FileReadResult {
    FileError error = FileError::None;
    std::vector<std::uint8_t> data;
    // The name is a pipe, a device or a socket: nothing was read, and no
    // score file can be there.
    bool notAFile = false;
};

struct FileWriteResult {
    FileError error = FileError::None;
    bool created = true;  // false when the failure came before any byte could be written
};

class ScoreFiles {
public:
    virtual ~ScoreFiles() = default;
    virtual FileReadResult read(const std::string& path) = 0;
    // Replaces the file only once the new one is complete: a failed write
    // leaves the old file as it was.
    virtual FileWriteResult write(const std::string& path, const std::vector<std::uint8_t>& data) = 0;
};

// The failure an errno names; Unknown for one the reports have no text for.
// ENOENT is NotFound when the file's folder exists, else BadPath.
FileError FileErrorOfErrno(int error, bool folderExists);

enum class FileAction { Load, Save };

// The error report for a failure: the error's own text with the file's name,
// or the general text of the action.
std::string FileErrorText(FileError error, const std::string& fileName, FileAction action, bool created);

inline constexpr const char* kUnexpectedFileFormat = "Unexpected file format.";
inline constexpr const char* kPleaseEnterName = "Please enter a name!";

}  // namespace tonalis
