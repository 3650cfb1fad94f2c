#pragma once

// Waiting in tests that drive real threads: the sound's reader, a pipe's
// retry, SDL's capture. Never a wait for a set time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace tonalis::testing {

// Runs the event loop until done() holds, at most ten seconds.
inline bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace tonalis::testing
