#pragma once

// The whole program's services on the test doubles, for tests that run it
// through its main window.

#include <QByteArray>
#include <QTemporaryDir>

#include "Fakes.h"
#include "app/Application.h"

namespace tonalis::testing {

// The history file in a folder of its own for the test's span.
class ScopedDataHome {
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

// Sound recorded, prompts scripted, the profile and the score files in
// memory, the start-up state loaded.
struct FakeApp {
    FakeApp();
    MemoryProfileStore* profile;  // the app's own
    AppServices app;
};

// Runs of ten items in test mode, so that a perfect run takes a top-ten place.
void UseTenItemTests(Settings& s);

}  // namespace tonalis::testing
