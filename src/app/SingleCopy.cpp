#include "app/SingleCopy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace tonalis {

namespace {

// How long a later start keeps trying a copy that holds the lock but does
// not answer yet (it may still be starting).
constexpr int kHandOverMs = 10000;
// How long a later start waits for a listener whose queue is full.
constexpr int kConnectMs = 500;
// How long the running copy waits for a whole message from a connection.
constexpr int kReceiveMs = 5000;
constexpr char kAck[] = "ok\n";

// The user's runtime folder; without one (no XDG_RUNTIME_DIR that Qt can
// use), the folder of the profile, which is the user's own too.
QString Folder(const QString& profileFile) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    const QString folder = QFileInfo(profileFile).absolutePath();
    QDir().mkpath(folder);
    return folder;
}

bool SocketAddress(const QString& path, sockaddr_un* address) {
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address->sun_path) return false;
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Whether the process at the other end of a connected socket is this user's.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
}

// A connection to the copy that listens at `path`; -1 when none listens
// (yet), or when the listener is not this user's.
int ConnectTo(const QString& path) {
    sockaddr_un address;
    if (!SocketAddress(path, &address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const timeval wait{0, kConnectMs * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !SameUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends `message` and waits, until `deadline`, for the running copy to say
// it took it.
bool HandOverTo(int fd, const std::string& message, const QDeadlineTimer& deadline) {
    std::size_t sent = 0;
    std::string answer;
    while (!deadline.hasExpired()) {
        pollfd wait{fd, static_cast<short>(sent < message.size() ? POLLIN | POLLOUT : POLLIN), 0};
        const int timeout = static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, kHandOverMs));
        if (::poll(&wait, 1, timeout) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (sent < message.size() && (wait.revents & POLLOUT)) {
            const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
        }
        if (wait.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[64];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
                return false;
            }
            answer.append(buffer, static_cast<std::size_t>(n));
            if (answer.back() == '\n') break;
        }
    }
    return answer == kAck;
}

// One later start's connection, until its message is whole.
class Connection final : public QObject {
public:
    Connection(int fd, std::function<void(const HandOver&)> deliver, QObject* parent)
        : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read), deliver_(std::move(deliver)) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Connection::read);
        // A sender that never finishes is dropped.
        QTimer::singleShot(kReceiveMs, this, &Connection::drop);
    }
    ~Connection() override {
        notifier_.setEnabled(false);
        ::close(fd_);
    }

private:
    void read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) {  // ended (or failed) before the message was whole
                drop();
                return;
            }
            received_.append(buffer, static_cast<std::size_t>(n));
            switch (CheckHandOver(received_)) {
                case HandOverState::Partial: continue;
                case HandOverState::Bad: drop(); return;
                case HandOverState::Whole: break;
            }
            const std::optional<HandOver> handOver = DecodeHandOver(received_);
            // Three bytes always fit the socket's buffer; the sender reads
            // them, then the end.
            [[maybe_unused]] const ssize_t answered = ::send(fd_, kAck, sizeof kAck - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
            drop();
            if (handOver) deliver_(*handOver);
            return;
        }
    }
    void drop() {
        notifier_.setEnabled(false);
        ::shutdown(fd_, SHUT_RDWR);
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    std::function<void(const HandOver&)> deliver_;
    std::string received_;
};

}  // namespace

SingleCopy::SingleCopy(const QString& profileFile, QObject* parent) : QObject(parent) {
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(QFileInfo(profileFile).absoluteFilePath()),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    const QString stem = QStringLiteral("tonalis-") + QString::fromLatin1(key);
    const QString folder = Folder(profileFile);
    lockPath_ = folder + QLatin1Char('/') + stem + QStringLiteral(".lock");
    serverName_ = folder + QLatin1Char('/') + stem + QStringLiteral(".socket");
    // A socket's path has a short limit; a deep folder gets a name in the
    // temporary folder, told apart by the user.
    if (static_cast<std::size_t>(QFile::encodeName(serverName_).size()) >= sizeof(sockaddr_un::sun_path))
        serverName_ = QDir::tempPath() + QLatin1Char('/') + stem + QStringLiteral("-%1.socket").arg(::getuid());
}

SingleCopy::~SingleCopy() {
    close();
    unlock();
}

void SingleCopy::close() {
    if (listenFd_ < 0) return;
    delete listener_;
    listener_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(QFile::encodeName(serverName_).constData());
}

void SingleCopy::unlock() {
    // The file stays: removing it would let a start that has it open lock a
    // file no later start sees.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void SingleCopy::writeOwner() {
    // Who holds it, in the lines Qt's lock files hold, so that a copy of an
    // earlier version (which used those) sees that this one runs, or ran.
    const QByteArray owner = QByteArray::number(static_cast<qint64>(::getpid())) + '\n' +
                             QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                             QSysInfo::bootUniqueId() + '\n';
    // Written over the last holder's, never cut short first: shortening a
    // file waits on the disk. A longer leftover only follows the last line.
    [[maybe_unused]] const ssize_t written = ::pwrite(lockFd_, owner.constData(), static_cast<size_t>(owner.size()), 0);
}

SingleCopy::Lock SingleCopy::tryLock() {
    if (lockFd_ < 0) {
        lockFd_ = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ < 0) return Lock::Failed;
    }
    // The system drops the lock with its holder, however that ends, so a
    // killed copy leaves nothing stale; and nothing is written to disk.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        writeOwner();
        return Lock::Taken;
    }
    if (errno == EWOULDBLOCK) return Lock::Held;
    unlock();
    return Lock::Failed;
}

SingleCopy::Start SingleCopy::start(const std::string& message, std::string* why) {
    const QDeadlineTimer deadline(kHandOverMs);
    for (;;) {
        const Lock lock = tryLock();
        if (lock == Lock::Taken) return Start::First;
        if (lock == Lock::Failed) {
            if (why) *why = "cannot make the lock file " + QFile::encodeName(lockPath_).toStdString();
            return Start::Alone;
        }
        if (const int fd = ConnectTo(serverName_); fd >= 0) {
            // Sent once only: a copy that took it and did not say so must
            // not open the file twice.
            const bool taken = HandOverTo(fd, message, deadline);
            ::close(fd);
            if (taken) return Start::HandedOver;
            break;
        }
        if (deadline.hasExpired()) break;
        QThread::msleep(100);
    }
    if (why) *why = "the running copy does not answer";
    unlock();
    return Start::Alone;
}

bool SingleCopy::listen(std::string* why) {
    if (lockFd_ < 0) return false;
    close();
    const QByteArray path = QFile::encodeName(serverName_);
    const auto fail = [&](bool bound) {
        if (why) *why = "cannot listen on " + path.toStdString() + ": " + std::strerror(errno);
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        if (bound) ::unlink(path.constData());
        return false;
    };
    sockaddr_un address;
    if (!SocketAddress(serverName_, &address)) {
        errno = ENAMETOOLONG;
        return fail(false);
    }
    // A socket left by a copy that was killed; the lock says none runs.
    ::unlink(path.constData());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) return fail(false);
    if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return fail(false);
    // The user's alone, whatever the umask; one of another user who came in
    // before this is turned away when accepted.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listenFd_, SOMAXCONN) != 0) return fail(true);
    listener_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleCopy::accept);
    return true;
}

void SingleCopy::accept() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!SameUser(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(
            fd,
            [this](const HandOver& handOver) {
                if (receive_) receive_(handOver);
            },
            this);
    }
}

}  // namespace tonalis
