/*
 * Joins the fixed commands with one command per drill kind into the tables behind the menus, keys
 * and toolbar. The table accessors go through Tables(), which fills one static set and refills it
 * when the number of kinds has changed. Some rows hold views into that set, so the order of
 * building matters, and spans or row pointers handed out earlier do not survive a refill. Prompts
 * and tips are not kept there: they are cut from the command's string at each call.
 */
#include "drills/CommandTable.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "drills/KindTable.h"
#include "resources/Strings.h"
#include "settings/ProfileStore.h"

namespace tonalis {

namespace {

constexpr std::array kCommands = {
    CommandRow{kCmdNew, "&New...\tCtrl+N"},
    CommandRow{kCmdOpen, "&Open...\tCtrl+O"},
    CommandRow{kCmdSave, "&Save\tCtrl+S"},
    CommandRow{kCmdSaveAs, "Save &As..."},
    CommandRow{kCmdOpenAssignment, "Open Ass&ignment..."},
    CommandRow{kCmdSaveAssignment, "Save Assignm&ent..."},
    CommandRow{kCmdClassReport, "Class &Report..."},
    CommandRow{kCmdRecentFile, "Recent File"},
    CommandRow{kCmdExit, "E&xit\tAlt+F4"},
    CommandRow{kCmdOptions, "&Options...\tO"},
    CommandRow{kCmdFluencyTest, "&Fluency test"},
    CommandRow{kCmdViewToolbar, "&Toolbar"},
    CommandRow{kCmdViewStatusBar, "&Status Bar"},
    CommandRow{kCmdIndividualScores, "&Individual Scores...\tS"},
    CommandRow{kCmdTopTenScores, "Top 10 Scores &&Times...\tT"},
    CommandRow{kCmdProgress, "&Progress\tP"},
    CommandRow{kCmdHelpContents, "&Contents\tF1"},
    CommandRow{kCmdUsingHelp, "&Using Help..."},
    CommandRow{kCmdAbout, "&About Tonalis..."},
};

constexpr MenuEntry kSep{0};

constexpr std::array kFileMenu = {
    MenuEntry{kCmdNew},
    MenuEntry{kCmdOpen},
    kSep,
    MenuEntry{kCmdSave},
    MenuEntry{kCmdSaveAs},
    kSep,
    MenuEntry{kCmdOpenAssignment},
    MenuEntry{kCmdSaveAssignment},
    MenuEntry{kCmdClassReport},
    kSep,
    MenuEntry{kCmdRecentFile},
    kSep,
    MenuEntry{kCmdExit},
};
constexpr std::array kViewMenu = {
    MenuEntry{kCmdViewToolbar},      MenuEntry{kCmdViewStatusBar}, kSep,
    MenuEntry{kCmdIndividualScores}, MenuEntry{kCmdTopTenScores},  MenuEntry{kCmdProgress},
};
constexpr std::array kHelpMenu = {
    MenuEntry{kCmdHelpContents},
    MenuEntry{kCmdUsingHelp},
    kSep,
    MenuEntry{kCmdAbout},
};

constexpr std::array kAccelerators = {
    AcceleratorRow{"Ctrl+N", kCmdNew},  AcceleratorRow{"O", kCmdOptions},
    AcceleratorRow{"Ctrl+O", kCmdOpen}, AcceleratorRow{"S", kCmdIndividualScores},
    AcceleratorRow{"Ctrl+S", kCmdSave}, AcceleratorRow{"T", kCmdTopTenScores},
    AcceleratorRow{"P", kCmdProgress},  AcceleratorRow{"F1", kCmdHelpContents},
};

constexpr std::array kToolbarHead = {MenuEntry{kCmdNew}, MenuEntry{kCmdOpen}, MenuEntry{kCmdSave}};
constexpr std::array kToolbarTail = {MenuEntry{kCmdOptions}, MenuEntry{kCmdHelpContents}, kSep, MenuEntry{kCmdExit}};

// The tables with the drills' rows in place, built again when a kind was
// added since.
struct Built {
    std::size_t kinds = 0;
    // Owns the joined menu texts that the drills' command rows view. A deque does not move its
    // elements when it grows at the end, whereas a vector's reallocation could leave those views
    // dangling.
    std::deque<std::string> texts;
    std::vector<CommandRow> commands;
    std::vector<MenuEntry> drillMenu;
    std::vector<MenuEntry> moreDrills;
    std::vector<MenuDef> menuBar;
    std::vector<AcceleratorRow> accelerators;
    std::vector<MenuEntry> toolbar;
    std::vector<DrillLaunch> launches;
};

// Entries of the drills group by group, in table order within a group, a
// separator between two groups.
std::vector<MenuEntry> DrillEntries(bool toolbar) {
    std::vector<const KindEntry*> kinds;
    for (const KindEntry& k : Kinds()) kinds.push_back(&k);
    // The sort must be stable, or kinds of one group could lose their table order.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const KindEntry* a, const KindEntry* b) { return a->command.group < b->command.group; });
    std::vector<MenuEntry> out;
    // Empty until the first entry is added, so no separator leads the list. Skipped kinds don't
    // touch it, so a group with nothing to show adds no second separator: shown groups 1, 1, 2
    // give two entries, a separator and one entry.
    std::optional<int> group;
    for (const KindEntry* kind : kinds) {
        const KindEntry& k = *kind;
        if (toolbar && !k.command.onToolbar) continue;
        if (!toolbar && k.command.moreDrills) continue;
        if (group && *group != k.command.group) out.push_back(kSep);
        group = k.command.group;
        out.push_back({k.command.id});
    }
    return out;
}

const Built& Tables() {
    static Built b;
    if (b.kinds == Kinds().size()) return b;
    b = Built{};
    b.kinds = Kinds().size();
    b.commands.assign(kCommands.begin(), kCommands.end());
    // The drills come after Exit, as the menus list them.
    const auto drills = b.commands.begin() + 6;
    // Gathered aside because growing b.commands row by row could invalidate the iterator taken
    // above.
    std::vector<CommandRow> drillRows;
    for (const KindEntry& k : Kinds()) {
        // A menu text "&Treble" with the key "Alt+6" gives "&Treble", a tab and "Alt+6"; without a
        // key the tab is left out too.
        const std::string& text = b.texts.emplace_back(
            std::string(k.command.menu) + (k.command.key.empty() ? "" : "\t") + std::string(k.command.key));
        drillRows.push_back({k.command.id, text});
        b.launches.push_back({k.command.id, k.kind});
    }
    b.commands.insert(drills, drillRows.begin(), drillRows.end());

    b.drillMenu = DrillEntries(false);
    for (const KindEntry& k : Kinds())
        if (k.command.moreDrills) b.moreDrills.push_back({k.command.id});
    if (!b.moreDrills.empty()) {
        b.drillMenu.push_back(kSep);
        // The submenu entry views b.moreDrills, so that vector must be complete before this point.
        b.drillMenu.push_back({.id = 0, .submenu = "More Drills", .entries = b.moreDrills});
    }
    b.drillMenu.push_back(kSep);
    b.drillMenu.push_back({kCmdOptions});
    b.drillMenu.push_back(kSep);
    b.drillMenu.push_back({kCmdFluencyTest});
    // Built after the last push, since the Drill menu is a view of b.drillMenu and a later push
    // could reallocate it.
    b.menuBar = {MenuDef{"&File", kFileMenu}, MenuDef{"&Drill", b.drillMenu}, MenuDef{"&View", kViewMenu},
                 MenuDef{"&Help", kHelpMenu}};

    for (const KindEntry& k : Kinds())
        if (!k.command.key.empty()) b.accelerators.push_back({k.command.key, k.command.id});
    b.accelerators.insert(b.accelerators.end(), kAccelerators.begin(), kAccelerators.end());

    // Reads New, Open, Save, then the drills by group, then Options and Help, then Exit. Images go
    // by position among the commands, so a new or moved button shifts the images of others.
    b.toolbar.assign(kToolbarHead.begin(), kToolbarHead.end());
    b.toolbar.push_back(kSep);
    for (const MenuEntry& e : DrillEntries(true)) b.toolbar.push_back(e);
    b.toolbar.push_back(kSep);
    b.toolbar.insert(b.toolbar.end(), kToolbarTail.begin(), kToolbarTail.end());
    return b;
}
}  // namespace

std::span<const CommandRow> Commands() { return Tables().commands; }
std::span<const MenuDef> MenuBar() { return Tables().menuBar; }
std::span<const AcceleratorRow> Accelerators() { return Tables().accelerators; }
std::span<const MenuEntry> ToolbarButtons() { return Tables().toolbar; }
std::span<const DrillLaunch> DrillLaunches() { return Tables().launches; }

// Null for an unknown id. The pointer leads into the built table, so it must not be kept while
// kinds are added.
const CommandRow* FindCommand(int id) {
    for (const auto& row : Tables().commands)
        if (row.id == id) return &row;
    return nullptr;
}

const DrillLaunch* FindDrillLaunch(int id) {
    for (const auto& row : Tables().launches)
        if (row.id == id) return &row;
    return nullptr;
}

namespace {
// A drill's string is in its row; every other command's in the string table.
std::string_view CommandString(int id) {
    if (const KindEntry* k = FindKindCommand(id)) return k->prompt;
    return LoadString(id);
}
}  // namespace

std::string CommandPrompt(int id) {
    // Without a newline, find gives npos and the whole string is the prompt.
    const std::string_view s = CommandString(id);
    return std::string(s.substr(0, s.find('\n')));
}

std::string CommandTip(int id) {
    const std::string_view s = CommandString(id);
    const auto nl = s.find('\n');
    // The npos case needs its own branch, as npos + 1 wraps to 0 and would return the whole prompt
    // as the tip. "Open a file", a newline and "Open" give the tip "Open".
    return nl == std::string_view::npos ? std::string() : std::string(s.substr(nl + 1));
}

bool IsRecentFileCommand(int id) {
    // The end is exclusive: a list of 4 would take the ids 57616 to 57619.
    return id >= kCmdRecentFile && id < kCmdRecentFile + static_cast<int>(RecentFileList::kSize);
}

}  // namespace tonalis
