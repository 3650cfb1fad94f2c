// The four dialogs of the guitar family, in dialog units.

#include "drill/DrillLayout.h"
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
    // These rows are complete controls, number included, because the picture's number differs by
    // instrument (1074 for the guitar, 1103 for the bass) and the shared builder can't supply it.
    ControlRow picture, status, bar;
    // Each pair goes to AddCounters in this order, with the second point lower and further right
    // than the first.
    DialogPoint correct[2], incorrect[2], time[2], remaining[2], note[2];
    // Goes to the time counter alone; the other counters leave that value to its default.
    int timeHeight;
    DialogPoint done, options;
    DialogPoint letters;
    // Also places the flats, which start one unit below the letters, so a taller letter row pushes
    // them towards the verdict's frame.
    int letterHeight;
    DialogPoint start, stop;
    ControlRow result, group;
};

// Fields must stay in the order the struct declares them or this won't compile, and a field left
// out is silently zeroed. The rows are packed by hand: sharps at 135 - 10 = 125, flats at 135 + 35
// + 1 = 171, and the verdict's frame at 181.
const ToNoteGeometry kGuitarToNote{
    .id = 134,
    .caption = "Guitar Tablature",
    .width = 338,
    .height = 214,
    .picture = {1074, K::EtchedFrame, "", 10, 10, 320, 85},
    .status = {kStatusLine, K::Label, "", 15, 103, 310, 10},
    .bar = {kProgressBar, K::EtchedFrame, "", 10, 100, 320, 14},
    .correct = {{5, 125}, {15, 135}},
    .incorrect = {{5, 150}, {15, 160}},
    .time = {{51, 125}, {55, 135}},
    .remaining = {{5, 175}, {15, 185}},
    .note = {{51, 150}, {55, 160}},
    .timeHeight = 12,
    .done = {300, 125},
    .options = {265, 125},
    .letters = {104, 135},
    .letterHeight = 35,
    .start = {265, 150},
    .stop = {300, 150},
    .result = {kResultLine, K::Label, "", 110, 188, 128, 10},
    .group = {kStaticId, K::GroupBox, "", 104, 181, 138, 18},
};

// The ukulele's to-note dialog starts from a copy of this, so a change here moves its controls
// too.
const ToNoteGeometry kBassGuitarToNote{
    .id = 234,
    .caption = "Bass Guitar",
    .width = 338,
    .height = 179,
    .picture = {1103, K::EtchedFrame, "", 9, 6, 320, 58},
    .status = {kStatusLine, K::Label, "", 14, 73, 310, 10},
    .bar = {kProgressBar, K::EtchedFrame, "", 9, 70, 320, 14},
    .correct = {{4, 94}, {14, 104}},
    .incorrect = {{4, 121}, {14, 131}},
    .time = {{50, 95}, {54, 105}},
    .remaining = {{4, 148}, {14, 158}},
    .note = {{50, 120}, {54, 130}},
    .timeHeight = 10,
    .done = {299, 96},
    .options = {264, 96},
    .letters = {104, 105},
    .letterHeight = 35,
    .start = {264, 120},
    .stop = {299, 120},
    .result = {kResultLine, K::Label, "", 109, 158, 129, 10},
    .group = {kStaticId, K::GroupBox, "", 104, 151, 138, 18},
};

// Where one fingering dialog puts its controls; both share the order.
struct NoteToGeometry {
    int id;
    const char* caption;
    int width, height;
    DialogPoint correct[2], incorrect[2], remaining[2], time[2], note[2];
    DialogPoint done, options, start, stop;
    // Start and Stop stand one above the other here, so this must stay below the distance between
    // them: 50 of 55 units for the guitar, 46 of 50 for the bass.
    int goHeight;
    ControlRow staff, group, result, chart, bar, status;
};

// The chart ends at 45 + 235 = 280 across and 120 + 142 = 262 down, just short of the buttons at
// 286 and the bar at 267; a larger chart means moving both.
const NoteToGeometry kNoteToGuitar{
    .id = 164,
    .caption = "Guitar Fingering",
    .width = 323,
    .height = 287,
    .correct = {{2, 6}, {12, 16}},
    .incorrect = {{2, 35}, {12, 45}},
    .remaining = {{2, 64}, {12, 74}},
    .time = {{2, 120}, {7, 130}},
    .note = {{2, 148}, {7, 158}},
    .done = {286, 6},
    .options = {286, 26},
    .start = {286, 120},
    .stop = {286, 175},
    .goHeight = 50,
    .staff = {1053, K::EtchedFrame, "", 96, 6, 135, 93},
    .group = {kStaticId, K::GroupBox, "", 96, 102, 135, 14},
    .result = {kResultLine, K::Label, "", 101, 105, 125, 10},
    .chart = {1013, K::EtchedFrame, "", 45, 120, 235, 142},
    .bar = {kProgressBar, K::EtchedFrame, "", 45, 267, 235, 14},
    .status = {kStatusLine, K::Label, "", 50, 270, 225, 10},
};

