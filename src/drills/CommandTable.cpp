#include "drills/CommandTable.h"

#include <array>

#include "resources/Strings.h"
#include "settings/ProfileStore.h"

namespace tonalis {

namespace {
using K = DrillKind;

constexpr std::array kCommands = {
    CommandRow{kCmdNew, "&New...\tCtrl+N"},
    CommandRow{kCmdOpen, "&Open...\tCtrl+O"},
    CommandRow{kCmdSave, "&Save\tCtrl+S"},
    CommandRow{kCmdSaveAs, "Save &As..."},
    CommandRow{kCmdRecentFile, "Recent File"},
    CommandRow{kCmdExit, "E&xit\tAlt+F4"},
    CommandRow{kCmdTrebleClef, "&Treble Clef\t1"},
    CommandRow{kCmdBassClef, "&Bass Clef\t2"},
    CommandRow{kCmdGrandStaff, "&Grand Staff\t3"},
    CommandRow{kCmdAltoClef, "&Alto Clef\t4"},
    CommandRow{kCmdTenorClef, "&Tenor Clef\t5"},
    CommandRow{kCmdKeyboardToNote, "&Keyboard-to-Note\t6"},
    CommandRow{kCmdNoteToKeyboard, "&Note-to-Keyboard\tAlt+6"},
    CommandRow{kCmdGuitarToNote, "&Guitar-to-Note\t7"},
    CommandRow{kCmdNoteToGuitar, "Note-to-Guitar\tAlt+7"},
    CommandRow{kCmdBassGuitarToNote, "&Bass Guitar-To-Note\t8"},
    CommandRow{kCmdNoteToBassGuitar, "Note-To-Bass Guitar\tAlt+8"},
    CommandRow{kCmdKeySignature, "Key Signature\t9"},
    CommandRow{kCmdOptions, "&Options...\tO"},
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
    MenuEntry{kCmdNew}, MenuEntry{kCmdOpen}, kSep, MenuEntry{kCmdSave}, MenuEntry{kCmdSaveAs},
    kSep, MenuEntry{kCmdRecentFile}, kSep, MenuEntry{kCmdExit},
};
constexpr std::array kDrillMenu = {
    MenuEntry{kCmdTrebleClef},       MenuEntry{kCmdBassClef},         MenuEntry{kCmdGrandStaff},
    kSep,                            MenuEntry{kCmdAltoClef},         MenuEntry{kCmdTenorClef},
    kSep,                            MenuEntry{kCmdKeyboardToNote},   MenuEntry{kCmdNoteToKeyboard},
    kSep,                            MenuEntry{kCmdGuitarToNote},     MenuEntry{kCmdNoteToGuitar},
    kSep,                            MenuEntry{kCmdBassGuitarToNote}, MenuEntry{kCmdNoteToBassGuitar},
    kSep,                            MenuEntry{kCmdKeySignature},     kSep,
    MenuEntry{kCmdOptions},
};
constexpr std::array kViewMenu = {
    MenuEntry{kCmdViewToolbar}, MenuEntry{kCmdViewStatusBar}, kSep,
    MenuEntry{kCmdIndividualScores}, MenuEntry{kCmdTopTenScores}, MenuEntry{kCmdProgress},
};
constexpr std::array kHelpMenu = {
    MenuEntry{kCmdHelpContents}, MenuEntry{kCmdUsingHelp}, kSep, MenuEntry{kCmdAbout},
};

constexpr std::array kMenuBar = {
    MenuDef{"&File", kFileMenu},
    MenuDef{"&Drill", kDrillMenu},
    MenuDef{"&View", kViewMenu},
    MenuDef{"&Help", kHelpMenu},
};

constexpr std::array kAccelerators = {
    AcceleratorRow{"1", kCmdTrebleClef},
    AcceleratorRow{"2", kCmdBassClef},
    AcceleratorRow{"3", kCmdGrandStaff},
    AcceleratorRow{"4", kCmdAltoClef},
    AcceleratorRow{"5", kCmdTenorClef},
    AcceleratorRow{"6", kCmdKeyboardToNote},
    AcceleratorRow{"Alt+6", kCmdNoteToKeyboard},
    AcceleratorRow{"7", kCmdGuitarToNote},
    AcceleratorRow{"Alt+7", kCmdNoteToGuitar},
    AcceleratorRow{"8", kCmdBassGuitarToNote},
    AcceleratorRow{"Alt+8", kCmdNoteToBassGuitar},
    AcceleratorRow{"9", kCmdKeySignature},
    AcceleratorRow{"Ctrl+N", kCmdNew},
    AcceleratorRow{"O", kCmdOptions},
    AcceleratorRow{"Ctrl+O", kCmdOpen},
    AcceleratorRow{"S", kCmdIndividualScores},
    AcceleratorRow{"Ctrl+S", kCmdSave},
    AcceleratorRow{"T", kCmdTopTenScores},
    AcceleratorRow{"P", kCmdProgress},
    AcceleratorRow{"F1", kCmdHelpContents},
};

constexpr std::array kToolbar = {
    MenuEntry{kCmdNew},          MenuEntry{kCmdOpen},
    MenuEntry{kCmdSave},         kSep,
    MenuEntry{kCmdTrebleClef},   MenuEntry{kCmdBassClef},
    MenuEntry{kCmdGrandStaff},   kSep,
    MenuEntry{kCmdAltoClef},     MenuEntry{kCmdTenorClef},
    kSep,                        MenuEntry{kCmdKeyboardToNote},
    MenuEntry{kCmdNoteToKeyboard}, kSep,
    MenuEntry{kCmdGuitarToNote}, MenuEntry{kCmdNoteToGuitar},
    kSep,                        MenuEntry{kCmdBassGuitarToNote},
    MenuEntry{kCmdNoteToBassGuitar}, kSep,
    MenuEntry{kCmdKeySignature}, kSep,
    MenuEntry{kCmdOptions},      MenuEntry{kCmdHelpContents},
    kSep,                        MenuEntry{kCmdExit},
};

constexpr std::array kDrillLaunches = {
    DrillLaunch{kCmdTrebleClef, K::TrebleClef},
    DrillLaunch{kCmdBassClef, K::BassClef},
    DrillLaunch{kCmdGrandStaff, K::GrandStaff},
    DrillLaunch{kCmdAltoClef, K::AltoClef},
    DrillLaunch{kCmdTenorClef, K::TenorClef},
    DrillLaunch{kCmdKeyboardToNote, K::KeyboardToNote},
    DrillLaunch{kCmdNoteToKeyboard, K::NoteToKeyboard},
    DrillLaunch{kCmdGuitarToNote, K::GuitarToNote},
    DrillLaunch{kCmdNoteToGuitar, K::NoteToGuitar},
    DrillLaunch{kCmdBassGuitarToNote, K::BassGuitarToNote},
    DrillLaunch{kCmdNoteToBassGuitar, K::NoteToBassGuitar},
    DrillLaunch{kCmdKeySignature, K::KeySignature},
};
}  // namespace

std::span<const CommandRow> Commands() { return kCommands; }
std::span<const MenuDef> MenuBar() { return kMenuBar; }
std::span<const AcceleratorRow> Accelerators() { return kAccelerators; }
std::span<const MenuEntry> ToolbarButtons() { return kToolbar; }
std::span<const DrillLaunch> DrillLaunches() { return kDrillLaunches; }

const CommandRow* FindCommand(int id) {
    for (const auto& row : kCommands)
        if (row.id == id) return &row;
    return nullptr;
}

const DrillLaunch* FindDrillLaunch(int id) {
    for (const auto& row : kDrillLaunches)
        if (row.id == id) return &row;
    return nullptr;
}

std::string CommandPrompt(int id) {
    const std::string& s = LoadString(id);
    return s.substr(0, s.find('\n'));
}

std::string CommandTip(int id) {
    const std::string& s = LoadString(id);
    const auto nl = s.find('\n');
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

bool IsRecentFileCommand(int id) {
    return id >= kCmdRecentFile && id < kCmdRecentFile + static_cast<int>(RecentFileList::kSize);
}

}  // namespace tonalis
