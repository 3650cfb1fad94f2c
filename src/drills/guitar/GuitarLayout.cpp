// The four dialogs of the guitar family, in dialog units.

#include "drill/Ports.h"
#include "drills/guitar/GuitarDrills.h"

namespace tonalis {

namespace {

using K = ControlKind;

// Where one to-note dialog puts its controls; both share the order.
struct ToNoteGeometry {
    int id;
    const char* caption;
    int width, height;
    ControlRow picture, status, bar;
    int correctLabel[2], correctBox[2], incorrectLabel[2], incorrectBox[2];
    int timeLabel[2], timeBox[4], remainingLabel[2], remainingBox[2], noteLabel[2], noteBox[2];
    int done[2], options[2], buttonsY, buttonHeight, start[2], stop[2];
    int result[4], group[4];
};

const ToNoteGeometry kGuitarToNote{
    134, "Guitar Tablature", 338, 214,
    {1074, K::EtchedFrame, "", 10, 10, 320, 85}, {kStatusLine, K::Label, "", 15, 103, 310, 10},
    {kProgressBar, K::EtchedFrame, "", 10, 100, 320, 14},
    {5, 125}, {15, 135}, {5, 150}, {15, 160}, {51, 125}, {55, 135, 30, 12}, {5, 175}, {15, 185}, {51, 150}, {55, 160},
    {300, 125}, {265, 125}, 135, 35, {265, 150}, {300, 150},
    {110, 188, 128, 10}, {104, 181, 138, 18},
};

const ToNoteGeometry kBassGuitarToNote{
    234, "Bass Guitar", 338, 179,
    {1103, K::EtchedFrame, "", 9, 6, 320, 58}, {kStatusLine, K::Label, "", 14, 73, 310, 10},
    {kProgressBar, K::EtchedFrame, "", 9, 70, 320, 14},
    {4, 94}, {14, 104}, {4, 121}, {14, 131}, {50, 95}, {54, 105, 30, 10}, {4, 148}, {14, 158}, {50, 120}, {54, 130},
    {299, 96}, {264, 96}, 105, 35, {264, 120}, {299, 120},
    {109, 158, 129, 10}, {104, 151, 138, 18},
};

}  // namespace

DialogTemplate GuitarToNoteTemplate(const FretboardTraits& t) {
    const ToNoteGeometry& g = t.toNoteKind == DrillKind::BassGuitarToNote ? kBassGuitarToNote : kGuitarToNote;
    DialogTemplate d{g.id, g.caption, g.width, g.height, kDrillDialogFont, 8, {}};
    d.controls = {
        g.picture,
        g.bar,
        g.status,
        {kStaticId, K::Label, "Correct", g.correctLabel[0], g.correctLabel[1], 40, 8},
        {kCorrectBox, K::ReadOnlyEdit, "", g.correctBox[0], g.correctBox[1], 20, 12},
        {kStaticId, K::Label, "Incorrect", g.incorrectLabel[0], g.incorrectLabel[1], 40, 8},
        {kIncorrectBox, K::ReadOnlyEdit, "", g.incorrectBox[0], g.incorrectBox[1], 20, 12},
        {kStaticId, K::Label, "Time", g.timeLabel[0], g.timeLabel[1], 40, 8},
        {kTimeBox, K::ReadOnlyEdit, "", g.timeBox[0], g.timeBox[1], g.timeBox[2], g.timeBox[3]},
        {kStaticId, K::Label, "Remaining", g.remainingLabel[0], g.remainingLabel[1], 40, 8},
        {kRemainingBox, K::ReadOnlyEdit, "", g.remainingBox[0], g.remainingBox[1], 20, 12},
        {kStaticId, K::Label, "Note", g.noteLabel[0], g.noteLabel[1], 40, 8},
        {kNoteBox, K::PaintedEdit, "", g.noteBox[0], g.noteBox[1], 30, 40},
        {kDoneButton, K::PushButton, "Done", g.done[0], g.done[1], 30, 14},
        {kOptionsButton, K::PushButton, "Options", g.options[0], g.options[1], 30, 14},
    };
    const char* letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G"};
    for (int k = 0; k < kAnswerButtonCount; ++k)
        d.controls.push_back({kFirstAnswerButton + k, K::PushButton, letters[k], 104 + 20 * k, g.buttonsY, 18,
                              g.buttonHeight});
    d.controls.push_back({kStartButton, K::DefaultIconButton, "Start", g.start[0], g.start[1], 30, 50});
    d.controls.push_back({kStopButton, K::IconButton, "Stop", g.stop[0], g.stop[1], 30, 50});
    // The frame first, so the verdict lies above it.
    d.controls.push_back({kStaticId, K::GroupBox, "", g.group[0], g.group[1], g.group[2], g.group[3]});
    d.controls.push_back({kResultLine, K::Label, "", g.result[0], g.result[1], g.result[2], g.result[3]});
    return d;
}

DialogTemplate NoteToGuitarTemplate(const FretboardTraits& t) {
    if (t.noteToKind == DrillKind::NoteToBassGuitar) {
        DialogTemplate d{235, "Bass Guitar Fingering", 328, 234, kDrillDialogFont, 8, {}};
        d.controls = {
            {kStaticId, K::Label, "Correct", 2, 6, 40, 8},
            {kCorrectBox, K::ReadOnlyEdit, "", 12, 15, 20, 12},
            {kStaticId, K::Label, "Incorrect", 2, 34, 40, 8},
            {kIncorrectBox, K::ReadOnlyEdit, "", 12, 43, 20, 12},
            {kStaticId, K::Label, "Remaining", 2, 62, 40, 8},
            {kRemainingBox, K::ReadOnlyEdit, "", 12, 71, 20, 12},
            {kStaticId, K::Label, "Time", 2, 100, 40, 8},
            {kTimeBox, K::ReadOnlyEdit, "", 6, 110, 30, 12},
            {kStaticId, K::Label, "Note", 2, 128, 40, 8},
            {kNoteBox, K::PaintedEdit, "", 6, 138, 30, 40},
            {kDoneButton, K::PushButton, "Done", 292, 10, 30, 14},
            {kOptionsButton, K::PushButton, "Options", 292, 30, 30, 14},
            {kStartButton, K::DefaultIconButton, "Start", 292, 110, 30, 46},
            {kStopButton, K::IconButton, "Stop", 292, 160, 30, 46},
            {1104, K::EtchedFrame, "", 98, 8, 135, 75},
            {kStaticId, K::GroupBox, "", 98, 87, 135, 14},
            {kResultLine, K::Label, "", 103, 90, 125, 10},
            {1105, K::EtchedFrame, "", 46, 110, 240, 96},
            {kProgressBar, K::EtchedFrame, "", 46, 210, 240, 14},
            {kStatusLine, K::Label, "", 50, 213, 234, 10},
        };
        return d;
    }
    DialogTemplate d{164, "Guitar Fingering", 323, 287, kDrillDialogFont, 8, {}};
    d.controls = {
        {kStaticId, K::Label, "Correct", 2, 6, 40, 8},
        {kCorrectBox, K::ReadOnlyEdit, "", 12, 16, 20, 12},
        {kStaticId, K::Label, "Incorrect", 2, 35, 40, 8},
        {kIncorrectBox, K::ReadOnlyEdit, "", 12, 45, 20, 12},
        {kStaticId, K::Label, "Remaining", 2, 64, 40, 8},
        {kRemainingBox, K::ReadOnlyEdit, "", 12, 74, 20, 12},
        {kStaticId, K::Label, "Time", 2, 120, 40, 8},
        {kTimeBox, K::ReadOnlyEdit, "", 7, 130, 30, 12},
        {kStaticId, K::Label, "Note", 2, 148, 40, 8},
        {kNoteBox, K::PaintedEdit, "", 7, 158, 30, 40},
        {kDoneButton, K::PushButton, "Done", 286, 6, 30, 14},
        {kOptionsButton, K::PushButton, "Options", 286, 26, 30, 14},
        {kStartButton, K::DefaultIconButton, "Start", 286, 120, 30, 50},
        {kStopButton, K::IconButton, "Stop", 286, 175, 30, 50},
        {1053, K::EtchedFrame, "", 96, 6, 135, 93},
        {kStaticId, K::GroupBox, "", 96, 102, 135, 14},
        {kResultLine, K::Label, "", 101, 105, 125, 10},
        {1013, K::EtchedFrame, "", 45, 120, 235, 142},
        {kProgressBar, K::EtchedFrame, "", 45, 267, 235, 14},
        {kStatusLine, K::Label, "", 50, 270, 225, 10},
    };
    return d;
}

}  // namespace tonalis
