#pragma once

namespace tonalis {

// Registers the music font and maps the faces the dialogs name onto fonts
// with the same metrics on this system. Call once after QApplication exists.
void InstallFonts();

}  // namespace tonalis
