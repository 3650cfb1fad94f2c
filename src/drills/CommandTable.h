#pragma once

// Menu 128, accelerator table 128 and toolbar 128 as data. The menu builder,
// the key handling and the toolbar all read these tables, so every text and
// key is written once. Prompts and tool tips live in the string table under
// the command's id: the prompt, a newline, the tip.

#include <span>
#include <string>
#include <string_view>

#include "drill/DrillTypes.h"

namespace tonalis {

enum CommandId : int {
    kCmdNew = 57600,
    kCmdOpen = 57601,
    kCmdSave = 57603,
    kCmdSaveAs = 57604,
    kCmdRecentFile = 57616,  // first of the recent-file entries, one id each
    kCmdExit = 32781,
    kCmdTrebleClef = 32771,
    kCmdBassClef = 32772,
    kCmdGrandStaff = 32773,
    kCmdAltoClef = 32783,
    kCmdTenorClef = 32784,
    kCmdKeyboardToNote = 32774,
    kCmdNoteToKeyboard = 32775,
    kCmdGuitarToNote = 32776,
    kCmdNoteToGuitar = 32777,
    kCmdBassGuitarToNote = 32803,
    kCmdNoteToBassGuitar = 32804,
    kCmdKeySignature = 32820,
    kCmdSopranoClef = 32860,
    kCmdMezzoSopranoClef = 32861,
    kCmdBaritoneClef = 32862,
    kCmdUkuleleToNote = 32863,
    kCmdNoteToUkulele = 32864,
    kCmdOptions = 32778,
    kCmdViewToolbar = 59392,
    kCmdViewStatusBar = 59393,
    kCmdIndividualScores = 32798,
    kCmdTopTenScores = 32827,
    kCmdProgress = 32840,
    kCmdFluencyTest = 32845,
    kCmdOpenAssignment = 32850,
    kCmdSaveAssignment = 32851,
    kCmdClassReport = 32852,
    kCmdHelpContents = 32779,
    kCmdUsingHelp = 57668,
    kCmdAbout = 57664,
};

struct CommandRow {
    int id;
    std::string_view menuText;  // "&" marks the mnemonic; a tab precedes the key shown
};

// A menu entry: a command, a separator (id 0), or a submenu (a title and
// its entries).
struct MenuEntry {
    int id;
    std::string_view submenu{};
    std::span<const MenuEntry> entries{};
};

struct MenuDef {
    std::string_view title;
    std::span<const MenuEntry> entries;
};

struct AcceleratorRow {
    std::string_view key;  // in the portable "Alt+6" / "Ctrl+N" / "F1" form
    int id;
};

// The drill a command launches.
struct DrillLaunch {
    int id;
    DrillKind kind;
};

std::span<const CommandRow> Commands();
std::span<const MenuDef> MenuBar();
std::span<const AcceleratorRow> Accelerators();
// Toolbar 128 left to right; id 0 is a separator. The n-th command (not
// counting separators) shows image n of the toolbar bitmap.
std::span<const MenuEntry> ToolbarButtons();
std::span<const DrillLaunch> DrillLaunches();

const CommandRow* FindCommand(int id);
const DrillLaunch* FindDrillLaunch(int id);
// Whether the id is one of the recent-file entries, one per entry of the list.
bool IsRecentFileCommand(int id);

// The status-line prompt and the tool tip of a command, from its string.
std::string CommandPrompt(int id);
std::string CommandTip(int id);

}  // namespace tonalis
