#pragma once

// The string table: every text the program shows, by its resource number.

#include <string>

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

// The text of a string resource; empty for an unknown number.
const std::string& LoadString(int id);

inline constexpr const char* kSaveScoresQuestion = "Do you want to save your scores?";
inline constexpr const char* kExitQuestion = "Exit Tonalis?";

// Shown when Start finds the drill length unusable.
inline constexpr const char* kBadDrillLengthMessage =
    "The number of drill items must be a whole number from 1 to 999.\n\n"
    "Please choose a drill length on the Drill page of the options.";

// The practice history's status-bar texts: the first is followed by the reason.
inline constexpr const char* kHistoryNotSaved = "Practice history is not being saved: ";
inline constexpr const char* kHistorySetAside =
    "The practice history file was damaged. It was set aside as %1 and a new one begun.";
inline constexpr const char* kHistoryNotAHistory =
    "%1 is not a practice history. It was set aside as %2 and a new one begun.";
inline constexpr const char* kHistorySavedAgain = "Practice history saved again";

}  // namespace tonalis
