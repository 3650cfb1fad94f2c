#pragma once

// One running copy per user and profile. The first start holds a lock file
// and listens on a local socket beside it, in the user's runtime folder; a
// later start hands its command line over that socket and ends. Both are
// named after the profile's file, so runs with a profile of their own (tests,
// benchmarks) never meet. A lock left by a copy that was killed is taken over.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/HandOver.h"

namespace tonalis {

class SingleCopy final : public QObject {
public:
    enum class Start {
        First,       // this copy runs and listens for later starts
        HandedOver,  // the running copy took the command line: end with 0
        Alone,       // neither could be done: run, without listening
    };

    explicit SingleCopy(const QString& profileFile, QObject* parent = nullptr);
    ~SingleCopy() override;

    // Takes the lock, or hands `message` (EncodeHandOver) to the copy that
    // holds it. `why` tells, for Alone, what stood in the way.
    Start start(const std::string& message, std::string* why = nullptr);
    // Each command line a later start hands over, once whole.
    void setReceiver(std::function<void(const HandOver&)> receive) { receive_ = std::move(receive); }

    QString lockFile() const { return lockPath_; }
    QString serverName() const { return serverName_; }

private:
    bool listen(std::string* why);
    void accept();

    QString lockPath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    std::function<void(const HandOver&)> receive_;
};

}  // namespace tonalis
