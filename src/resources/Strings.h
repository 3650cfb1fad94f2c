#pragma once

// The string table: every text the program shows, by its resource number.

#include <string>
#include <utility>
#include <vector>

#include "settings/Translate.h"

namespace tonalis {

enum StringIds : int {
    kIdsAppTitle = 128,
    kIdsReady = 57345,
    kIdsPianoWave = 61205,
    kIdsGuitarWave = 61206,
    kIdsScreenWarning = 61208,
    kIdsPressGo = 61209,
    kIdsPressStop = 61210,
    kIdsCorrect = 61211,
    kIdsIncorrect = 61212,
    kIdsWrongOctave = 61213,
    kIdsWrongName = 61214,
    // What a note drill asks beyond its own notes, as the result dialog and
    // the practice history name it.
    kIdsContentSharps = 61215,
    kIdsContentFlats = 61216,
    kIdsContentSharpsAndFlats = 61217,
    kIdsContentCustomRange = 61218,
    kIdsContentChosenNotes = 61219,
    kIdsContentKey = 61220,
    kIdsContentHistoryOnly = 61221,  // %1: the content's names
    kIdsHelpFailed = 61703,
    kIdsUntitled = 61443,
};

// The English text of a string resource; empty for an unknown number.
const std::string& LoadString(int id);
// The text in the user's language: in the 8-bit code page of the profile
// texts, for the drill dialogs and message boxes, or in UTF-8. The file names
// among the strings stay as they are.
std::string LoadText(int id);
std::string LoadTextUtf8(int id);
// Every string resource, for the catalogue of texts to translate; the file
// names are left out.
std::vector<std::pair<int, std::string>> TranslatableStrings();

inline constexpr const char* kSaveScoresQuestion = TONALIS_TEXT("Messages", "Do you want to save your scores?");
inline constexpr const char* kExitQuestion = TONALIS_TEXT("Messages", "Exit Tonalis?");

// Shown when Start finds the drill length unusable.
inline constexpr const char* kBadDrillLengthMessage =
    TONALIS_TEXT("Messages",
                 "The number of drill items must be a whole number from 1 to 999.\n\n"
                 "Please choose a drill length on the Drill page of the options.");

// The practice history's status-bar texts: the first is followed by the reason.
inline constexpr const char* kHistoryNotSaved = TONALIS_TEXT("Messages", "Practice history is not being saved: ");
inline constexpr const char* kHistorySetAside =
    TONALIS_TEXT("Messages", "The practice history file was damaged. It was set aside as %1 and a new one begun.");
inline constexpr const char* kHistoryNotAHistory =
    TONALIS_TEXT("Messages", "%1 is not a practice history. It was set aside as %2 and a new one begun.");
inline constexpr const char* kHistorySavedAgain = TONALIS_TEXT("Messages", "Practice history saved again");

// Assignments and the class report. %1 and %2 are filled in whole.
inline constexpr const char* kAssignmentBadValues = TONALIS_TEXT(
    "Messages", "Some values of this assignment cannot be used, and the drill's defaults take their place:\n\n%1");
inline constexpr const char* kAssignmentNotOpened =
    TONALIS_TEXT("Messages", "%1 cannot be opened as an assignment:\n%2");
inline constexpr const char* kAssignmentNoKey =
    TONALIS_TEXT("Messages", "No random key could be made for the assignment.");
inline constexpr const char* kAssignmentNoAttemptsLeft =
    TONALIS_TEXT("Messages", "Every attempt this assignment allows (%1) has been made.");
inline constexpr const char* kAssignmentPassed = TONALIS_TEXT("Messages", "Pass mark of %1% reached.");
inline constexpr const char* kAssignmentNotPassed = TONALIS_TEXT("Messages", "Pass mark of %1% not reached.");
inline constexpr const char* kAssignmentResultsNotSaved = TONALIS_TEXT(
    "Messages", "The result of this attempt could not be added to %1:\n%2\n\nThe results already there are kept.");
inline constexpr const char* kAssignmentLocked = TONALIS_TEXT(
    "Messages", "Assignments are saved with the options unlocked. Open the options and enter the password first.");
inline constexpr const char* kAssignmentNotSaved =
    TONALIS_TEXT("Messages", "The assignment could not be saved to %1:\n%2");
inline constexpr const char* kAssignmentFilter = TONALIS_TEXT("Messages", "Tonalis Assignments (*.tlxa)");
inline constexpr const char* kOpenAssignmentTitle = TONALIS_TEXT("Messages", "Open Assignment");
inline constexpr const char* kSaveAssignmentTitle = TONALIS_TEXT("Messages", "Save Assignment");
inline constexpr const char* kClassReportTitle = TONALIS_TEXT("Messages", "Class Report");
inline constexpr const char* kAssignmentDefaultTitle = TONALIS_TEXT("Messages", "Assignment");
inline constexpr const char* kNoStudentName = TONALIS_TEXT("Messages", "(no name)");
// The values of an assignment, as the message of bad values names them.
inline constexpr const char* kAssignmentValueTitle = TONALIS_TEXT("Messages", "title");
inline constexpr const char* kAssignmentValueAccidentals = TONALIS_TEXT("Messages", "sharps and flats");
inline constexpr const char* kAssignmentValueRange = TONALIS_TEXT("Messages", "range");
inline constexpr const char* kAssignmentValueBassRange = TONALIS_TEXT("Messages", "lower staff's range");
inline constexpr const char* kAssignmentValueNotes = TONALIS_TEXT("Messages", "chosen notes");
inline constexpr const char* kAssignmentValueKey = TONALIS_TEXT("Messages", "key");
inline constexpr const char* kAssignmentValueItems = TONALIS_TEXT("Messages", "number of items");
inline constexpr const char* kAssignmentValueTime = TONALIS_TEXT("Messages", "time limit");
inline constexpr const char* kAssignmentValuePass = TONALIS_TEXT("Messages", "pass mark");
inline constexpr const char* kAssignmentValueDue = TONALIS_TEXT("Messages", "due date");
inline constexpr const char* kAssignmentValueAttempts = TONALIS_TEXT("Messages", "attempts allowed");
inline constexpr const char* kAssignmentValueResultsKey = TONALIS_TEXT("Messages", "results key");
// Why the class report could not use a file.
inline constexpr const char* kReportUnreadable = TONALIS_TEXT("Messages", "cannot be read");
inline constexpr const char* kReportTooLarge = TONALIS_TEXT("Messages", "too large to be a results or score file");
inline constexpr const char* kReportNotResults = TONALIS_TEXT("Messages", "not a results file");
inline constexpr const char* kReportDamagedLine = TONALIS_TEXT("Messages", "line %1 is damaged");
inline constexpr const char* kReportNotScores = TONALIS_TEXT("Messages", "not a score file");
inline constexpr const char* kReportOutside = TONALIS_TEXT("Messages", "a link to a place outside the folder");

}  // namespace tonalis
