#pragma once

// Percent correct and the six result bands.

#include <optional>
#include <string>

#include "settings/Translate.h"

namespace tonalis {

struct Settings;

// Index into Settings::Score and Settings::Sound: 0 is the 0-59 band, 5 is 100.
enum ScoreTier : int { kTier50 = 0, kTier60, kTier70, kTier80, kTier90, kTier100 };

// correct x 100 / items, truncated; items must be at least 1.
int PercentCorrect(int correct, int items);
// None for a percent above 100.
std::optional<ScoreTier> TierOfPercent(int percent);
// "Percent Correct: 95%"
std::string PercentLine(int percent);

inline constexpr const char* kTimeUpMessage = TONALIS_TEXT("Messages", "YOUR TIME IS UP");
inline constexpr const char* kTimeUpSecond = TONALIS_TEXT("Messages", "Better luck next time!");

}  // namespace tonalis
