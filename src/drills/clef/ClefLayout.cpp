#include "drill/Ports.h"
#include "drills/clef/ClefDrill.h"

namespace tonalis {

DialogTemplate ClefDialogTemplate(const ClefTraits& traits) {
    const ClefTraits* t = &traits;
    const bool treble = t->kind == DrillKind::TrebleClef;
    using K = ControlKind;
    DialogTemplate d{t->dialogId, t->caption, 243, 241, kDrillDialogFont, 8, {}};
    d.controls = {
        {t->pictureId, K::EtchedFrame, "", 50, 10, 142, 165},
        {kStaticId, K::Label, "Correct", 5, 10, 40, 8},
        {kCorrectBox, K::ReadOnlyEdit, "", 15, 20, 20, 12},
        {kStaticId, K::Label, "Incorrect", 5, 37, 40, 8},
        {kIncorrectBox, K::ReadOnlyEdit, "", 15, 47, 20, 12},
        {kStaticId, K::Label, "Remaining", 5, 64, 40, 8},
        {kRemainingBox, K::ReadOnlyEdit, "", 15, 74, 20, 12},
        {kStaticId, K::Label, "Time", 5, 118, 40, 8},
        {kTimeBox, K::ReadOnlyEdit, "", 10, 128, 30, 12},
        {kStaticId, K::Label, "Note", 5, 145, 40, 8},
        {kNoteBox, K::PaintedEdit, "", 10, 155, 30, 40},
        {kDoneButton, K::PushButton, "Done", 205, 10, 30, 14},
        {kOptionsButton, K::PushButton, "Options", 205, 30, 30, 14},
        {kStartButton, K::DefaultIconButton, "Start", 205, 70, 30, 50},
        {kStopButton, K::IconButton, "Stop", 205, 125, 30, 50},
        {kProgressBar, K::EtchedFrame, "", 50, 182, 142, 14},
        {kStatusLine, K::Label, "", treble ? 53 : 52, 185, treble ? 135 : 139, 10},
    };
    const char* letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G"};
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], 52 + 20 * k, 206, 18, 25});
    return d;
}

DialogTemplate ClefDialogTemplate(DrillKind kind) {
    const ClefTraits* t = ClefTraitsOf(kind);
    return ClefDialogTemplate(t ? *t : TrebleClefTraits());
}

}  // namespace tonalis
