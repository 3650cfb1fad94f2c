#pragma once

// An attempt at an assignment, heard as an onlooker of the drill's runs:
// each run with an answer is one attempt, kept as a line of the results
// file when it ends, and the result dialog told whether the pass mark was
// reached. A run past the attempts allowed is not kept.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "drill/Prompts.h"
#include "drill/RunObserver.h"
#include "scores/Assignment.h"
#include "scores/AssignmentResults.h"

namespace tonalis {

class AttemptRecorder final : public RunObserver {
public:
    struct Env {
        Assignment assignment;
        std::string student;      // UTF-8; empty for none
        std::string resultsPath;  // the .tlxr file
        // The time now, ISO 8601 UTC.
        std::function<std::string()> now;
        Messages* messages = nullptr;  // told once when the results cannot be written
        FileSteps* steps = nullptr;    // the system's when null
    };
    explicit AttemptRecorder(Env env);

    // The attempts the results file held when opened, and those made since.
    int attemptsMade() const { return made_; }
    bool attemptsLeft() const { return env_.assignment.attempts == 0 || made_ < env_.assignment.attempts; }
    // The last attempt's line for the result dialog; empty before one.
    const std::string& verdict() const { return verdict_; }
    const std::optional<Attempt>& lastAttempt() const { return last_; }

    void runStarted(const DrillKindHooks& kind, const Settings& settings) override;
    void itemAnswered(const AnswerEvent& answer) override;
    void runEnded(RunOutcome outcome, std::uint32_t elapsedMs) override;

private:
    Env env_;
    int made_ = 0;
    bool warned_ = false;
    const DrillKindHooks* kind_ = nullptr;
    int right_ = 0, answered_ = 0;
    std::string startedAt_;
    std::map<std::string, ItemTally> tallies_;
    std::string verdict_;
    std::optional<Attempt> last_;
};

// The drill's prompts with the pass mark's line under the result.
class AttemptPrompts final : public Prompts {
public:
    AttemptPrompts(Prompts& inner, const AttemptRecorder& attempt) : inner_(inner), attempt_(attempt) {}
    MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
        return inner_.message(text, icon, buttons);
    }
    void showResult(const std::string& message, const std::string& second) override;

private:
    Prompts& inner_;
    const AttemptRecorder& attempt_;
};

}  // namespace tonalis
