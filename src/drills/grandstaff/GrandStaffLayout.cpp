/*
 * Builds the drill's dialog as data: the fixed controls are listed first, then helpers complete
 * the same template.
 */
#include "drill/DrillLayout.h"
#include "drill/Ports.h"
#include "drills/grandstaff/GrandStaff.h"

namespace tonalis {

DialogTemplate GrandStaffDialogTemplate() {
    using K = ControlKind;
    // The status label lies inside the progress frame: 59 to 184 within 54 to 189 across.
    DialogTemplate d{133, "Grand Staff", 243, 232, kDrillDialogFont, 8, {}};
    d.controls = {
        {kGrandStaffPicture, K::EtchedFrame, "", 54, 10, 135, 152},
        {kStatusLine, K::Label, "", 59, 171, 125, 8},
        {kProgressBar, K::EtchedFrame, "", 54, 168, 135, 14},
    };
    // Must follow the assignment above, which replaces the whole control list.
    AddCounters(d, {{kCorrectBox, {5, 10}, {15, 20}},
                    {kIncorrectBox, {5, 37}, {15, 47}},
                    {kRemainingBox, {5, 64}, {15, 74}},
                    {kTimeBox, {5, 104}, {10, 114}},
                    {kNoteBox, {5, 131}, {10, 141}}});
    AddDoneAndOptions(d, {205, 10}, {205, 30});
    AddStartAndStop(d, {205, 67}, {205, 117}, 45);
    // Shares its origin with the accidentals' call, so move both together.
    AddLetterButtons(d, {53, 194}, 25);
    AddAccidentalButtons(d, {53, 194}, 184, 220, 9);
    return d;
}

}  // namespace tonalis
