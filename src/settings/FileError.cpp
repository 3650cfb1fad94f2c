#include "settings/FileError.h"

#include <cerrno>

namespace tonalis {

namespace {
const char* PatternOf(FileError e) {
    switch (e) {
        case FileError::Generic: return "An unknown error occurred while accessing %1.";
        case FileError::NotFound: return "%1 was not found.";
        case FileError::BadPath: return "%1 contains an invalid path.";
        case FileError::TooManyOpenFiles: return "%1 could not be opened because there are too many open files.";
        case FileError::AccessDenied: return "Access to %1 was denied.";
        case FileError::InvalidHandle: return "An invalid file handle was associated with %1.";
        case FileError::RemoveCurrentDir: return "%1 could not be removed because it is the current directory.";
        case FileError::DirectoryFull: return "%1 could not be created because the directory is full.";
        case FileError::BadSeek: return "Seek failed on %1";
        case FileError::HardwareIo: return "A hardware I/O error was reported while accessing %1.";
        case FileError::SharingViolation: return "A sharing violation occurred while accessing %1.";
        case FileError::LockViolation: return "A locking violation occurred while accessing %1.";
        case FileError::DiskFull: return "Disk full while accessing %1.";
        case FileError::EndOfFile: return "An attempt was made to access %1 past its end.";
        case FileError::None:
        case FileError::Unknown: break;
    }
    return nullptr;
}
}  // namespace

FileError FileErrorOfErrno(int error, bool folderExists) {
    switch (error) {
        // A missing folder makes the path itself wrong, not just the file.
        case ENOENT: return folderExists ? FileError::NotFound : FileError::BadPath;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return FileError::BadPath;
        case EMFILE:
        case ENFILE: return FileError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileError::AccessDenied;
        case ENOSPC:
        case EDQUOT: return FileError::DiskFull;
        case EIO: return FileError::HardwareIo;
        case EBUSY:
        case ETXTBSY: return FileError::SharingViolation;
        case ENOLCK: return FileError::LockViolation;
        default: return FileError::Unknown;
    }
}

std::string FileErrorText(FileError error, const std::string& fileName, FileAction action, bool created) {
    if (const char* pattern = PatternOf(error)) {
        std::string text = pattern;
        text.replace(text.find("%1"), 2, fileName);
        return text;
    }
    if (action == FileAction::Load) return "Failed to open document.";
    return created ? "Failed to save document." : "Invalid filename.";
}

}  // namespace tonalis
