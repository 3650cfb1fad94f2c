#pragma once

#include <QString>

namespace tonalis {

// Maps the faces the dialogs name onto fonts with the same metrics on this
// system. Call once after QApplication exists; the music font is registered
// on first use (art::MusicFontFamily).
void InstallFonts();

// The installed family a font of `family` is drawn in: itself, or the first
// of its substitutes that is installed (`family` when none is). Naming that
// family spares the font matching a search through every installed font for
// one that is not there.
QString InstalledFamily(const QString& family);

}  // namespace tonalis
