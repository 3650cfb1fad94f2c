#pragma once

namespace tonalis {

// The application's Options command, as a drill's Options button runs it.
// It returns when the options sheet has closed.
class OptionsCommand {
public:
    virtual ~OptionsCommand() = default;
    virtual void runOptions() = 0;
    // Whether there is an options sheet to open in this build.
    virtual bool available() const = 0;
};

class NoOptionsCommand final : public OptionsCommand {
public:
    void runOptions() override {}
    bool available() const override { return false; }
};

}  // namespace tonalis
