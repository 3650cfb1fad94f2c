/*
 * Replaces a file as a whole by writing a temporary beside it and renaming that over the target,
 * so a reader finds either the old content or the new. ReplaceFile runs open, write, flush, sync,
 * close and rename in that order through a FileSteps object. The first step that fails ends the
 * work, removes the temporary and is reported with its error number.
 */
#include "settings/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include <atomic>
#include <chrono>

namespace tonalis {

namespace {

// Zero means success to ReplaceFile, so a failure that left errno at 0 still needs a non-zero
// code.
int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

class SystemSteps final : public FileSteps {
public:
    int open(const std::string& path, unsigned mode, std::FILE*& file) override {
        // O_EXCL: never write into a file someone else made meanwhile.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd < 0) return ErrnoOr(EIO);
        file = ::fdopen(fd, "wb");
        if (!file) {
            // Kept before close and unlink, which may change errno.
            const int e = ErrnoOr(ENOMEM);
            ::close(fd);
            ::unlink(path.c_str());
            return e;
        }
        return 0;
    }
    int write(std::FILE* file, std::string_view bytes) override {
        // fwrite need not set errno when it fails; clearing it keeps an older error from being
        // reported as this one.
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return ErrnoOr(EIO);
        return 0;
    }
    int flush(std::FILE* file) override {
        errno = 0;
        if (std::fflush(file) != 0) return ErrnoOr(EIO);
        // A failure the stream met earlier and kept to itself.
        if (std::ferror(file)) return EIO;
        return 0;
    }
    // fsync covers only what has left the stream's buffer, so flush has to come first.
    int sync(std::FILE* file) override { return ::fsync(::fileno(file)) == 0 ? 0 : ErrnoOr(EIO); }
    int close(std::FILE* file) override { return std::fclose(file) == 0 ? 0 : ErrnoOr(EIO); }
    int rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : ErrnoOr(EIO);
    }
    void remove(const std::string& path) override { ::unlink(path.c_str()); }
};

std::string FolderOf(const std::string& path) {
    // "a.ini" gives ".", "/a.ini" gives "/" and "/x/a.ini" gives "/x".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Replacing a symbolic link would turn it into a plain file; the file it
// names is the one the user meant.
std::string ResolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::string UniqueSuffix() {
    // The process id separates running processes and the counter separates calls within one; the
    // clock digits make a clash with a leftover file unlikely.
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(now % 1000000);
}

// Makes the rename itself durable; the data is already safe, so a failure
// here is not one of the save.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileSteps& SystemFileSteps() {
    static SystemSteps steps;
    return steps;
}

// "/x/a.ini" gives "/x/.a.ini.". Staying in the target's folder matters because rename cannot
// cross file systems.
std::string TemporaryPrefixFor(const std::string& path) {
    const std::string folder = FolderOf(path);
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return (folder == "/" ? std::string() : folder) + "/." + name + ".";
}

WriteOutcome ReplaceFile(const std::string& path, std::string_view bytes, FileSteps& steps, unsigned newMode) {
    const std::string target = ResolvedTarget(path);
    const std::string prefix = TemporaryPrefixFor(target);

    std::string temporary;
    std::FILE* file = nullptr;
    // Starting at EEXIST lets the loop run once; after that only a name already taken is tried
    // again, and other errors stop it.
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = prefix + UniqueSuffix() + ".tmp";
        error = steps.open(temporary, newMode, file);
    }
    if (error != 0) return {error, WriteStep::Open};

    // A replaced file keeps who may read it.
    struct stat old {};
    // Done before any content is written. fileno needs a real stream, so other FileSteps must
    // supply one as well.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(::fileno(file), old.st_mode & 07777);

    // The error arrives by value, so closing and removing cannot alter what is reported.
    const auto fail = [&](int e, WriteStep step, bool closed) {
        if (!closed) steps.close(file);
        steps.remove(temporary);
        return WriteOutcome{e, step};
    };
    if (const int e = steps.write(file, bytes)) return fail(e, WriteStep::Write, false);
    if (const int e = steps.flush(file)) return fail(e, WriteStep::Flush, false);
    if (const int e = steps.sync(file)) return fail(e, WriteStep::Sync, false);
    // fclose gives up the stream even when it fails, so closing it again in fail would be invalid;
    // hence true.
    if (const int e = steps.close(file)) return fail(e, WriteStep::Close, true);
    if (const int e = steps.rename(temporary, target)) return fail(e, WriteStep::Rename, true);
    SyncFolder(FolderOf(target));
    return {};
}

}  // namespace tonalis
