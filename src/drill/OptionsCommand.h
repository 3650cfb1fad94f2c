#pragma once

namespace tonalis {

// The application's Options command, as a drill's Options button runs it.
// It returns when the options sheet has closed.
class OptionsCommand {
public:
    virtual ~OptionsCommand() = default;
    virtual void runOptions() = 0;
};

}  // namespace tonalis
