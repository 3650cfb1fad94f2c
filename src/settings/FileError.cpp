/*
 * Sorts a failure into one of a few kinds and turns the kind into a translated sentence for the
 * user. The errno is mapped first, and FileErrorText then looks up a pattern for the result, with
 * a general sentence when there is none. The two steps share only the FileError value, so an error
 * found without an errno can be reported as well.
 */
#include "settings/FileError.h"
#include "settings/Translate.h"

#include <cerrno>

namespace tonalis {

namespace {
// Null means no text of its own, and FileErrorText relies on it to reach the general texts. With
// no default label, a compiler that checks enum switches can point out an enumerator added without
// a case.
const char* PatternOf(FileError e) {
    switch (e) {
        case FileError::Generic: return TONALIS_TEXT("Messages", "An unknown error occurred while accessing %1.");
        case FileError::NotFound: return TONALIS_TEXT("Messages", "%1 was not found.");
        case FileError::BadPath: return TONALIS_TEXT("Messages", "%1 contains an invalid path.");
        case FileError::TooManyOpenFiles:
            return TONALIS_TEXT("Messages", "%1 could not be opened because there are too many open files.");
        case FileError::AccessDenied: return TONALIS_TEXT("Messages", "Access to %1 was denied.");
        case FileError::InvalidHandle:
            return TONALIS_TEXT("Messages", "An invalid file handle was associated with %1.");
        case FileError::RemoveCurrentDir:
            return TONALIS_TEXT("Messages", "%1 could not be removed because it is the current directory.");
        case FileError::DirectoryFull:
            return TONALIS_TEXT("Messages", "%1 could not be created because the directory is full.");
        case FileError::BadSeek: return TONALIS_TEXT("Messages", "Seek failed on %1");
        case FileError::HardwareIo:
            return TONALIS_TEXT("Messages", "A hardware I/O error was reported while accessing %1.");
        case FileError::SharingViolation:
            return TONALIS_TEXT("Messages", "A sharing violation occurred while accessing %1.");
        case FileError::LockViolation:
            return TONALIS_TEXT("Messages", "A locking violation occurred while accessing %1.");
        case FileError::DiskFull: return TONALIS_TEXT("Messages", "Disk full while accessing %1.");
        case FileError::EndOfFile: return TONALIS_TEXT("Messages", "An attempt was made to access %1 past its end.");
        case FileError::None:
        case FileError::Unknown: break;
    }
    return nullptr;
}
}  // namespace

// An errno of 0 is not treated as success: it falls to the default and gives Unknown.
FileError FileErrorOfErrno(int error, bool folderExists) {
    switch (error) {
        // A missing folder makes the path itself wrong, not just the file.
        case ENOENT: return folderExists ? FileError::NotFound : FileError::BadPath;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return FileError::BadPath;
        case EMFILE:
        case ENFILE: return FileError::TooManyOpenFiles;
        // A read-only file system and a folder opened for writing are both told as denied access.
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileError::AccessDenied;
        case ENOSPC:
        case EDQUOT: return FileError::DiskFull;
        case EIO: return FileError::HardwareIo;
        // ETXTBSY is a write to a program file that is running.
        case EBUSY:
        case ETXTBSY: return FileError::SharingViolation;
        case ENOLCK: return FileError::LockViolation;
        default: return FileError::Unknown;
    }
}

std::string FileErrorText(FileError error, const std::string& fileName, FileAction action, bool created) {
    // A kind with its own pattern gives the same sentence for loading and saving; action and
    // created count only when there is none.
    if (const char* pattern = PatternOf(error)) {
        return FillArgs(TrLatin1("Messages", pattern), {fileName});
    }
    if (action == FileAction::Load) return TrLatin1("Messages", "Failed to open document.");
    return TrLatin1("Messages", created ? TONALIS_TEXT("Messages", "Failed to save document.")
                                        : TONALIS_TEXT("Messages", "Invalid filename."));
}

}  // namespace tonalis
