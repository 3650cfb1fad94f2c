#pragma once

// The shell's rules, free of any toolkit: the exit sequence, the screen
// warning, the window title and the system kind.

#include <string>

#include "settings/SystemKind.h"

namespace tonalis {

struct Settings;
class ScoreDocument;
class Messages;
class SoundOps;

// The save question in test mode with unsaved scores, then "Exit Tonalis?"
// when ConfirmExit is on, then CloseMidiOut. True when the program is to end;
// false leaves everything as it was.
bool RunExitSequence(const Settings& settings, ScoreDocument& document, Messages& prompts, SoundOps& sound);

// Below 800 x 600 in either direction.
bool ScreenBelowMinimum(int width, int height);

// "Untitled - Tonalis Music Drills".
std::string FrameTitle(const std::string& documentTitle);

}  // namespace tonalis
