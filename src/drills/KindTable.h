#pragma once

// The one table of drill kinds: for each DrillKind the hooks that make its
// drill, its dialog layout and the instrument its launch sets up. The
// launcher, the menus and the toolbar look a kind up here; a kind without a
// row is not built yet and its commands stay greyed.

#include <functional>
#include <memory>

#include "drill/DrillKindHooks.h"
#include "drill/DrillTypes.h"
#include "drill/KeyAnswer.h"
#include "drill/PracticeHooks.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

struct Settings;
class ProfileStore;
class ProfileSaveWarning;

// Where a kind's own saved choices come from and go back to.
struct ChoiceStore {
    Settings& settings;
    ProfileStore& store;
    ProfileSaveWarning& warning;
};
using ChoicesLaunch = void (*)(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run);

struct KindEntry {
    DrillKind kind;
    std::unique_ptr<DrillKindHooks> (*makeHooks)();
    DialogTemplate (*layout)();
    // The kind's own dialog choices (the Key Signature drill's clef and mode):
    // runs the dialog with them handed in from the profile and taken back
    // after; none for a kind without choices.
    ChoicesLaunch launchWithChoices = nullptr;
    // What the practice history stores of the kind and how the Progress
    // window shows it.
    const PracticeHooks& (*practice)() = DefaultPracticeHooks;
};

// The kind's row, or nullptr while that drill is not available.
const KindEntry* FindKind(DrillKind kind);
// The kind's practice hooks; the defaults for a kind without a row.
const PracticeHooks& PracticeOf(DrillKind kind);

}  // namespace tonalis
