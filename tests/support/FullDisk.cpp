/*
 * Moves the process into a mount namespace of its own, mounts a small tmpfs there and fills it to
 * an exact number of free blocks. g_namespaceProblem joins the two halves: it starts non-empty and
 * is cleared only when EnterPrivateMountNamespace gets through all its steps, and until then a
 * FullFileSystem mounts nothing and passes the text on in whyNot(). Check mounted() before calling
 * fill(), which writes under path_ until a write fails.
 */
#include "FullDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace tonalis::testing {

namespace {

std::string g_namespaceProblem = "the test main did not enter a mount namespace of its own";

std::string Failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteProc(const char* file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

void EnterPrivateMountNamespace() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            g_namespaceProblem = Failed("unshare(CLONE_NEWNS)");
            return;
        }
    } else {
        // Both ids are read before unshare, because in a new user namespace they show as the
        // overflow id until the maps are written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            g_namespaceProblem = Failed("unshare(CLONE_NEWUSER | CLONE_NEWNS), as in unshare -rm");
            return;
        }
        // The order matters: the kernel refuses gid_map from an unprivileged process until
        // setgroups is denied. Each map is one line of inside id, outside id and length, so user
        // 1000 writes "0 1000 1" and becomes root inside.
        if (!WriteProc("/proc/self/setgroups", "deny") ||
            !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            g_namespaceProblem = "cannot map this user into its namespace";
            return;
        }
    }
    // Mounts made here must not reach the rest of the system.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_namespaceProblem = Failed("making / private");
        return;
    }
    g_namespaceProblem.clear();
}

FullFileSystem::FullFileSystem(long bytes) {
    if (!g_namespaceProblem.empty()) {
        whyNot_ = "no tmpfs can be mounted: " + g_namespaceProblem;
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonalis-full-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        whyNot_ = Failed("mkdtemp");
        return;
    }
    path_ = name.data();
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot_ = Failed("mount -t tmpfs");
        ::rmdir(path_.c_str());
        return;
    }
    mounted_ = true;
}

FullFileSystem::~FullFileSystem() {
    // MNT_DETACH works even while a file is still open there. The unmount comes first because a
    // mount point cannot be removed.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    if (!path_.empty()) ::rmdir(path_.c_str());
}

long FullFileSystem::freeBlocks() const {
    struct statvfs fs {};
    if (::statvfs(path_.c_str(), &fs) != 0) return -1;
    return static_cast<long>(fs.f_bavail * fs.f_frsize / kBlock);
}

bool FullFileSystem::fill(long spare) {
    const std::string filler = file("filler");
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::vector<char> block(kBlock, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Cutting the file's end gives blocks back: with 16 blocks written and a spare of 2 it keeps
    // 14 * 4096 = 57344 bytes. The count on return checks that the file system really freed them.
    const bool ok = spare == 0 || (size >= spare * kBlock && ::ftruncate(fd, size - spare * kBlock) == 0);
    ::close(fd);
    return ok && freeBlocks() == spare;
}

}  // namespace tonalis::testing
