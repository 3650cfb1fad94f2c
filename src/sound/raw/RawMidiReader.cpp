#include "sound/raw/RawMidiReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "sound/MidiParser.h"

namespace tonalis {

namespace {
// A device or a pipe. A plain file would end at once and, reopened, play
// its notes over and over; it is treated as a source that is not there.
// st is left holding what the file is, to tell it from a later one.
bool IsStream(int fd, struct stat& st) {
    return ::fstat(fd, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

// Whether path still names the file that was opened; false when it names
// another, or nothing.
bool SameFile(const std::string& path, const struct stat& opened) {
    struct stat now {};
    return ::stat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}
}  // namespace

RawMidiReader::RawMidiReader(std::string path, Post post)
    : path_(std::move(path)), post_(std::move(post)), wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ >= 0) thread_ = std::thread([this] { run(); });
}

RawMidiReader::~RawMidiReader() {
    stop_ = true;
    if (wake_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (wake_ >= 0) ::close(wake_);
}

void RawMidiReader::waitForWake(int ms) {
    pollfd p{wake_, POLLIN, 0};
    if (::poll(&p, 1, ms) > 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof count);
    }
}

void RawMidiReader::run() {
    MidiParser parser;
    int fd = -1;
    bool gotBytes = false;
    struct stat opened {};
    auto lastLook = std::chrono::steady_clock::now();
    std::vector<MidiMessage> messages;
    // Keys are all the input hands on: a flood of anything else (a pedal
    // held down, controllers sent flat out) never reaches the queue.
    const auto collect = [&messages](const MidiMessage& m) {
        if (m.kind == MidiKind::NoteOn || m.kind == MidiKind::NoteOff) messages.push_back(m);
    };

    while (!stop_) {
        if (fd < 0) {
            fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 && !IsStream(fd, opened)) {
                ::close(fd);
                fd = -1;
            }
            ++attempts_;
            if (fd < 0) {
                waitForWake(kRetryMs);
                continue;
            }
            // What a key pressed in a flood waits behind is what the pipe
            // holds: one page, not the sixteen a pipe starts with.
            if (S_ISFIFO(opened.st_mode)) ::fcntl(fd, F_SETPIPE_SZ, kPipeBytes);
            parser.reset();
            gotBytes = false;
            lastLook = std::chrono::steady_clock::now();
            open_ = true;
        }

        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, kLookMs) < 0) {
            if (errno != EINTR) waitForWake(kRetryMs);
            continue;
        }
        if (fds[1].revents != 0) {
            waitForWake(0);
            continue;
        }

        bool gone = false;
        bool replaced = false;
        if (fds[0].revents & POLLIN) {
            // A bounded share per wake-up: a source that never runs dry
            // (/dev/zero, a pipe written flat out) still lets the thread
            // hear that it is to stop, and look at its path.
            std::uint8_t buffer[kReadBytes];
            for (int reads = 0; reads < kReadsPerWake && !stop_; ++reads) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    gotBytes = true;
                    bytesRead_ += static_cast<std::uint64_t>(n);
                    parser.feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)), collect);
                    // Handed over read by read: a key in the middle of a
                    // flood goes as soon as it is read.
                    if (!messages.empty()) {
                        post_(std::move(messages));
                        messages.clear();
                    }
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                // End of file: a pipe's last writer has closed. Any error but
                // "nothing more now": the device has gone.
                gone = n == 0 || errno != EAGAIN;
                break;
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            gone = true;
        }

        // A pipe deleted and made again, or a device node made anew, is
        // another file under the same path: the old one would never be
        // written again. Looked at once a second, flooded or idle.
        const auto now = std::chrono::steady_clock::now();
        if (!gone && now - lastLook >= std::chrono::milliseconds(kLookMs)) {
            lastLook = now;
            replaced = !SameFile(path_, opened);
            gone = replaced;
        }

        if (gone) {
            // A pipe whose writer went away reports a hang-up for as long as
            // it stays open; a fresh open waits for the next writer.
            ::close(fd);
            fd = -1;
            open_ = false;
            // A source that hangs up without sending anything is retried
            // after a pause, so a device that keeps failing costs nothing;
            // a file that was replaced is opened again at once.
            if (!gotBytes && !replaced) waitForWake(kRetryMs);
        }
    }
    if (fd >= 0) ::close(fd);
    open_ = false;
}

}  // namespace tonalis
