#include "drill/Ports.h"
#include "drills/grandstaff/GrandStaff.h"

namespace tonalis {

DialogTemplate GrandStaffDialogTemplate() {
    using K = ControlKind;
    DialogTemplate d{133, "Grand Staff", 243, 232, kDrillDialogFont, 8, {}};
    d.controls = {
        {kGrandStaffPicture, K::EtchedFrame, "", 54, 10, 135, 152},
        {kStatusLine, K::Label, "", 59, 171, 125, 8},
        {kProgressBar, K::EtchedFrame, "", 54, 168, 135, 14},
        {kStaticId, K::Label, "Correct", 5, 10, 40, 8},
        {kCorrectBox, K::ReadOnlyEdit, "", 15, 20, 20, 12},
        {kStaticId, K::Label, "Incorrect", 5, 37, 40, 8},
        {kIncorrectBox, K::ReadOnlyEdit, "", 15, 47, 20, 12},
        {kStaticId, K::Label, "Remaining", 5, 64, 40, 8},
        {kRemainingBox, K::ReadOnlyEdit, "", 15, 74, 20, 12},
        {kStaticId, K::Label, "Time", 5, 104, 40, 8},
        {kTimeBox, K::ReadOnlyEdit, "", 10, 114, 30, 12},
        {kStaticId, K::Label, "Note", 5, 131, 40, 8},
        {kNoteBox, K::PaintedEdit, "", 10, 141, 30, 40},
        {kDoneButton, K::PushButton, "Done", 205, 10, 30, 14},
        {kOptionsButton, K::PushButton, "Options", 205, 30, 30, 14},
        {kStartButton, K::DefaultIconButton, "Start", 205, 67, 30, 45},
        {kStopButton, K::IconButton, "Stop", 205, 117, 30, 45},
    };
    const char* letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G"};
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], 53 + 20 * k, 194, 18, 25});
    return d;
}

}  // namespace tonalis
