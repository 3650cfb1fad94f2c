#include "app/SingleCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>

namespace tonalis {

namespace {

// How long a later start keeps trying a copy that holds the lock but does
// not answer yet (it may still be starting).
constexpr int kHandOverMs = 10000;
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
    // A socket's path has a short limit; a deep folder gets a name Qt places
    // in the temporary folder, told apart by the user.
    if (static_cast<std::size_t>(QFile::encodeName(serverName_).size()) >= sizeof(sockaddr_un::sun_path))
        serverName_ = stem + QStringLiteral("-%1.socket").arg(::getuid());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleCopy::accept);
}

SingleCopy::~SingleCopy() {
    server_.close();
    unlock();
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
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(500)) {
            // Sent once only: a copy that took it and did not say so must
            // not open the file twice.
            socket.write(message.data(), static_cast<qint64>(message.size()));
            QByteArray answer;
            while (socket.state() == QLocalSocket::ConnectedState && !answer.endsWith('\n') && !deadline.hasExpired()) {
                socket.waitForBytesWritten(100);
                if (socket.waitForReadyRead(100)) answer += socket.readAll();
            }
            answer += socket.readAll();
            if (answer == kAck) return Start::HandedOver;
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
    // A socket left by a copy that was killed; the lock says none runs.
    QLocalServer::removeServer(serverName_);
    if (server_.listen(serverName_)) return true;
    if (why)
        *why = "cannot listen on " + QFile::encodeName(serverName_).toStdString() + ": " +
               server_.errorString().toStdString();
    return false;
}

void SingleCopy::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<std::string>();
        // A sender that never finishes is dropped.
        QTimer::singleShot(kReceiveMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            const QByteArray bytes = socket->readAll();
            received->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            switch (CheckHandOver(*received)) {
                case HandOverState::Partial: return;
                case HandOverState::Bad: socket->abort(); return;
                case HandOverState::Whole: break;
            }
            const std::optional<HandOver> handOver = DecodeHandOver(*received);
            received->clear();
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            if (handOver && receive_) receive_(*handOver);
        });
    }
}

}  // namespace tonalis
