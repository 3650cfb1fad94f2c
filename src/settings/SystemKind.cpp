/*
 * Reports the system kind as Other, for which SavesProfileAfterOptions returns true.
 */
#include "settings/SystemKind.h"

namespace tonalis {

SystemKind CurrentSystemKind() { return SystemKind::Other; }

bool SavesProfileAfterOptions(SystemKind kind) { return kind != SystemKind::Win32s; }

}  // namespace tonalis
