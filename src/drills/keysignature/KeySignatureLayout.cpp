#include "drill/DrillLayout.h"
#include "drill/Ports.h"
#include "drills/keysignature/KeySignatureDrill.h"

namespace tonalis {

// Dialog 236. The resource has no caption: the title follows the clef and
// mode. The labels over the four boxes sit ten units above them, as in the
// clef dialogs.
DialogTemplate KeySignatureDialogTemplate() {
    using K = ControlKind;
    DialogTemplate d{236, "", 256, 242, kDrillDialogFont, 8, {}};
    d.controls = {{kKeySignaturePicture, K::EtchedFrame, "", 58, 10, 142, 165}};
    AddCounters(d, {{kCorrectBox, {8, 8}, {18, 18}},
                    {kIncorrectBox, {8, 35}, {18, 45}},
                    {kRemainingBox, {8, 62}, {18, 72}},
                    {kTimeBox, {8, 100}, {13, 110}}});
    // The mode's name stands over the Note box in place of its label.
    d.controls.insert(d.controls.end(), {
                                            {kModeLabel, K::Label, "Major Key", 8, 125, 40, 10},
                                            {kNoteBox, K::PaintedEdit, "", 8, 135, 40, 40},
                                            {kProgressBar, K::EtchedFrame, "", 58, 178, 142, 14},
                                            {kStatusLine, K::Label, "", 61, 181, 137, 10},
                                            {kStaticId, K::GroupBox, "Clef", 6, 183, 42, 52},
                                            {kFirstClefRadio, K::RadioButton, "Treble", 10, 193, 36, 10},
                                            {kFirstClefRadio + 1, K::RadioButton, "Bass", 10, 203, 36, 10},
                                            {kFirstClefRadio + 2, K::RadioButton, "Alto", 10, 213, 36, 10},
                                            {kFirstClefRadio + 3, K::RadioButton, "Tenor", 10, 223, 36, 10},
                                            {kStaticId, K::GroupBox, "Mode", 210, 200, 38, 35},
                                            {kMajorRadio, K::RadioButton, "Major", 214, 211, 32, 10},
                                            {kMinorRadio, K::RadioButton, "Minor", 214, 221, 32, 10},
                                        });
    // A row at a time, so the focus moves along the rows.
    const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstSharpButton + k, K::PushButton, "#", 58 + 21 * k, 198, 16, 10});
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], 58 + 21 * k, 208, 16, 18});
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstFlatButton + k, K::PushButton, "b", 58 + 21 * k, 226, 16, 10});
    AddDoneAndOptions(d, {215, 10}, {215, 30});
    AddStartAndStop(d, {215, 70}, {215, 125}, 50);
    return d;
}

}  // namespace tonalis
