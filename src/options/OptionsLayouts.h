#pragma once

// The options sheet's nine page layouts and the options password dialog, as
// data, with the control ids the pages' rules use. Ids are per page: the
// Timer page reuses numbers that mean other controls on the Drill page.

#include "resources/DialogLayouts.h"
#include "settings/Translate.h"

namespace tonalis {

// Every page is 212 x 121 dialog units.
inline constexpr int kOptionsPageWidth = 212;
inline constexpr int kOptionsPageHeight = 121;

namespace general_page {
inline constexpr int kDialogId = 187;
inline constexpr int kToolbarTop = 1067;  // then Bottom, Left, Right: ToolbarAlign 0..3
inline constexpr int kToolbarBottom = 1068;
inline constexpr int kToolbarLeft = 1069;
inline constexpr int kToolbarRight = 1070;
inline constexpr int kWallpaper = 1071;
inline constexpr int kConfirmExit = 1072;
inline constexpr int kLargeLetters = 1073;
inline constexpr int kShowNote = 1074;
inline constexpr int kStretchImage = 1075;
inline constexpr int kFileName = 1089;
inline constexpr int kDailyGoal = 1300;   // "None", then the minutes of kDailyGoalMinutes
inline constexpr int kBmpFileIndex = 10;  // the "BMP File" wallpaper item
}  // namespace general_page

namespace drill_page {
inline constexpr int kDialogId = 141;
inline constexpr int kFullRange = 1029;
inline constexpr int kInStaff = 1030;
inline constexpr int kDrillItems = 1034;
inline constexpr int kTestItems = 1035;
inline constexpr int kShowNoteLetter = 1039;
inline constexpr int kDisableStop = 1040;
inline constexpr int kTestMode = 1041;
inline constexpr int kKeyboardInput = 1168;
}  // namespace drill_page

namespace timer_page {
inline constexpr int kDialogId = 142;
inline constexpr int kTimeDrills = 1032;
inline constexpr int kSetTimeLimit = 1033;
inline constexpr int kShowTimeBar = 1035;
inline constexpr int kDrillTime = 1038;
inline constexpr int kErrorPause = 1039;
inline constexpr int kFlashPause = 1040;
inline constexpr int kAnswerPause = 1041;
}  // namespace timer_page

namespace sound_page {
inline constexpr int kDialogId = 189;
inline constexpr int kPlaySounds = 1066;
inline constexpr int kWave = 1077;
inline constexpr int kMidi = 1078;
inline constexpr int kMidiVolume = 1081;
inline constexpr int kBonkHigh = 1082;
inline constexpr int kBonkLow = 1083;
}  // namespace sound_page

// Rows of the Messages and Fanfares pages run from the 100% band down to the
// 0 - 59% band: row r holds Settings::Score[5 - r] and Settings::Sound[5 - r].
namespace messages_page {
inline constexpr int kDialogId = 188;
inline constexpr int kFirstEdit = 1073;  // rows 0..5: 1073..1078
inline constexpr int kDefault = 1086;
inline constexpr int kClearAll = 1094;
inline constexpr int kMaxLength = 25;
}  // namespace messages_page

namespace fanfares_page {
inline constexpr int kDialogId = 190;
inline constexpr int kFirstEdit = 1095;    // rows 0..5: 1095..1100
inline constexpr int kFirstTest = 1127;    // rows 0..5: 1127..1132
inline constexpr int kFirstBrowse = 1088;  // rows 0..5: 1088..1093
inline constexpr int kClearAll = 1094;
}  // namespace fanfares_page

namespace key_signature_page {
inline constexpr int kDialogId = 237;
inline constexpr int kRangeCount = 1143;
inline constexpr int kSharps = 1144;  // then Flats, Both: KeySignatureScope 1..3
inline constexpr int kFlats = 1145;
inline constexpr int kBoth = 1146;
inline constexpr int kSharpPreview = 1149;
inline constexpr int kFlatPreview = 1150;
}  // namespace key_signature_page

namespace note_names_page {
inline constexpr int kDialogId = 256;
// The label edits, left to right, for LabelA ... LabelG.
inline constexpr int kLabelEdits[7] = {1162, 1163, 1156, 1157, 1159, 1160, 1161};
inline constexpr int kLetters = 1158;
inline constexpr int kSolfege = 1164;
inline constexpr int kNumbers = 1165;
// The letters as German names them: H for the B natural.
inline constexpr int kGerman = 1166;
inline constexpr int kMaxLength = 3;
}  // namespace note_names_page

namespace security_page {
inline constexpr int kDialogId = 255;
inline constexpr int kPassword = 1153;
inline constexpr int kReEntry = 1154;
inline constexpr int kEnable = 1155;
inline constexpr int kMaxLength = 32;
}  // namespace security_page

// The tenth page, after the nine: answering from a MIDI keyboard.
namespace midi_input_page {
inline constexpr int kDialogId = 268;
inline constexpr int kEnabled = 1170;
inline constexpr int kSource = 1171;
inline constexpr int kNoneFound = 1172;
inline constexpr int kExactOctave = 1173;
inline constexpr int kEcho = 1174;
inline constexpr const char* kAllDevices = "All connected devices";
inline constexpr const char* kNoneFoundText = TONALIS_TEXT("Messages", "No MIDI input was found.");
}  // namespace midi_input_page

// The eleventh page, after MIDI Input: answering by playing or singing.
namespace microphone_page {
inline constexpr int kDialogId = 269;
inline constexpr int kListen = 1180;
inline constexpr int kDevice = 1181;
inline constexpr int kSensitivity = 1182;
inline constexpr int kExactOctave = 1183;
inline constexpr int kMeter = 1184;
inline constexpr int kHeard = 1185;
inline constexpr int kProblem = 1186;
inline constexpr int kFloor = 1187;
inline constexpr int kMeasure = 1188;
inline constexpr int kHeadphones = 1189;
inline constexpr const char* kDefaultDevice = "Default device";
inline constexpr const char* kSensitivityItems = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
}  // namespace microphone_page

namespace instruments_page {
inline constexpr int kDialogId = 272;
inline constexpr int kTuning = 1190;
inline constexpr int kGuitarClef = 1191;
inline constexpr int kBassStrings = 1192;
inline constexpr int kLeftHanded = 1193;
}  // namespace instruments_page
// The thirteenth page: what each note drill asks.
namespace content_page {
inline constexpr int kDialogId = 270;
inline constexpr int kDrill = 1190;
inline constexpr int kAccidentals = 1191;  // AccidentalChoice 0..3
inline constexpr int kCustomRange = 1192;
inline constexpr int kLowest = 1193;
inline constexpr int kHighest = 1194;
inline constexpr int kBassLowest = 1195;
inline constexpr int kBassHighest = 1196;
inline constexpr int kKey = 1197;  // a KeySignatureIndex less one
inline constexpr int kChooseNotes = 1198;
inline constexpr int kRangeLabel = 1199;  // over the first pair: "Notes" or "Upper staff"
inline constexpr int kBassLabel = 1200;
inline constexpr const char* kOneStaffLabel = "";
inline constexpr const char* kUpperStaffLabel = TONALIS_TEXT("Layouts", "Upper staff");
// The notes the range lists offer, lowest first: C1 to C8.
inline constexpr int kFirstListNatural = -7;
inline constexpr int kListNaturals = 50;
}  // namespace content_page

namespace password_dialog {
inline constexpr int kDialogId = 254;
inline constexpr int kPassword = 1152;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace password_dialog

// The note picker of the drill pages: the quick sets and OK under the
// instrument's picture, which the dialog places above them in pixels.
namespace note_picker {
inline constexpr int kDialogId = 255;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAll = 1301;
inline constexpr int kNone = 1302;
inline constexpr int kLines = 1303;
inline constexpr int kSpaces = 1304;
inline constexpr int kLegerLines = 1305;
inline constexpr int kWeakNotes = 1306;
inline constexpr int kCount = 1307;  // "12 of 23 notes"
inline constexpr int kHint = 1308;
}  // namespace note_picker

inline constexpr const char* kOptionsSheetCaption = TONALIS_TEXT("Layouts", "Tonalis Options");

// The page layouts; each caption is its tab's text.
DialogTemplate GeneralPageTemplate();
DialogTemplate DrillPageTemplate();
DialogTemplate TimerPageTemplate();
DialogTemplate SoundPageTemplate();
DialogTemplate MessagesPageTemplate();
DialogTemplate FanfaresPageTemplate();
DialogTemplate KeySignaturePageTemplate();
DialogTemplate NoteNamesPageTemplate();
DialogTemplate SecurityPageTemplate();
// Its source list: "All connected devices", then the sources given.
DialogTemplate MidiInputPageTemplate(const std::vector<std::string>& sources);
// Its device list: "Default device", then the devices given.
DialogTemplate MicrophonePageTemplate(const std::vector<std::string>& devices);
// The fretboard drills: the guitar's tuning and clef, the bass's strings,
// left-handed fretboards.
DialogTemplate InstrumentsPageTemplate();
// Its drill list: the drills given, by their titles.
DialogTemplate ContentPageTemplate(const std::vector<std::string>& drills);
// "Options Password" (254), 160 x 75.
DialogTemplate PasswordDialogTemplate();
// "Choose Notes" (255): the rows under the picture.
DialogTemplate NotePickerTemplate();
// The count line of the note picker: "12 of 23 notes chosen".
std::string NotePickerCountText(int ticked, int all);

// The items of a drop-down list row, in order (its text's lines).
std::vector<std::string> DropDownItems(const ControlRow& row);
// The row of a control id in a template, or nullptr.
const ControlRow* FindControl(const DialogTemplate& t, int id);

}  // namespace tonalis
