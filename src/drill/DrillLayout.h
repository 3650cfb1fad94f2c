#pragma once

// The controls every drill dialog has, placed by its layout: the counters
// with their labels, Done and Options, Start and Stop, and the letter buttons.
// Each is added in the order the layout calls for, which is the dialog's
// focus order.

#include <initializer_list>

#include "resources/DialogLayouts.h"

namespace tonalis {

// A point in dialog units.
struct DialogPoint {
    int x, y;
};

// One counter: its label (the box's name) and its box. A zero size is the
// box's usual one: 20 x 12, the Time box 30 x 12, the Note box 30 x 40.
struct CounterPlace {
    int box;  // kCorrectBox, kIncorrectBox, kTimeBox, kRemainingBox or kNoteBox
    DialogPoint label, at;
    int width = 0, height = 0;
};

// The counters in the order given; the labels labelHeight units high.
void AddCounters(DialogTemplate& d, std::initializer_list<CounterPlace> counters, int labelHeight = 8);

void AddDoneAndOptions(DialogTemplate& d, DialogPoint done, DialogPoint options);
// Start and Stop, each 30 units wide and `height` high.
void AddStartAndStop(DialogTemplate& d, DialogPoint start, DialogPoint stop, int height);

// The seven letter buttons "&A" to "&G", 18 units wide, 20 apart, from the
// first at (x, y).
void AddLetterButtons(DialogTemplate& d, DialogPoint first, int height);

// The sharp buttons at sharpY and the flat buttons at flatY, `height` units
// high, each over and under its letter button from the first at first.x.
// Shown only while the kind's accidentals are on.
void AddAccidentalButtons(DialogTemplate& d, DialogPoint first, int sharpY, int flatY, int height);

}  // namespace tonalis
