/*
 * Supplies the drill result dialog as data in dialog units: two painted lines above a default
 * button.
 */
#include "resources/DialogLayouts.h"

#include "drill/Ports.h"

namespace tonalis {


DialogTemplate ResultDialogTemplate() {
    using K = ControlKind;
    // OK is centred: 75 + 50 + 75 = 200.
    return {162, "", 200, 101, kDrillDialogFont, 8,
            {
                {kResultMessageLine, K::PaintedStatic, "", 6, 14, 188, 20},
                {kResultPercentLine, K::PaintedStatic, "", 6, 42, 188, 15},
                {kDoneButton, K::DefaultPushButton, "OK", 75, 76, 50, 14},
            }};
}

}  // namespace tonalis
