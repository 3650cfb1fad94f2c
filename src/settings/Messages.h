#pragma once

// The message box and the file dialog, the prompts that every layer may
// show. Texts are the profile's 8-bit byte strings; paths are the file
// system's bytes. Each layer above adds the prompts of its own to these, and
// the application shows them all through one object, so whole flows can be
// scripted in tests.

#include <optional>
#include <string>
#include <vector>

namespace tonalis {

enum class MessageIcon { None, Stop, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageResult { Ok, Yes, No, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
};

struct FileFilter {
    std::string description;  // "Tonalis Files (*.tlx)"
    std::string pattern;      // "*.tlx"
};

// Folder chooses an existing folder.
enum class FileDialogMode { Open, Save, Folder };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;                // empty: the dialog's usual "Open" or "Save As"
    std::string initialName;          // the file name box's starting text
    std::string directory;            // the folder shown when initialName names none
    std::vector<FileFilter> filters;  // empty: no filter list
    std::string defaultExtension;     // added when the typed name has none
    bool confirmOverwrite = false;    // ask before replacing an existing file
};

class FilePrompts : public virtual Messages {
public:
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
};

}  // namespace tonalis
