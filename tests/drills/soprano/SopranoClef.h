#pragma once

// A thirteenth drill kind that lives in the tests only: the Soprano Clef, a C
// clef on the bottom line, made of one row and this folder.

#include "drill/DrillTypes.h"

namespace tonalis::testing {

inline constexpr DrillKind kSopranoClef = static_cast<DrillKind>(kDrillKindCount);
inline constexpr int kCmdSopranoClef = 32850;

// Adds the kind's row to the table; once, before the main window is built.
void RegisterSopranoClef();

}  // namespace tonalis::testing
