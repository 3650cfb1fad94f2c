#pragma once

// Every modal question, message, file dialog, name prompt and result the
// program shows goes through this one interface, so whole flows can be
// scripted in tests. Texts are the profile's 8-bit byte strings; paths are
// the file system's bytes.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tonalis {

enum class MessageIcon { None, Stop, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageResult { Ok, Yes, No, Cancel };

struct FileFilter {
    std::string description;  // "Tonalis Files (*.tlx)"
    std::string pattern;      // "*.tlx"
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;             // empty: the dialog's usual "Open" or "Save As"
    std::string initialName;       // the file name box's starting text
    std::string directory;         // the folder shown when initialName names none
    std::vector<FileFilter> filters;  // empty: no filter list
    std::string defaultExtension;  // added when the typed name has none
    bool confirmOverwrite = false; // ask before replacing an existing file
};

// The name entry dialog: OK gives the typed (never empty) name; Escape gives
// back the name it opened with.
struct NameEntry {
    bool accepted = false;
    std::string name;
};

// A dialog whose fields are all read-only texts, filled by control id.
struct FieldTexts {
    std::string caption;
    std::map<int, std::string> fields;
};

class OptionsSheet;

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MessageResult message(const std::string& text, MessageIcon icon,
                                  MessageButtons buttons) = 0;
    // The end-of-run result dialog: the message line over the second line.
    virtual void showResult(const std::string& message, const std::string& second) = 0;

    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
    virtual NameEntry enterName(const std::string& initial) = 0;
    // The Individual Score Statistics dialog.
    virtual void showScoreStatistics(const FieldTexts& dialog) = 0;
    // The Top Ten Scores sheet, one page per entry, in tab order.
    virtual void showTopTen(const std::vector<FieldTexts>& pages) = 0;
    // The options password dialog: the typed text, or nothing on Cancel.
    virtual std::optional<std::string> enterPassword() = 0;
    // Runs the options sheet modally; true when it was closed with OK.
    virtual bool runOptionsSheet(OptionsSheet& sheet) = 0;
};

}  // namespace tonalis
