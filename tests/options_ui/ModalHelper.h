#pragma once

// Acts on the next modal dialog once its own event loop runs.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tonalis::testing {

// Calls act with the modal dialog as soon as one is up, polling from the
// event loop; gives up (closing nothing) after `tries` turns.
inline void WhenModal(std::function<void(QWidget*)> act, int tries = 200) {
    QTimer::singleShot(0, [act = std::move(act), tries] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            act(w);
        } else if (tries > 0) {
            WhenModal(act, tries - 1);
        }
    });
}

}  // namespace tonalis::testing
