#include "scores/QtScoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "settings/ReplaceFile.h"

namespace tonalis {

namespace {

// Paths are the file system's bytes as given: a name that is not valid text
// in the locale still names its file.
bool FolderExists(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return std::filesystem::is_directory(folder.empty() ? std::filesystem::path(".") : folder, ec);
}

FileError FromErrno(int e, const std::string& path) { return FileErrorOfErrno(e, FolderExists(path)); }

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileReadResult QtScoreFiles::read(const std::string& path) {
    FileReadResult result;
    // Without blocking: a pipe with no writer, or a terminal, would hold the
    // program in open() forever. Only a regular file is read at all.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        result.error = FromErrno(errno, path);
        if (result.error == FileError::Unknown) result.error = FileError::Generic;
        return result;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        result.error = FileError::Generic;
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = FileError::AccessDenied;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.notAFile = true;
        return result;
    }
    std::vector<std::uint8_t> bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(std::max<std::int64_t>(info.st_size, 0), kMaxBytes)));
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // A file that grew since fstat is read on, up to the cap.
            if (bytes.size() >= static_cast<std::size_t>(kMaxBytes)) break;
            bytes.resize(std::min<std::size_t>(bytes.size() + 4096, static_cast<std::size_t>(kMaxBytes)));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = FromErrno(errno, path);
            if (result.error == FileError::Unknown) result.error = FileError::HardwareIo;
            return result;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    result.data = std::move(bytes);
    return result;
}

FileWriteResult QtScoreFiles::write(const std::string& path, const std::vector<std::uint8_t>& data) {
    FileWriteResult result;
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    // Replacing goes through the folder, so a file marked read-only would be
    // replaced all the same; it is refused as writing it in place would be.
    if (exists && (S_ISDIR(info.st_mode) || ::access(path.c_str(), W_OK) != 0)) {
        result.error = FileError::AccessDenied;
        result.created = false;
        return result;
    }
    const WriteOutcome outcome =
        ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), steps_);
    if (!outcome.ok()) {
        result.error = FromErrno(outcome.error, path);
        result.created = outcome.step != WriteStep::Open;
    }
    return result;
}

}  // namespace tonalis
