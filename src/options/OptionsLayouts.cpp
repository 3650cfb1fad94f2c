/*
 * Builds the options pages, the password dialog and the note picker as plain tables of control
 * rows, and reads such tables back. A row gives an id, a kind, a text and a place in dialog units.
 * Drop-down lists keep their entries in the text, one per line, which DropDownItems splits again.
 * Pages that list drills or devices join the names they are given into such a text when called.
 * Nothing here holds state: each call returns a fresh template.
 */
#include "options/OptionsLayouts.h"

#include "drill/ItemPool.h"

namespace tonalis {

namespace {

// One font for the pages and both dialogs. The positions below are in dialog units, which scale
// with the font, so another face or size changes the size of every layout.
constexpr const char* kFont = "MS Sans Serif";
constexpr int kFontPoints = 8;
using K = ControlKind;

// Gives every options page the same size and font, so a page function supplies only its id, tab
// caption and rows. The two dialogs have sizes of their own and fill in the template themselves.
DialogTemplate Page(int id, const char* caption, std::vector<ControlRow> controls) {
    return {id, caption, kOptionsPageWidth, kOptionsPageHeight, kFont, kFontPoints, std::move(controls)};
}

// Shared by Drill Items and Test Items, so a change here changes both lists. The steps are uneven:
// the entry at position 5 is 40, so a position has to be looked up and cannot be calculated.
const char* const kCountItems = "10\n15\n20\n25\n30\n40\n50\n75\n100\n150\n200\n250\n300";
// Here the position is the number of seconds: position 3 is 0:03 and position 10 is 0:10. The
// three pause lists of the Timer page share it, and an entry added in the middle would break that
// match.
const char* const kPauseItems = "0:00\n0:01\n0:02\n0:03\n0:04\n0:05\n0:06\n0:07\n0:08\n0:09\n0:10";

// The band labels of the Messages and Fanfares rows, from the top.
const char* const kBandLabels[6] = {"100%", "90 - 99%", "80 - 89%", "70 - 79%", "60 - 69%", "0 - 59%"};

}  // namespace

// Joins the drill titles and the note names into list texts first, then lays out the rows. The
// entries follow the order of the titles given, so a position in the drill list is a position in
// that vector.
DialogTemplate ContentPageTemplate(const std::vector<std::string>& drills) {
    using namespace content_page;
    std::string items;
    // The line break goes before each name but the first, so two drills A and B give two lines and
    // no blank one at the end. With no drills the text stays empty, and DropDownItems then returns
    // no items.
    for (const std::string& name : drills) items += (items.empty() ? "" : "\n") + name;
    std::string notes;
    // Entry i stands for the natural kFirstListNatural + i, from -7 for the first to -7 + 49 = 42
    // for the last. All four range lists use this one text, so the same position means the same
    // note in each.
    for (int i = 0; i < kListNaturals; ++i)
        notes += (i ? "\n" : "") + SpelledNoteText(SpellingOf(kFirstListNatural + i));
    // The heights of the lists reach over the rows below and even past the page's end: 72 + 80 =
    // 152 on a page 121 high. They are therefore no guide to the height of a closed list. The key
    // list runs from seven flats to seven sharps with None in the middle at position 7, which
    // makes None key index 8, as kKey is the index less one.
    return Page(kDialogId, "Content",
                {
                    {kStaticId, K::LeftLabel, "D&rill", 10, 12, 60, 8},
                    {kDrill, K::DropDownList, items, 74, 10, 126, 80},
                    {kStaticId, K::LeftLabel, "&Sharps and flats", 10, 28, 60, 8},
                    {kAccidentals, K::DropDownList, "None\nSharps\nFlats\nSharps and flats", 74, 26, 80, 60, 0,
                     "which sharps and flats"},  // untranslated: the translators' note of the sense
                    {kCustomRange, K::CheckBox, "C&ustom range", 10, 44, 60, 10},
                    {kStaticId, K::LeftLabel, "&Lowest", 110, 44, 40, 8},
                    {kStaticId, K::LeftLabel, "&Highest", 156, 44, 40, 8},
                    {kRangeLabel, K::LeftLabel, kOneStaffLabel, 22, 58, 80, 8},
                    {kLowest, K::DropDownList, notes, 110, 56, 40, 80},
                    {kHighest, K::DropDownList, notes, 156, 56, 40, 80},
                    {kBassLabel, K::LeftLabel, "Lower staff", 22, 74, 80, 8},
                    {kBassLowest, K::DropDownList, notes, 110, 72, 40, 80},
                    {kBassHighest, K::DropDownList, notes, 156, 72, 40, 80},
                    {kStaticId, K::LeftLabel, "&Key", 10, 90, 60, 8},
                    {kKey, K::DropDownList,
                     "Cb major (7 flats)\nGb major (6 flats)\nDb major (5 flats)\nAb major (4 flats)\n"
                     "Eb major (3 flats)\nBb major (2 flats)\nF major (1 flat)\nNone\nG major (1 sharp)\n"
                     "D major (2 sharps)\nA major (3 sharps)\nE major (4 sharps)\nB major (5 sharps)\n"
                     "F# major (6 sharps)\nC# major (7 sharps)",
                     74, 88, 110, 80},
                    {kChooseNotes, K::PushButton, "&Choose notes…", 10, 105, 70, 13},
                });
}

// The 0 before the note on the daily goal fills the place where edit rows give their maximum
// length, so that the note can follow it.
DialogTemplate GeneralPageTemplate() {
    using namespace general_page;
    // The wallpaper entries are known by position: BMP File is the eleventh, at position 10, and
    // kBmpFileIndex must move with it when an entry is added before it. The daily goals must
    // likewise stay in step with kDailyGoalMinutes, after None at position 0.
    return Page(kDialogId, "General",
                {
                    {kStaticId, K::GroupBox, "Toolbar Alignment", 14, 10, 72, 60},
                    // Below the group's title and its top edge, not on it.
                    {kToolbarTop, K::RadioButton, "&Top", 24, 23, 50, 10},
                    {kToolbarBottom, K::RadioButton, "&Bottom", 24, 34, 50, 10},
                    {kToolbarLeft, K::RadioButton, "&Left", 24, 45, 50, 10},
                    {kToolbarRight, K::RadioButton, "&Right", 24, 56, 50, 10},
                    {kStaticId, K::GroupBox, "Wallpaper Background", 100, 10, 100, 60},
                    {kWallpaper, K::DropDownList,
                     "Tonalis Logo\nTonalis Logo (neg.)\nWhite\nBlack\nRed\nGreen\nBlue\nCyan\nMagenta\nOlive\n"
                     "BMP File",
                     108, 24, 84, 48},
                    {kStretchImage, K::CheckBox, "&Stretch BMP Image", 110, 44, 82, 10},
                    {kFileName, K::Label, "No BMP File Assigned", 110, 55, 82, 10},
                    {kShowNote, K::CheckBox, "&Display Notes", 24, 82, 76, 10},
                    {kLargeLetters, K::CheckBox, "Large &Key Letters", 24, 94, 76, 10},
                    {kConfirmExit, K::CheckBox, "&Confirm Exit", 110, 82, 76, 10},
                    {kStaticId, K::LeftLabel, "Daily &goal (min.):", 110, 96, 56, 8},
                    {kDailyGoal, K::DropDownList, "None\n10\n15\n20\n30\n45\n60\n90\n120", 166, 94, 38, 60, 0,
                     "daily goal"},  // untranslated: the translators' note of the sense
                });
}

// Both count lists offer the same entries but have ids of their own, since the length of a drill
// and that of a test are chosen separately.
DialogTemplate DrillPageTemplate() {
    using namespace drill_page;
    return Page(kDialogId, "Drill",
                {
                    {kStaticId, K::GroupBox, "Clef Drill Range", 16, 14, 98, 45},
                    {kFullRange, K::RadioButton, "Full Range - leger lines", 22, 28, 89, 10},
                    {kInStaff, K::RadioButton, "In Staff - no leger lines", 22, 42, 89, 10},
                    {kShowNoteLetter, K::CheckBox, "Show Note Letter", 22, 70, 88, 10},
                    {kKeyboardInput, K::CheckBox, "Allow Keyboard Input", 22, 82, 88, 10},
                    {kDisableStop, K::CheckBox, "Disable Stop Button", 22, 94, 88, 10},
                    {kStaticId, K::LeftLabel, "Drill Items", 146, 14, 35, 8},
                    {kDrillItems, K::DropDownList, kCountItems, 146, 24, 35, 46},
                    {kTestMode, K::CheckBox, "&Test Mode", 146, 70, 50, 10},
                    {kTestItems, K::DropDownList, kCountItems, 146, 80, 35, 44},
                });
}

// The drill times grow in uneven steps, from 0:10 to 6:00, so position 3 is 0:30 and position 5 is
// 1:00. Only the pause lists can be read as seconds by position.
DialogTemplate TimerPageTemplate() {
    using namespace timer_page;
    return Page(kDialogId, "Timer",
                {
                    // Blank caption: the Time Drills box sits on its top edge as its title.
                    {kStaticId, K::GroupBox, "", 12, 14, 88, 91},
                    {kTimeDrills, K::CheckBox, "&Time Drills", 20, 14, 45, 10},
                    {kSetTimeLimit, K::CheckBox, "&Set Time Limit", 20, 28, 55, 10},
                    {kDrillTime, K::DropDownList,
                     "0:10\n0:15\n0:20\n0:30\n0:45\n1:00\n1:30\n2:00\n3:00\n4:00\n5:00\n6:00", 20, 40, 55, 50},
                    {kShowTimeBar, K::CheckBox, "Show &Progress Bar", 20, 90, 78, 10},
                    {kStaticId, K::LeftLabel, "Answer Pause Time", 126, 14, 80, 8},
                    {kAnswerPause, K::DropDownList, kPauseItems, 126, 22, 50, 50},
                    {kStaticId, K::LeftLabel, "Error Pause Time", 126, 48, 80, 8},
                    {kErrorPause, K::DropDownList, kPauseItems, 126, 56, 50, 50},
                    {kStaticId, K::LeftLabel, "Flash Card Item Time", 126, 82, 80, 8},
                    {kFlashPause, K::DropDownList, kPauseItems, 126, 90, 50, 50},
                });
}

// The two pairs of radio buttons are separate choices, each pair inside its own group box. The
// volumes run from the softest at position 0 to the loudest at position 4.
DialogTemplate SoundPageTemplate() {
    using namespace sound_page;
    return Page(kDialogId, "Sound",
                {
                    {kPlaySounds, K::CheckBox, "Play &Sounds", 26, 24, 55, 10},
                    {kStaticId, K::GroupBox, "Sound Type", 24, 56, 55, 44},
                    {kWave, K::RadioButton, "&WAVE", 31, 70, 38, 10},
                    {kMidi, K::RadioButton, "&MIDI", 31, 83, 38, 10},
                    {kStaticId, K::LeftLabel, "MIDI Volume", 114, 14, 55, 8},
                    {kMidiVolume, K::DropDownList, "Soft\nMedium Soft\nMedium\nMedium Loud\nLoud", 114, 23, 70, 40},
                    {kStaticId, K::GroupBox, "MIDI Bonk Sound", 114, 56, 71, 44},
                    {kBonkHigh, K::RadioButton, "High", 121, 70, 30, 10},
                    {kBonkLow, K::RadioButton, "Low", 121, 83, 30, 10},
                });
}

// The six band rows differ only in label, id and height on the page, so a loop makes them. The row
// number is added to kFirstEdit, which needs the six edit ids to stay consecutive.
DialogTemplate MessagesPageTemplate() {
    using namespace messages_page;
    std::vector<ControlRow> c;
    for (int r = 0; r < 6; ++r) {
        // Rows start at 8 and lie 16 apart, so the last one is at 8 + 16 * 5 = 88. The label
        // stands 2 lower than the edit, which centres its height of 8 on the edit's 12.
        const int y = 8 + 16 * r;
        c.push_back({kStaticId, K::RightLabel, kBandLabels[r], 3, y + 2, 30, 8});
        c.push_back({kFirstEdit + r, K::Edit, "", 36, y, 120, 12, kMaxLength});
    }
    // At 88 this button is level with the last band's edit, and Clear All follows 16 below, in the
    // same step as the rows.
    c.push_back({kDefault, K::PushButton, "Default", 166, 88, 40, 12});
    c.push_back({kClearAll, K::PushButton, "Clear &All", 166, 104, 40, 12});
    return Page(kDialogId, "Messages", std::move(c));
}

// Uses the row positions and band labels of the Messages page, with a narrower edit to make room
// for the two buttons. Each row runs from the edit, 36 to 152, over the test button, 155 to 167,
// to Browse, 170 to 206.
DialogTemplate FanfaresPageTemplate() {
    using namespace fanfares_page;
    std::vector<ControlRow> c;
    for (int r = 0; r < 6; ++r) {
        const int y = 8 + 16 * r;
        c.push_back({kStaticId, K::RightLabel, kBandLabels[r], 3, y + 2, 30, 8});
        // No maximum length is given here, unlike the edits of the Messages page.
        c.push_back({kFirstEdit + r, K::Edit, "", 36, y, 116, 12});
        c.push_back({kFirstTest + r, K::IconButton, "!", 155, y, 12, 12});
        // The six ids end at 1093, right before kClearAll at 1094, and the edits begin at 1095. A
        // seventh row would give its Browse button the id of Clear All.
        c.push_back({kFirstBrowse + r, K::PushButton, "Browse...", 170, y, 36, 12});
    }
    c.push_back({kClearAll, K::PushButton, "Clear &All", 170, 104, 36, 12});
    return Page(kDialogId, "Fanfares", std::move(c));
}

// A range count is one more than its position in the list: position 0 is 1 and position 6 is 7.
// The previews have no text and stand one on the other, the sharps from 28 to 54 and the flats
// from there to 80.
DialogTemplate KeySignaturePageTemplate() {
    using namespace key_signature_page;
    return Page(kDialogId, "Key Signature",
                {
                    {kStaticId, K::GroupBox, "Scope", 20, 24, 58, 56},
                    // Below the group's top edge, not on it.
                    {kSharps, K::RadioButton, "&Sharps", 28, 38, 48, 10},
                    {kFlats, K::RadioButton, "&Flats", 28, 52, 48, 10},
                    {kBoth, K::RadioButton, "&Both", 28, 66, 48, 10},
                    {kStaticId, K::LeftLabel, "Range Count", 146, 26, 48, 8},
                    {kRangeCount, K::DropDownList, "1\n2\n3\n4\n5\n6\n7", 146, 36, 40, 74},
                    {kSharpPreview, K::IconButton, "", 96, 28, 32, 26},
                    {kFlatPreview, K::IconButton, "", 96, 54, 32, 26},
                });
}

// Starts with the fixed rows and appends the seven label edits and the four buttons. The German
// button lies below the Labels box, which ends at 36 + 60 = 96.
DialogTemplate NoteNamesPageTemplate() {
    using namespace note_names_page;
    std::vector<ControlRow> c = {
        {kStaticId, K::Label, "Select the note naming system of your choice or edit the label names individually.", 36,
         14, 140, 20},
        {kStaticId, K::GroupBox, "Labels", 14, 36, 184, 60},
    };
    // The ids come from a table because they are not consecutive: the third edit has 1156, the
    // first 1162. The edits lie 24 apart and are 20 wide, so the last runs from 168 to 188, where
    // the buttons' row ends too.
    for (int k = 0; k < 7; ++k) c.push_back({kLabelEdits[k], K::CentredEdit, "", 24 + 24 * k, 50, 20, 12, kMaxLength});
    c.push_back({kLetters, K::PushButton, "A, B, C", 24, 72, 50, 14});
    c.push_back({kSolfege, K::PushButton, "Do, Re, Mi", 81, 72, 50, 14});
    c.push_back({kNumbers, K::PushButton, "1, 2, 3", 138, 72, 50, 14});
    c.push_back({kGerman, K::PushButton, "German: H for B", 118, 101, 80, 14});
    return Page(kDialogId, "Note Names", std::move(c));
}

// Both edits take the same maximum length, so whatever fits in the first can be repeated in the
// second. The label states the 32 as plain text, so it has to be changed together with kMaxLength.
DialogTemplate SecurityPageTemplate() {
    using namespace security_page;
    return Page(kDialogId, "Security",
                {
                    {kEnable, K::CheckBox, "&Enable Options Security", 60, 20, 124, 10},
                    {kStaticId, K::LeftLabel,
                     "Please enter your security password:\n(alpha only - maximum 32 characters)", 60, 44, 140, 18},
                    {kStaticId, K::LeftLabel, "&Password:", 16, 70, 40, 8},
                    {kPassword, K::PasswordEdit, "", 58, 68, 128, 12, kMaxLength},
                    {kStaticId, K::LeftLabel, "&Re-enter:", 16, 92, 40, 8},
                    {kReEntry, K::PasswordEdit, "", 58, 90, 128, 12, kMaxLength},
                });
}

// The line for a missing input starts blank, so the template alone never claims that none was
// found.
DialogTemplate MidiInputPageTemplate(const std::vector<std::string>& sources) {
    using namespace midi_input_page;
    // The fixed entry always comes first, so the source at index i is at position i + 1. As the
    // text is never empty, each name can simply put a line break before itself.
    std::string items = kAllDevices;
    for (const std::string& name : sources) items += "\n" + name;
    return Page(kDialogId, "MIDI Input",
                {
                    {kEnabled, K::CheckBox, "&Answer from a MIDI keyboard", 14, 10, 160, 10},
                    {kStaticId, K::LeftLabel, "&Source", 26, 28, 40, 8},
                    {kSource, K::DropDownList, items, 26, 38, 160, 60},
                    {kNoneFound, K::LeftLabel, "", 26, 54, 160, 8},
                    {kExactOctave, K::CheckBox, "E&xact octave", 26, 72, 120, 10},
                    {kEcho, K::CheckBox, "&Play the keys I press", 26, 86, 120, 10},
                });
}

// The lines for the note heard, the noise floor and the problem start blank, since they tell what
// the running meter finds.
DialogTemplate MicrophonePageTemplate(const std::vector<std::string>& devices) {
    using namespace microphone_page;
    // Position 0 is the system's default, which the probe knows as an empty device name. The first
    // device given is at position 1, and with none given the default is still there to choose.
    std::string items = kDefaultDevice;
    for (const std::string& name : devices) items += "\n" + name;
    // The problem text covers 73 to 100, over the two lines at 73 and 81, and ends just above the
    // buttons at 102. A fourth line of text would run into them.
    return Page(kDialogId, "Microphone",
                {
                    {kListen, K::CheckBox, "&Listen for played or sung notes", 14, 10, 180, 10},
                    // Each label on its list's text line; the lists a little apart.
                    {kStaticId, K::LeftLabel, "&Device", 26, 29, 40, 8},
                    {kDevice, K::DropDownList, items, 72, 26, 126, 60},
                    {kStaticId, K::LeftLabel, "&Sensitivity", 26, 48, 44, 8},
                    {kSensitivity, K::DropDownList, kSensitivityItems, 72, 45, 30, 80},
                    {kExactOctave, K::CheckBox, "E&xact octave", 120, 46, 78, 10},
                    {kStaticId, K::LeftLabel, "Level", 26, 62, 40, 8},
                    {kMeter, K::LevelMeter, "", 72, 61, 126, 9},
                    {kHeard, K::LeftLabel, "", 72, 73, 126, 8},
                    {kFloor, K::LeftLabel, "", 72, 81, 126, 8},
                    // Why nothing is heard, in three lines where the note heard
                    // and the room's noise stand when something is.
                    {kProblem, K::LeftLabel, "", 26, 73, 172, 27},
                    {kMeasure, K::PushButton, "&Measure the room", 26, 102, 66, 12},
                    {kHeadphones, K::CheckBox, "I use &headphones", 100, 103, 98, 10},
                });
}

// The ids from 1190 on are also used by the Content page, where 1190 is the drill list and not the
// tuning. An id means something only together with its own page's template.
DialogTemplate InstrumentsPageTemplate() {
    using namespace instruments_page;
    return Page(kDialogId, "Instruments",
                {
                    // The tuning's list under its label: its longest entry
                    // needs the group's whole width.
                    {kStaticId, K::GroupBox, "Guitar", 14, 10, 184, 54},
                    {kStaticId, K::LeftLabel, "&Tuning", 24, 23, 40, 8},
                    {kTuning, K::DropDownList,
                     "Standard (E A D G B E)\nDrop D (D A D G B E)\nDADGAD (D A D G A D)\nOpen G (D G D G B D)\n"
                     "Open D (D A D F# A D)\nHalf a step down (Eb Ab Db Gb Bb Eb)",
                     24, 33, 166, 80},
                    {kGuitarClef, K::CheckBox, "Guitar &clef (treble with 8 below)", 24, 50, 166, 10},
                    {kStaticId, K::GroupBox, "Bass Guitar", 14, 68, 184, 30},
                    {kStaticId, K::LeftLabel, "&Strings", 24, 83, 40, 8},
                    {kBassStrings, K::DropDownList, "4\n5 (low B)", 66, 81, 60, 40},
                    {kLeftHanded, K::CheckBox, "&Left-handed fretboards", 24, 105, 166, 10},
                });
}

// OK and Cancel have the ids 1 and 2, the numbers Win32 uses for IDOK and IDCANCEL.
DialogTemplate PasswordDialogTemplate() {
    using namespace password_dialog;
    return {kDialogId,
            "Options Password",
            160,
            75,
            kFont,
            kFontPoints,
            {
                {kStaticId, K::LeftLabel, "Password:", 12, 20, 38, 8},
                {kPassword, K::PasswordEdit, "", 50, 18, 100, 12},
                {kOk, K::DefaultPushButton, "OK", 28, 48, 50, 14},
                {kCancel, K::PushButton, "Cancel", 82, 48, 50, 14},
            }};
}

// Both button rows and the count end at 323, which leaves the same margin of 7 on the right of the
// 330 as on the left. The count starts blank, as it depends on the notes ticked. A wider button
// moves all those to its right, which lie 4 apart.
DialogTemplate NotePickerTemplate() {
    using namespace note_picker;
    return {kDialogId,
            "Choose Notes",
            330,
            58,
            kFont,
            kFontPoints,
            {
                {kHint, K::LeftLabel, "Click a note to take it in or out of the drill.", 7, 4, 200, 8},
                {kCount, K::RightLabel, "", 210, 4, 113, 8},
                {kAll, K::PushButton, "&All", 7, 18, 44, 14},
                {kNone, K::PushButton, "&None", 55, 18, 44, 14},
                {kLines, K::PushButton, "&Lines only", 103, 18, 50, 14},
                {kSpaces, K::PushButton, "&Spaces only", 157, 18, 50, 14},
                {kLegerLines, K::PushButton, "L&eger lines only", 211, 18, 60, 14},
                {kWeakNotes, K::PushButton, "&Weak notes", 275, 18, 48, 14},
                {kOk, K::DefaultPushButton, "OK", 219, 38, 50, 14},
                {kCancel, K::PushButton, "Cancel", 273, 38, 50, 14},
            }};
}

// The text is translated with its placeholders still in it, and the numbers go in afterwards. One
// entry thus serves every count, and a translation may put the total first. With 12 and 23 it
// gives "12 of 23 notes chosen".
std::string NotePickerCountText(int ticked, int all) {
    return FillArgs(Tr("Layouts", "%1 of %2 notes chosen"), {std::to_string(ticked), std::to_string(all)});
}

// The reverse of the joining above, so positions in the result are the positions in the list.
std::vector<std::string> DropDownItems(const ControlRow& row) {
    std::vector<std::string> items;
    // Without the test for an empty text, the loop would return one blank item for a list that has
    // none.
    if (row.kind != ControlKind::DropDownList || row.text.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        // For "10\n15" the first pass finds the break at 2, takes "10" and sets start to 3. The
        // second finds none, takes the rest, "15", and ends. Blank lines are kept as empty items,
        // so the positions after them do not shift.
        const std::size_t end = row.text.find('\n', start);
        items.push_back(row.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

// The pointer leads into the template's own rows: keep the template alive and its rows unchanged
// while using it, and do not pass a temporary one and keep the result.
const ControlRow* FindControl(const DialogTemplate& t, int id) {
    // Labels and group boxes all share kStaticId, so asking for that id gives nullptr and not the
    // first label that happens to have it.
    for (const auto& row : t.controls)
        if (row.id == id && id != kStaticId) return &row;
    return nullptr;
}

}  // namespace tonalis
