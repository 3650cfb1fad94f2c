#pragma once

// One running copy per user and profile. The first start holds a lock on a
// file and listens on a local socket beside it, in the user's runtime folder;
// a later start hands its command line over that socket and ends. Both are
// named after the profile's file, so runs with a profile of their own (tests,
// benchmarks) never meet. The lock goes with the copy that held it, however
// it ends. The first copy starts listening once its window is up; a later
// start keeps trying until then. Only the same user's copies talk: the socket
// is the user's alone, and each end checks who is at the other.
//
// A plain socket with Qt Core's notifier, not Qt's network module: that
// module and the libraries it pulls in would load with every start.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/HandOver.h"

class QSocketNotifier;

namespace tonalis {

class SingleCopy final : public QObject {
public:
    enum class Start {
        First,       // this copy runs: listen() for later starts
        HandedOver,  // the running copy took the command line: end with 0
        Alone,       // neither could be done: run, without listening
    };

    explicit SingleCopy(const QString& profileFile, QObject* parent = nullptr);
    ~SingleCopy() override;

    // Takes the lock, or hands `message` (EncodeHandOver) to the copy that
    // holds it. `why` tells, for Alone, what stood in the way.
    Start start(const std::string& message, std::string* why = nullptr);
    // After First: takes the later starts' command lines. False (with `why`)
    // when it cannot; the copy then runs alone.
    bool listen(std::string* why = nullptr);
    // Each command line a later start hands over, once whole.
    void setReceiver(std::function<void(const HandOver&)> receive) { receive_ = std::move(receive); }

    QString lockFile() const { return lockPath_; }
    QString serverName() const { return serverName_; }

private:
    enum class Lock { Taken, Held, Failed };
    Lock tryLock();
    void writeOwner();
    void unlock();
    void close();
    void accept();

    QString lockPath_;
    QString serverName_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    std::function<void(const HandOver&)> receive_;
};

}  // namespace tonalis
