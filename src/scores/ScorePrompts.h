#pragma once

// The dialogs of the score commands, beside the message box and the file
// dialog.

#include <map>
#include <string>
#include <vector>

#include "settings/Messages.h"

namespace tonalis {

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

class ScorePrompts : public virtual FilePrompts {
public:
    virtual NameEntry enterName(const std::string& initial) = 0;
    // The Individual Score Statistics dialog.
    virtual void showScoreStatistics(const FieldTexts& dialog) = 0;
    // The Top Ten Scores sheet, one page per entry, in tab order.
    virtual void showTopTen(const std::vector<FieldTexts>& pages) = 0;
};

}  // namespace tonalis
