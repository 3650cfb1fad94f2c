#include "drill/Ports.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keyboard/Keyboard.h"

namespace tonalis {

namespace {
using K = ControlKind;

// The counters, Done, Options, Start and Stop, at the places each dialog
// gives them: x, y pairs of label and box for Correct, Incorrect, Time,
// Remaining and Note, then of Done, Options, Start and Stop.
struct CommonPlaces {
    int labelHeight;
    int correct[4], incorrect[4], time[4], remaining[4], note[4];
    int done[2], options[2], start[2], stop[2];
    int goHeight;
};

void AddCommon(DialogTemplate& d, const CommonPlaces& c) {
    auto counter = [&](const char* label, int id, const int* at, int width, int height) {
        d.controls.push_back({kStaticId, K::Label, label, at[0], at[1], 40, c.labelHeight});
        d.controls.push_back({id, id == kNoteBox ? K::PaintedEdit : K::ReadOnlyEdit, "", at[2], at[3], width, height});
    };
    counter("Correct", kCorrectBox, c.correct, 20, 12);
    counter("Incorrect", kIncorrectBox, c.incorrect, 20, 12);
    counter("Time", kTimeBox, c.time, 30, 12);
    counter("Remaining", kRemainingBox, c.remaining, 20, 12);
    counter("Note", kNoteBox, c.note, 30, 40);
    d.controls.push_back({kDoneButton, K::PushButton, "Done", c.done[0], c.done[1], 30, 14});
    d.controls.push_back({kOptionsButton, K::PushButton, "Options", c.options[0], c.options[1], 30, 14});
    d.controls.push_back({kStartButton, K::DefaultIconButton, "Start", c.start[0], c.start[1], 30, c.goHeight});
    d.controls.push_back({kStopButton, K::IconButton, "Stop", c.stop[0], c.stop[1], 30, c.goHeight});
}
}  // namespace

DialogTemplate KeyboardToNoteDialogTemplate() {
    DialogTemplate d{135, "Piano Keyboard", 332, 211, kDrillDialogFont, 8, {}};
    d.controls = {
        {kKeyboardPicture, K::EtchedFrame, "", 5, 10, 321, 80},
        {kStatusLine, K::Label, "", 10, 99, 310, 10},
        {kProgressBar, K::EtchedFrame, "", 5, 96, 321, 14},
    };
    AddCommon(d, {10,
                  {5, 120, 15, 130},
                  {5, 150, 15, 160},
                  {50, 120, 55, 130},
                  {5, 180, 15, 190},
                  {50, 150, 55, 160},
                  {295, 120},
                  {260, 120},
                  {260, 155},
                  {295, 155},
                  50});
    const char* letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G"};
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], 104 + 20 * k, 130, 18, 40});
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
    AddCommon(d, {8,
                  {10, 10, 20, 20},
                  {10, 50, 20, 60},
                  {70, 10, 75, 20},
                  {10, 90, 20, 100},
                  {70, 50, 75, 60},
                  {295, 10},
                  {295, 30},
                  {295, 67},
                  {295, 117},
                  45});
    d.controls.push_back({kStaticId, K::GroupBox, "", 5, 144, 125, 18});
    d.controls.push_back({kResultLine, K::Label, "", 10, 151, 115, 10});
    return d;
}

}  // namespace tonalis
