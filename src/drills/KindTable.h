#pragma once

// The one table of drill kinds: for each DrillKind the hooks that make its
// drill, its dialog layout and the instrument its launch sets up. The
// launcher, the menus and the toolbar look a kind up here; a kind without a
// row is not built yet and its commands stay greyed.

#include <memory>

#include "drill/DrillKindHooks.h"
#include "drill/DrillTypes.h"
#include "drill/KeyAnswer.h"
#include "drill/PracticeHooks.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

struct KindEntry {
    DrillKind kind;
    std::unique_ptr<DrillKindHooks> (*makeHooks)();
    DialogTemplate (*layout)();
    // MIDI program of the instrument, sent around the dialog; the Key
    // Signature drill sends nothing at all.
    int midiProgram;
    bool sendsMidi = true;
    // The kind's own dialog choices (the Key Signature drill's clef and mode)
    // come from the profile and go back to it when the dialog closes, saved
    // only when one of them changed.
    bool savesChoices = false;
    // What a key of a MIDI keyboard answers: by default the letter button
    // of its note; the pointing drills judge it by pitch.
    KeyAnswering keyAnswering = KeyAnswering::ByLetter;
    // What the practice history stores of the kind and how the Progress
    // window shows it.
    const PracticeHooks& (*practice)() = DefaultPracticeHooks;
};

// The kind's row, or nullptr while that drill is not available.
const KindEntry* FindKind(DrillKind kind);
// The kind's practice hooks; the defaults for a kind without a row.
const PracticeHooks& PracticeOf(DrillKind kind);

}  // namespace tonalis
