#pragma once

// The one table of drill kinds: a row holds everything that differs from
// one drill to the next. The launcher, the menus, the keys, the toolbar, the
// prompts, the score dialogs, the top ten and the Progress window are built
// by walking the rows, so a new drill is one row and one family folder.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

// How the kind is launched: its command, where the command shows.
struct KindCommand {
    int id = 0;
    // The menu text; "&" marks the mnemonic.
    std::string_view menu{};
    // The key that launches it, in the portable "Alt+6" form; empty: none.
    std::string_view key{};
    // Menu and toolbar group: a separator comes between two groups.
    int group = 0;
    // Whether the toolbar has a button for it, with the picture its family
    // adds to the toolbar's lookup under its kind (a note on a staff when
    // there is none).
    bool onToolbar = true;
    // In the Drill menu's "More Drills" submenu, below the other drills,
    // instead of among them.
    bool moreDrills = false;
};

// The kind in the score dialogs.
struct KindScores {
    // Its row of the Individual Score Statistics dialog (one of the twelve
    // records of a score file): its label, top to bottom place and the
    // controls of its percent and its time; no label: no row.
    std::string_view label{};
    int statisticsPlace = 0;
    int percentId = 0;
    int timeId = 0;
    int labelX = 4;
    int labelWidth = 70;
    // The caption of its Top Ten Scores page; empty: none.
    std::string_view topTenPage{};
};

struct KindEntry {
    DrillKind kind{};
    // Its name in the profile and the practice history, for a kind beyond
    // the twelve, whose names the vocabulary holds.
    std::string_view name{};
    KindCommand command{};
    // The status-bar prompt, a newline, the tool tip.
    std::string_view prompt{};
    KindScores scores{};
    // Its page of the help, and its link in the help's contents: on the line
    // of its topic (none: a line of its own), "<title> drill", the title
    // being its menu text unless given.
    std::string_view help{};
    std::string_view helpTopic{};
    std::string_view helpTitle{};
    std::unique_ptr<DrillKindHooks> (*makeHooks)() = nullptr;
    DialogTemplate (*layout)() = nullptr;
    // The kind's own dialog choices (the Key Signature drill's clef and mode,
    // the fretboards' tuning and hand): runs the dialog with them handed in
    // from the profile, and takes back what the dialog changed; none for a
    // kind without choices.
    ChoicesLaunch launchWithChoices = nullptr;
    // What the practice history stores of the kind and how the Progress
    // window shows it.
    const PracticeHooks& (*practice)() = DefaultPracticeHooks;
};

// Every kind, in menu order: the twelve, then those added at start-up.
std::span<const KindEntry> Kinds();
// Adds a kind at start-up, before any menu is built: it shows in the Drill
// menu after the twelve, launches, keeps its results in the practice
// history and its top ten in the profile. A kind already in the table is
// left as it is.
void RegisterKind(const KindEntry& entry);
// Adds the program's drills beyond the twelve (the More Drills submenu) and
// their help pages; the program calls it once as it starts, before the
// profile is read.
void RegisterMoreKinds();
// The kind's row, or nullptr while that drill is not available.
const KindEntry* FindKind(DrillKind kind);
const KindEntry* FindKindCommand(int commandId);
// The kind's hooks with its instrument as the student has it set up (a
// retuned or left-handed fretboard); null for a kind without hooks.
std::unique_ptr<DrillKindHooks> MakeHooksAsSetUp(DrillKind kind, const Settings& s);
// Its name in the Progress window: the menu text without its mnemonic.
std::string KindTitle(const KindEntry& entry);
// The kind's practice hooks; the defaults for a kind without a row.
const PracticeHooks& PracticeOf(DrillKind kind);

}  // namespace tonalis
