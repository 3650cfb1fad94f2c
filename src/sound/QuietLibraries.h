#pragma once

namespace tonalis {

// The sound libraries report missing devices and similar on standard error;
// the program handles those itself and wants the terminal left alone. Safe
// to call more than once.
void QuietSoundLibraries();

}  // namespace tonalis
