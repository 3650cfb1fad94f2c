#pragma once

// What the run cycle tells an onlooker about a run, and how a run's item list
// may be chosen by someone other than the kind. Both are optional: a drill
// without them runs exactly as before. Calls come on the interface thread,
// one per answer, so an observer must only note what it is told and do its
// work when the run has ended.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "drill/DrillKindHooks.h"

namespace tonalis {

struct Settings;

// How an answer was given; new ways of answering add values at the end.
enum class AnswerInput { Button, Key, Click, Outline, Midi, Microphone, Timeout };
std::string_view AnswerInputName(AnswerInput input);

enum class RunOutcome { Finished, Stopped, TimeUp };
std::string_view RunOutcomeName(RunOutcome outcome);

struct AnswerEvent {
    ItemCode item = kNoItemCode;
    AnswerInput input = AnswerInput::Button;
    // What was given, in the terms of its input: the AnswerCode of a button
    // or key, the PointedAnswer of a click or outline, the MIDI note number;
    // nothing for a time-out.
    int given = 0;
    Verdict verdict = Verdict::Wrong;
    std::uint32_t responseMs = 0;  // from the item's presentation
};

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // After the item list is drawn and before the first item shows.
    virtual void runStarted(const DrillKindHooks& kind, const Settings& settings) = 0;
    virtual void itemAnswered(const AnswerEvent& answer) = 0;
    // elapsedMs runs from Start to the end of the run.
    virtual void runEnded(RunOutcome outcome, std::uint32_t elapsedMs) = 0;
};

class ItemPlanner {
public:
    virtual ~ItemPlanner() = default;
    // The run's item list in place of the kind's own, drawn with random; or
    // nothing, and the kind draws its list as always.
    virtual std::optional<std::vector<ItemCode>> planItems(const DrillKindHooks& kind, DrillRandom& random,
                                                           const Settings& settings) = 0;
};

}  // namespace tonalis
