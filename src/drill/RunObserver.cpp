/*
 * Gives each way of answering and each run outcome a fixed lower-case name, returned as a view of
 * a string literal that stays valid for the whole program.
 */
#include "drill/RunObserver.h"

namespace tonalis {

std::string_view AnswerInputName(AnswerInput input) {
    switch (input) {
        case AnswerInput::Button: return "button";
        case AnswerInput::Key: return "key";
        case AnswerInput::Click: return "click";
        case AnswerInput::Outline: return "outline";
        case AnswerInput::Midi: return "midi";
        case AnswerInput::Microphone: return "microphone";
        case AnswerInput::Timeout: return "timeout";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "button";
}

std::string_view RunOutcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Finished: return "finished";
        case RunOutcome::Stopped: return "stopped";
        case RunOutcome::TimeUp: return "time_up";
    }
    return "stopped";
}

}  // namespace tonalis
