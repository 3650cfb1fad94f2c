#pragma once

// The clock and timers of the real dialogs.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>

#include "drill/Ports.h"

namespace tonalis {

class QtClock final : public Clock {
public:
    QtClock() { started_.start(); }
    std::uint32_t tickCount() const override;
    std::uint32_t calendarSeconds() const override;

private:
    QElapsedTimer started_;
};

// Window-timer style periodic timers on the interface thread.
class QtTimerHost final : public QObject, public TimerHost {
    Q_OBJECT
public:
    explicit QtTimerHost(std::function<void(int)> sink, QObject* parent = nullptr)
        : QObject(parent), sink_(std::move(sink)) {}
    void startTimer(int id, int periodMs) override;
    void killTimer(int id) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void(int)> sink_;
    std::map<int, QBasicTimer> timers_;
};

}  // namespace tonalis
