#pragma once

// The profile's microphone Sensitivity, 1 to 10: the level each value
// listens for, and the value a measured room calls for. The listening and
// the Microphone page both read it here.

#include <algorithm>

namespace tonalis {

inline constexpr int kMinSensitivity = 1;
inline constexpr int kMaxSensitivity = 10;
inline constexpr int kDefaultSensitivity = 5;

// The level a note's loudest frame must reach: -20 dB below full scale at 1,
// 5 dB lower for each step up to -65 dB at 10.
inline double SensitivityThresholdDb(int sensitivity) {
    return -20.0 - 5.0 * (std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity) - 1);
}

// The highest sensitivity whose level stays a margin above a measured floor.
inline int SensitivityForFloor(double floorDb) {
    constexpr double kMeasuredMarginDb = 15;
    int s = kMinSensitivity;
    while (s < kMaxSensitivity && SensitivityThresholdDb(s + 1) >= floorDb + kMeasuredMarginDb) ++s;
    return s;
}

}  // namespace tonalis
