#pragma once

// The dialogs of the Options command, beside the message box and the file
// dialog.

#include <optional>
#include <string>

#include "drill/DrillTypes.h"
#include "settings/DrillContent.h"
#include "settings/Messages.h"

namespace tonalis {

class OptionsSheet;

class OptionsPrompts : public virtual FilePrompts {
public:
    // The options password dialog: the typed text, or nothing on Cancel.
    virtual std::optional<std::string> enterPassword() = 0;
    // Runs the options sheet modally; true when it was closed with OK.
    virtual bool runOptionsSheet(OptionsSheet& sheet) = 0;
    // "Choose notes…": a picture of the drill's instrument over the notes of
    // `content`'s range (or the drill's Range when it has none) with each
    // ticked in or out. Gives the ticked notes as a note list ("" for all),
    // or nothing on Cancel.
    virtual std::optional<std::string> chooseNotes(DrillKind /*kind*/, const DrillContent& /*content*/,
                                                   int /*rangeSetting*/) {
        return std::nullopt;
    }
};

}  // namespace tonalis
