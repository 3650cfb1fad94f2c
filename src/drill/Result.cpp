/*
 * Works out a whole percent from a score, sorts that percent into a result band and words it as a
 * translated line.
 */
#include "drill/Result.h"
#include "settings/Translate.h"

namespace tonalis {

// Widened before multiplying, so a large count cannot overflow; 199 of 200 gives 99, hence
// kTier90.
int PercentCorrect(int correct, int items) { return static_cast<int>(static_cast<long long>(correct) * 100 / items); }

std::optional<ScoreTier> TierOfPercent(int percent) {
    if (percent < 60) return kTier50;
    if (percent < 70) return kTier60;
    if (percent < 80) return kTier70;
    if (percent < 90) return kTier80;
    if (percent < 100) return kTier90;
    if (percent == 100) return kTier100;
    return std::nullopt;
}

std::string PercentLine(int percent) {
    return FillArgs(TrLatin1("Messages", "Percent Correct: %1%"), {std::to_string(percent)});
}

}  // namespace tonalis
