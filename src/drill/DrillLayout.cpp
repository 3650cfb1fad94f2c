/*
 * Appends the common drill controls to a dialog template, with fixed sizes and positions given by
 * the caller. Each function only pushes onto d.controls, so the order of the calls, and of the
 * pushes within them, becomes the order of the controls in the dialog.
 */
#include "drill/DrillLayout.h"

#include "drill/DrillKindHooks.h"
#include "drill/Ports.h"

namespace tonalis {

namespace {
using K = ControlKind;

// Any box without a case of its own is labelled "Note", so a new counter needs a case here.
const char* LabelOf(int box) {
    switch (box) {
        case kCorrectBox: return "Correct";
        case kIncorrectBox: return "Incorrect";
        case kTimeBox: return "Time";
        case kRemainingBox: return "Remaining";
        default: return "Note";
    }
}

constexpr int kCounterWidth = 20;
constexpr int kCounterHeight = 12;
constexpr int kWideBoxWidth = 30;  // the Time and Note boxes
constexpr int kNoteBoxHeight = 40;
constexpr int kLabelWidth = 40;
constexpr int kButtonWidth = 30;
constexpr int kButtonHeight = 14;
constexpr int kLetterWidth = 18;
constexpr int kLetterPitch = 20;
}  // namespace

void AddCounters(DialogTemplate& d, std::initializer_list<CounterPlace> counters, int labelHeight) {
    for (const CounterPlace& c : counters) {
        const bool note = c.box == kNoteBox;
        // Zero means not given, for width and height separately, so a caller can override one and
        // keep the usual other.
        const int width = c.width ? c.width : (note || c.box == kTimeBox ? kWideBoxWidth : kCounterWidth);
        const int height = c.height ? c.height : (note ? kNoteBoxHeight : kCounterHeight);
        // The labels share kStaticId, so the id cannot tell them apart; the box has its own. The
        // label goes in just before its box.
        d.controls.push_back({kStaticId, K::Label, LabelOf(c.box), c.label.x, c.label.y, kLabelWidth, labelHeight});
        d.controls.push_back({c.box, note ? K::PaintedEdit : K::ReadOnlyEdit, "", c.at.x, c.at.y, width, height});
    }
}

void AddDoneAndOptions(DialogTemplate& d, DialogPoint done, DialogPoint options) {
    d.controls.push_back({kDoneButton, K::PushButton, "Done", done.x, done.y, kButtonWidth, kButtonHeight});
    d.controls.push_back({kOptionsButton, K::PushButton, "Options", options.x, options.y, kButtonWidth, kButtonHeight});
}

void AddStartAndStop(DialogTemplate& d, DialogPoint start, DialogPoint stop, int height) {
    d.controls.push_back({kStartButton, K::DefaultIconButton, "Start", start.x, start.y, kButtonWidth, height});
    d.controls.push_back({kStopButton, K::IconButton, "Stop", stop.x, stop.y, kButtonWidth, height});
}

void AddLetterButtons(DialogTemplate& d, DialogPoint first, int height) {
    const char* letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G"};
    // Ids and positions both run with k: the last button, k = 6, starts 120 units right of the
    // first, and a pitch of 20 leaves a gap of 2.
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], first.x + kLetterPitch * k, first.y,
                              kLetterWidth, height});
}

void AddAccidentalButtons(DialogTemplate& d, DialogPoint first, int sharpY, int flatY, int height) {
    // Button k gets the id AccidentalAnswerButtonId gives for slot 7 + k, and in the second loop
    // for slot 14 + k. It lines up with its letter only if first.x is the one passed to
    // AddLetterButtons.
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstSharpAnswerButton + k, K::PushButton, "#", first.x + kLetterPitch * k, sharpY,
                              kLetterWidth, height});
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back(
            {kFirstFlatAnswerButton + k, K::PushButton, "b", first.x + kLetterPitch * k, flatY, kLetterWidth, height});
}

}  // namespace tonalis
