#pragma once

// The classroom's commands: File > Save Assignment..., File > Open
// Assignment... (and an assignment file opened by a file manager) and File >
// Class Report.... The files and their rules are the scores layer's; here
// they meet the prompts, the options lock and the drill's run.

#include <functional>
#include <optional>
#include <string>

#include "drill/DrillTypes.h"

namespace tonalis {

struct AppServices;
struct DrillContext;
class DrillKindHooks;

// The folder a student's results go to: the score file's, or the documents
// folder when no score file is open.
std::string ResultsFolder(const AppServices& app);

// Asks the password when the options are locked, then the assignment's
// values, then where to save it. The drill offered first is `drill`.
void SaveAssignmentCommand(AppServices& app, DrillKind drill);

struct AssignmentRunner {
    // Runs the drill under the context it is given (the drill's dialog in
    // the program); the assignment stays open until it returns.
    std::function<void(const DrillKindHooks&, DrillContext&)> run;
    // The title bar: the assignment's title while it is open, then nothing.
    std::function<void(const std::optional<std::string>&)> showTitle;
};

// Opens the assignment file and runs its drill for the attempts it still
// allows; the user's settings are left as they were.
void OpenAssignment(AppServices& app, const std::string& path, const AssignmentRunner& runner);
// The file dialog of File > Open Assignment...; nothing on Cancel.
std::optional<std::string> ChooseAssignmentFile(AppServices& app);

// Chooses a folder and shows the report of the class's files in it.
void ClassReportCommand(AppServices& app);

}  // namespace tonalis
