#pragma once

namespace tonalis {

// The kinds of system the options sheet distinguishes; this platform is none
// of the three old ones and so behaves like the first and the third.
enum class SystemKind { WindowsNT = 0, Win32s = 1, Windows95 = 2, Other = 3 };
SystemKind CurrentSystemKind();
// Whether accepting the options writes the profile and re-docks the toolbar.
bool SavesProfileAfterOptions(SystemKind kind);

}  // namespace tonalis
