/*
 * Lowers the calling thread's effective capabilities for the life of a ModesBind, then finds out
 * by trial whether a read-only file refuses writing. The constructor keeps the old effective bits
 * before it clears any, and the destructor restores them only if the drop succeeded. An empty
 * whyNot_ means that modes bind; otherwise it holds the reason, be it a failed system call or a
 * file that still opened.
 */
#include "FileModes.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tonalis::testing {

namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The thread's own capabilities, by the system calls themselves: the C
// library has no wrapper, and these few bits need no library.
bool Capabilities(__user_cap_data_struct (&data)[2]) {
    // Version 3 spreads the capability bits over two elements, hence the array of two; pid 0 means
    // the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Whether writing a file of mode 0444 is refused.
std::string WhyModesDoNotBind() {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonalis-modes-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::string("mkstemp: ") + std::strerror(errno);
    ::close(fd);
    ::chmod(name.c_str(), 0444);
    const int again = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    // Kept at once, since close and unlink may overwrite errno.
    const int error = errno;
    if (again >= 0) ::close(again);
    ::unlink(name.c_str());
    if (again >= 0) return "a file of mode 0444 still opens for writing";
    return error == EACCES ? std::string() : std::string("open: ") + std::strerror(error);
}

}  // namespace

ModesBind::ModesBind() {
    __user_cap_data_struct data[2] = {};
    if (Capabilities(data) && (data[0].effective & kOverrides)) {
        effective_ = data[0].effective;
        // Only the effective set shrinks. The permitted set keeps the bits, without which the
        // destructor could not raise them again.
        data[0].effective &= ~kOverrides;
        if (!SetCapabilities(data)) {
            whyNot_ = std::string("capset: ") + std::strerror(errno);
            return;
        }
        dropped_ = true;
    }
    whyNot_ = WhyModesDoNotBind();
}

ModesBind::~ModesBind() {
    if (!dropped_) return;
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data)) return;
    data[0].effective = effective_;
    SetCapabilities(data);
}

}  // namespace tonalis::testing
