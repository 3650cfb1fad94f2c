#pragma once

namespace tonalis {

// Maps the faces the dialogs name onto fonts with the same metrics on this
// system. Call once after QApplication exists; the music font is registered
// on first use (art::MusicFontFamily).
void InstallFonts();

}  // namespace tonalis
