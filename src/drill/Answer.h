#pragma once

// One answer as the engine takes it: what was given and by which input.

#include "drill/DrillKindHooks.h"
#include "drill/RunObserver.h"

namespace tonalis {

struct Answer {
    enum class Given {
        Slot,     // an answer button's slot
        Point,    // a point (x, y) of the pointing control's client area
        Place,    // a place on the pointing control, chosen without the mouse
        Pitch,    // a MIDI note number
        Nothing,  // the flash-card time ran out
    };
    Given given = Given::Nothing;
    AnswerInput input = AnswerInput::Timeout;
    // The slot, the place or the note number.
    int value = 0;
    int x = 0, y = 0;

    // Answer button `slot`, pressed with the mouse or by its key.
    static constexpr Answer Slot(int slot, AnswerInput input = AnswerInput::Button) {
        return {.given = Given::Slot, .input = input, .value = slot};
    }
    static constexpr Answer Click(int x, int y) {
        return {.given = Given::Point, .input = AnswerInput::Click, .x = x, .y = y};
    }
    static constexpr Answer Outline(PointedAnswer place) {
        return {.given = Given::Place, .input = AnswerInput::Outline, .value = place};
    }
    // A key of a MIDI keyboard, or (input Microphone) a heard note.
    static constexpr Answer Pitch(int noteNumber, AnswerInput input = AnswerInput::Midi) {
        return {.given = Given::Pitch, .input = input, .value = noteNumber};
    }
    static constexpr Answer Timeout() { return {}; }
};

}  // namespace tonalis
