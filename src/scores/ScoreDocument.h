#pragma once

// What the shell needs of the student's score document: its title for the
// main window, whether it holds unsaved scores, and its file commands.

#include <string>

namespace tonalis {

class ScoreDocument {
public:
    virtual ~ScoreDocument() = default;
    virtual std::string title() const = 0;
    virtual bool isModified() const = 0;
    // The Save command, questions and all. False when it failed or was cancelled.
    virtual bool save() = 0;
    // Whether the document carries out this menu command (New, Open, ...).
    virtual bool handlesCommand(int commandId) const = 0;
    virtual void runCommand(int commandId) = 0;
    // The Open command on a file already chosen (the command line's, or a
    // file manager's): the same questions and the same reports.
    virtual void openFile(const std::string& path) = 0;
};

}  // namespace tonalis
