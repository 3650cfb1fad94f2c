#pragma once

// The command table: ids, menu texts (a tab before the shortcut shown) and
// the keys that run them from the main window.

#include <optional>
#include <string>
#include <vector>

#include "drill/DrillTypes.h"

namespace tonalis {

struct CommandRow {
    int id;
    std::string menuText;
    std::string prompt;
    std::string tip;
    std::string key;                 // accelerator in QKeySequence form, or empty
    std::optional<DrillKind> drill;  // the drill it launches
    int midiProgram = 0;             // instrument of that drill
};

// The Drill menu in its order; separators are rows with id 0.
const std::vector<CommandRow>& DrillMenuCommands();
const CommandRow* FindCommand(int id);

inline constexpr int kCmdExit = 32781;

}  // namespace tonalis
