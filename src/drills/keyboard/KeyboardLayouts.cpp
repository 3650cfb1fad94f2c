/*
 * Builds the templates of the two keyboard drills' dialogs. Each function first sets its own
 * pictures, status line and progress bar, then passes a table of positions to one shared helper
 * for the counters and command buttons, and ends with the framed result line. Only the naming
 * drill gets answer buttons; in the other the keyboard picture itself takes the answer.
 */
#include "drill/DrillLayout.h"
#include "drill/Ports.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keyboard/Keyboard.h"

namespace tonalis {

namespace {
using K = ControlKind;

// The counters, Done, Options, Start and Stop, in the order both dialogs
// list them: label and box for Correct, Incorrect, Time, Remaining and Note.
struct CommonPlaces {
    // Both callers name these members in their initialisers, which must follow the declaration
    // order; a height left out still compiles, as zero.
    int labelHeight;
    DialogPoint correct[2], incorrect[2], time[2], remaining[2], note[2];
    DialogPoint done, options, start, stop;
    int goHeight;
};

void AddCommon(DialogTemplate& d, const CommonPlaces& c) {
    AddCounters(d,
                {{kCorrectBox, c.correct[0], c.correct[1]},
                 {kIncorrectBox, c.incorrect[0], c.incorrect[1]},
                 {kTimeBox, c.time[0], c.time[1]},
                 {kRemainingBox, c.remaining[0], c.remaining[1]},
                 {kNoteBox, c.note[0], c.note[1]}},
                c.labelHeight);
    AddDoneAndOptions(d, c.done, c.options);
    AddStartAndStop(d, c.start, c.stop, c.goHeight);
}
}  // namespace

DialogTemplate KeyboardToNoteDialogTemplate() {
    DialogTemplate d{135, "Piano Keyboard", 332, 211, kDrillDialogFont, 8, {}};
    // Assigning replaces the whole list, so this comes before the calls that add to the template.
    // The status line (rows 99 to 109) lies inside the progress bar's frame (96 to 110), so the
    // two move together.
    d.controls = {
        {kKeyboardPicture, K::EtchedFrame, "", 5, 10, 321, 80},
        {kStatusLine, K::Label, "", 10, 99, 310, 10},
        {kProgressBar, K::EtchedFrame, "", 5, 96, 321, 14},
    };
    AddCommon(d, {.labelHeight = 10,
                  .correct = {{5, 120}, {15, 130}},
                  .incorrect = {{5, 150}, {15, 160}},
                  .time = {{50, 120}, {55, 130}},
                  .remaining = {{5, 180}, {15, 190}},
                  .note = {{50, 150}, {55, 160}},
                  .done = {295, 120},
                  .options = {260, 120},
                  .start = {260, 155},
                  .stop = {295, 155},
                  .goHeight = 50});
    // The accidental buttons below take the same origin, {104, 130}: change both, or sharps and
    // flats no longer line up with their letters.
    AddLetterButtons(d, {104, 130}, 40);
    // The sharps over the letters and the flats under them, shown only while
    // the drill asks them.
    AddAccidentalButtons(d, {104, 130}, 120, 171, 9);
    // The frame first, so the verdict is drawn over it.
    d.controls.push_back({kStaticId, K::GroupBox, "", 104, 181, 138, 18});
    d.controls.push_back({kResultLine, K::Label, "", 108, 188, 132, 10});
    return d;
}

DialogTemplate NoteToKeyboardDialogTemplate() {
    DialogTemplate d{163, "Piano Keyboard", 332, 276, kDrillDialogFont, 8, {}};
    d.controls = {
        {kGrandStaffPicture, K::EtchedFrame, "", 135, 10, 135, 152},
        {kKeyboardPicture, K::EtchedFrame, "", 5, 170, 321, 80},
        {kStatusLine, K::Label, "", 10, 258, 310, 10},
        {kProgressBar, K::EtchedFrame, "", 5, 255, 321, 14},
    };
    // Start and Stop stand one above the other here: 67 + 45 = 112 leaves 5 units before Stop at
    // 117, so a larger goHeight needs a lower Stop.
    AddCommon(d, {.labelHeight = 8,
                  .correct = {{10, 10}, {20, 20}},
                  .incorrect = {{10, 50}, {20, 60}},
                  .time = {{70, 10}, {75, 20}},
                  .remaining = {{10, 90}, {20, 100}},
                  .note = {{70, 50}, {75, 60}},
                  .done = {295, 10},
                  .options = {295, 30},
                  .start = {295, 67},
                  .stop = {295, 117},
                  .goHeight = 45});
    // Ends level with the staff's frame: 144 + 18 = 10 + 152 = 162. As in the other dialog, the
    // frame precedes the verdict it surrounds.
    d.controls.push_back({kStaticId, K::GroupBox, "", 5, 144, 125, 18});
    d.controls.push_back({kResultLine, K::Label, "", 10, 151, 115, 10});
    return d;
}

}  // namespace tonalis
