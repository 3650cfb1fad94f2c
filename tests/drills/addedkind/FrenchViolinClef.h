#pragma once

// A drill kind that lives in the tests only: the French Violin Clef, a G
// clef on the bottom line, made of one row and this folder.

#include "drill/DrillTypes.h"

namespace tonalis::testing {

// Far from the program's own kinds beyond the twelve.
inline constexpr DrillKind kFrenchViolinClef = static_cast<DrillKind>(kDrillKindCount + 40);
inline constexpr int kCmdFrenchViolinClef = 32850;

// Adds the kind's row to the table; once, before the main window is built.
void RegisterFrenchViolinClef();

}  // namespace tonalis::testing
