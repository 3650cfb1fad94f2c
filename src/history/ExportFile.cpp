/*
 * Writes bytes under a unique temporary name in the target's folder, where a rename can replace
 * the target in one step, and keeps the first error met.
 */
#include "history/ExportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tonalis {

int WriteExportFile(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return errno;
    // mkstemp makes the file with mode 0600; other users could not read the export.
    fchmod(fd, 0644);
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        const int e = errno;
        close(fd);
        unlink(temp.c_str());
        return e;
    }
    int error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) error = errno ? errno : EIO;
    if (!error && (std::fflush(f) != 0 || std::ferror(f))) error = errno ? errno : EIO;
    if (!error && fsync(fileno(f)) != 0) error = errno;
    // Closes after an earlier error too, without replacing that error.
    if (std::fclose(f) != 0 && !error) error = errno ? errno : EIO;
    if (!error && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error) unlink(temp.c_str());
    return error;
}

}  // namespace tonalis
