#pragma once

// What the run cycle shows modally: its messages and the end-of-run result.

#include <string>

#include "settings/Messages.h"

namespace tonalis {

class Prompts : public virtual Messages {
public:
    // The end-of-run result dialog: the message line over the second line.
    virtual void showResult(const std::string& message, const std::string& second) = 0;
    // The same with a third line under the second; by default without it.
    virtual void showResultWithNote(const std::string& message, const std::string& second, const std::string& note) {
        (void)note;
        showResult(message, second);
    }
};

}  // namespace tonalis
