#pragma once

// How a failed read or write of a user's file is named and told.

#include <string>

namespace tonalis {

// The file-system failures the error reports name.
enum class FileError {
    None,
    Unknown,  // failed, with no better account of why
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

// The failure an errno names; Unknown for one the reports have no text for.
// ENOENT is NotFound when the file's folder exists, else BadPath.
FileError FileErrorOfErrno(int error, bool folderExists);

enum class FileAction { Load, Save };

// The error report for a failure: the error's own text with the file's name,
// or the general text of the action.
std::string FileErrorText(FileError error, const std::string& fileName, FileAction action, bool created);

}  // namespace tonalis
