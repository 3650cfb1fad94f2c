/*
 * Holds the decisions around leaving and framing the program; at exit the MIDI output is closed
 * last, once no answer can stop the exit.
 */
#include "app/Shell.h"

#include "drill/Sound.h"
#include "resources/Strings.h"
#include "scores/ScoreDocument.h"
#include "settings/Messages.h"
#include "settings/Settings.h"

namespace tonalis {

bool RunExitSequence(const Settings& settings, ScoreDocument& document, Messages& prompts, SoundOps& sound) {
    if (document.isModified() && settings.TestMode &&
        prompts.message(kSaveScoresQuestion, MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes) {
        // A failed or cancelled save does not hold up the exit.
        document.save();
    }
    // Anything but Yes keeps the program running, with the MIDI output still open.
    if (settings.ConfirmExit &&
        prompts.message(kExitQuestion, MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
        return false;
    sound.closeMidiOut();
    return true;
}

// One short side is enough: 1024 x 599 is below, 800 x 600 is not.
bool ScreenBelowMinimum(int width, int height) { return width < 800 || height < 600; }

std::string FrameTitle(const std::string& documentTitle) { return documentTitle + " - " + LoadString(kIdsAppTitle); }

}  // namespace tonalis
