/*
 * Builds the dialog the clef drills share: counters at the left, the picture in the middle,
 * command buttons at the right and the answer buttons below. The traits supply the id, caption,
 * picture and status line; the other places are fixed.
 */
#include "drill/DrillLayout.h"
#include "drill/Ports.h"
#include "drills/clef/ClefDrill.h"

namespace tonalis {

DialogTemplate ClefDialogTemplate(const ClefTraits& traits) {
    const ClefTraits* t = &traits;
    using K = ControlKind;
    DialogTemplate d{t->dialogId, t->caption, 243, 241, kDrillDialogFont, 8, {}};
    d.controls = {
        {t->pictureId, K::EtchedFrame, "", 50, 10, 142, 165},
    };
    AddCounters(d, {{kCorrectBox, {5, 10}, {15, 20}},
                    {kIncorrectBox, {5, 37}, {15, 47}},
                    {kRemainingBox, {5, 64}, {15, 74}},
                    {kTimeBox, {5, 118}, {10, 128}},
                    {kNoteBox, {5, 145}, {10, 155}}});
    AddDoneAndOptions(d, {205, 10}, {205, 30});
    AddStartAndStop(d, {205, 70}, {205, 125}, 50);
    d.controls.push_back({kProgressBar, K::EtchedFrame, "", 50, 182, 142, 14});
    // The status line lies inside the progress bar's frame: rows 185 to 195 within 182 to 196.
    d.controls.push_back({kStatusLine, K::Label, "", t->statusLineX, 185, t->statusLineWidth, 10});
    AddLetterButtons(d, {52, 206}, 25);
    // Takes the same origin as the letter buttons, so the two must move together.
    AddAccidentalButtons(d, {52, 206}, 197, 231, 9);
    return d;
}

DialogTemplate ClefDialogTemplate(DrillKind kind) {
    const ClefTraits* t = ClefTraitsOf(kind);
    return ClefDialogTemplate(t ? *t : TrebleClefTraits());
}

}  // namespace tonalis
