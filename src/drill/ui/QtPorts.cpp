/*
 * Gives the drills their Qt clock and periodic timers: ticks run from the clock's construction,
 * and a timer's timeout reaches the sink under the id it was started with.
 */
#include "drill/ui/QtPorts.h"

#include <QDateTime>
#include <QTimerEvent>

namespace tonalis {

std::uint32_t QtClock::tickCount() const {
    // The low 32 bits of a monotonic millisecond count, like a tick counter.
    return static_cast<std::uint32_t>(static_cast<quint64>(started_.elapsed()));
}

std::uint32_t QtClock::calendarSeconds() const {
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}

void QtTimerHost::startTimer(int id, int periodMs) { timers_[id].start(periodMs, Qt::PreciseTimer, this); }

// The stopped entry stays in the map, ready for the next startTimer with that id.
void QtTimerHost::killTimer(int id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) it->second.stop();
}

void QtTimerHost::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : timers_) {
        if (timer.timerId() == event->timerId()) {
            sink_(id);
            return;
        }
    }
    QObject::timerEvent(event);
}

}  // namespace tonalis