// Also the base of the ukulele's fingering dialog.
const NoteToGeometry kNoteToBassGuitar{
    .id = 235,
    .caption = "Bass Guitar Fingering",
    .width = 328,
    .height = 234,
    .correct = {{2, 6}, {12, 15}},
    .incorrect = {{2, 34}, {12, 43}},
    .remaining = {{2, 62}, {12, 71}},
    .time = {{2, 100}, {6, 110}},
    .note = {{2, 128}, {6, 138}},
    .done = {292, 10},
    .options = {292, 30},
    .start = {292, 110},
    .stop = {292, 160},
    .goHeight = 46,
    .staff = {1104, K::EtchedFrame, "", 98, 8, 135, 75},
    .group = {kStaticId, K::GroupBox, "", 98, 87, 135, 14},
    .result = {kResultLine, K::Label, "", 103, 90, 125, 10},
    .chart = {1105, K::EtchedFrame, "", 46, 110, 240, 96},
    .bar = {kProgressBar, K::EtchedFrame, "", 46, 210, 240, 14},
    .status = {kStatusLine, K::Label, "", 50, 213, 234, 10},
};

DialogTemplate ToNoteTemplate(const ToNoteGeometry& g) {
    // The bar comes before the status line because the text lies inside it: rows 103 to 113 within
    // 100 to 114 on the guitar.
    DialogTemplate d{g.id, g.caption, g.width, g.height, kDrillDialogFont, 8, {g.picture, g.bar, g.status}};
    AddCounters(d, {{kCorrectBox, g.correct[0], g.correct[1]},
                    {kIncorrectBox, g.incorrect[0], g.incorrect[1]},
                    {kTimeBox, g.time[0], g.time[1], 0, g.timeHeight},
                    {kRemainingBox, g.remaining[0], g.remaining[1]},
                    {kNoteBox, g.note[0], g.note[1]}});
    AddDoneAndOptions(d, g.done, g.options);
    AddLetterButtons(d, g.letters, g.letterHeight);
    // The sharps over the letters and the flats under them, shown only while
    // the drill asks them.
    AddAccidentalButtons(d, g.letters, g.letters.y - 10, g.letters.y + g.letterHeight + 1, 9);
    // Start and Stop share a row in these dialogs, so one fixed height fits both instruments.
    AddStartAndStop(d, g.start, g.stop, 50);
    // The frame first, so the verdict lies above it.
    d.controls.push_back(g.group);
    d.controls.push_back(g.result);
    return d;
}

DialogTemplate NoteToTemplate(const NoteToGeometry& g) {
    // Starts with no controls, unlike the to-note dialogs; the frames and texts are added last.
    DialogTemplate d{g.id, g.caption, g.width, g.height, kDrillDialogFont, 8, {}};
    AddCounters(d, {{kCorrectBox, g.correct[0], g.correct[1]},
                    {kIncorrectBox, g.incorrect[0], g.incorrect[1]},
                    {kRemainingBox, g.remaining[0], g.remaining[1]},
                    {kTimeBox, g.time[0], g.time[1]},
                    {kNoteBox, g.note[0], g.note[1]}});
    AddDoneAndOptions(d, g.done, g.options);
    AddStartAndStop(d, g.start, g.stop, g.goHeight);
    // Keep group before result and bar before status, since each text lies within its frame.
    d.controls.insert(d.controls.end(), {g.staff, g.group, g.result, g.chart, g.bar, g.status});
    return d;
}

}  // namespace

// Each call builds a fresh template, so a caller can alter the result without touching the
// constants.
DialogTemplate GuitarToNoteTemplate() { return ToNoteTemplate(kGuitarToNote); }
DialogTemplate BassGuitarToNoteTemplate() { return ToNoteTemplate(kBassGuitarToNote); }
DialogTemplate NoteToGuitarTemplate() { return NoteToTemplate(kNoteToGuitar); }
DialogTemplate NoteToBassGuitarTemplate() { return NoteToTemplate(kNoteToBassGuitar); }

// The ukulele's four strings on the bass's dialogs.
DialogTemplate UkuleleToNoteTemplate() {
    // Works on a copy, leaving the bass's own dialog unchanged. The control numbers, such as 1103
    // for the picture, stay the bass's; just the dialog's number and caption differ.
    ToNoteGeometry g = kBassGuitarToNote;
    g.id = 270;
    g.caption = "Ukulele";
    return ToNoteTemplate(g);
}
DialogTemplate NoteToUkuleleTemplate() {
    NoteToGeometry g = kNoteToBassGuitar;
    g.id = 271;
    g.caption = "Ukulele Fingering";
    return NoteToTemplate(g);
}

}  // namespace tonalis
