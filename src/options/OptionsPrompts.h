#pragma once

// The dialogs of the Options command, beside the message box and the file
// dialog: the password, the sheet, and the drill pages' note picker.

#include <optional>
#include <string>

#include "drills/NotePicker.h"
#include "settings/Messages.h"

namespace tonalis {

class OptionsSheet;

class OptionsPrompts : public virtual FilePrompts, public NotePickerPrompts {
public:
    // The options password dialog: the typed text, or nothing on Cancel.
    virtual std::optional<std::string> enterPassword() = 0;
    // Runs the options sheet modally; true when it was closed with OK.
    virtual bool runOptionsSheet(OptionsSheet& sheet) = 0;
};

}  // namespace tonalis
