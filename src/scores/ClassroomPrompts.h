#pragma once

// The dialogs of assignments and the class report, beside the message box
// and the file dialog. The defaults stand for Cancel, so that a prompt
// object that never shows them needs nothing of its own.

#include <optional>

#include "scores/Assignment.h"
#include "scores/ClassReport.h"
#include "settings/Messages.h"

namespace tonalis {

class ClassroomPrompts : public virtual FilePrompts {
public:
    // The Save Assignment dialog: the assignment as the teacher set it, its
    // drill among them; nothing on Cancel.
    virtual std::optional<Assignment> editAssignment(const Assignment& initial) {
        (void)initial;
        return std::nullopt;
    }
    // The class report window, until it is closed; it exports and prints
    // through the file dialog of this object.
    virtual void showClassReport(const ClassReport& report) { (void)report; }
};

}  // namespace tonalis
