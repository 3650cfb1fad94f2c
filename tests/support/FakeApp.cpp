/*
 * Puts the application's services on in-memory doubles and loads their start-up state, keeping a
 * raw pointer to the profile store the app owns. A scoped guard points XDG_DATA_HOME at a
 * temporary folder.
 */
#include "FakeApp.h"

namespace tonalis::testing {

namespace {
AppParts FakeParts(MemoryProfileStore*& profile) {
    auto store = std::make_unique<MemoryProfileStore>();
    profile = store.get();
    return {std::make_unique<RecordingSound>(), std::make_unique<ScriptedPrompts>(), std::move(store),
            std::make_unique<MemoryScoreFiles>(), nullptr};
}
}  // namespace

ScopedDataHome::ScopedDataHome() : saved_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
}

ScopedDataHome::~ScopedDataHome() {
    // A null value means the variable was unset, as distinct from set but empty.
    if (saved_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved_);
}

FakeApp::FakeApp() : app(FakeParts(profile)) { LoadStartupState(app); }

void UseTenItemTests(Settings& s) {
    s.DrillItems = "10";
    s.TestMode = 1;
    s.TestItems = "10";
    ApplyStartupSettings(s);
}

}  // namespace tonalis::testing
