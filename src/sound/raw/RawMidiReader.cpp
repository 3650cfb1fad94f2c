#include "sound/raw/RawMidiReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "sound/MidiParser.h"

namespace tonalis {

namespace {
// A device or a pipe. A plain file would end at once and, reopened, play
// its notes over and over; it is treated as a source that is not there.
bool IsStream(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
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
    std::vector<MidiMessage> messages;
    const auto collect = [&messages](const MidiMessage& m) { messages.push_back(m); };

    while (!stop_) {
        if (fd < 0) {
            fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 && !IsStream(fd)) {
                ::close(fd);
                fd = -1;
            }
            ++attempts_;
            if (fd < 0) {
                waitForWake(kRetryMs);
                continue;
            }
            parser.reset();
            gotBytes = false;
            open_ = true;
        }

        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno != EINTR) waitForWake(kRetryMs);
            continue;
        }
        if (fds[1].revents != 0) {
            waitForWake(0);
            continue;
        }

        bool gone = false;
        if (fds[0].revents & POLLIN) {
            std::uint8_t buffer[512];
            while (true) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    gotBytes = true;
                    parser.feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)), collect);
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                // End of file: a pipe's last writer has closed. Any error but
                // "nothing more now": the device has gone.
                gone = n == 0 || errno != EAGAIN;
                break;
            }
            if (!messages.empty()) {
                post_(std::move(messages));
                messages.clear();
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            gone = true;
        }

        if (gone) {
            // A pipe whose writer went away reports a hang-up for as long as
            // it stays open; a fresh open waits for the next writer.
            ::close(fd);
            fd = -1;
            open_ = false;
            // A source that hangs up without sending anything is retried
            // after a pause, so a device that keeps failing costs nothing.
            if (!gotBytes) waitForWake(kRetryMs);
        }
    }
    if (fd >= 0) ::close(fd);
    open_ = false;
}

}  // namespace tonalis
