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

}  // namespace tonalis
