/*
 * Takes the Options command from the password lock through the sheet to the saved profile. The
 * pages edit their own copies while the sheet runs, and only OK carries these back into the shared
 * settings. From then on the order matters: apply, derived values, profile writes, and last the
 * main window's callback. Results of saving go to the warning object and never stop the steps
 * after them.
 */
#include "options/OptionsController.h"

#include "drills/KindContent.h"
#include "options/OptionsPrompts.h"
#include "options/pages/OptionsPages.h"
#include "settings/MicrophoneProfile.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

// The sheet takes ownership of the pages, and the order of the pushes is the order of the tabs.
std::unique_ptr<OptionsSheet> MakeOptionsSheet(Settings& live, OptionsPrompts& prompts,
                                               std::function<void()> clearAllTopScores,
                                               std::function<void(const std::string&)> playFanfare,
                                               PasswordHasher hasher, const MidiSourceList& midiSources,
                                               MicrophoneProbe* microphone) {
    std::vector<std::unique_ptr<OptionsPage>> pages;
    pages.push_back(std::make_unique<GeneralPage>(live, prompts));
    pages.push_back(std::make_unique<DrillPage>(live, prompts, std::move(clearAllTopScores)));
    pages.push_back(std::make_unique<TimerPage>(live));
    pages.push_back(std::make_unique<SoundPage>(live));
    pages.push_back(std::make_unique<MessagesPage>(live, prompts));
    pages.push_back(std::make_unique<FanfaresPage>(live, prompts, std::move(playFanfare)));
    pages.push_back(std::make_unique<KeySignaturePage>(live));
    pages.push_back(std::make_unique<NoteNamesPage>(live, prompts));
    pages.push_back(std::make_unique<SecurityPage>(live, prompts, std::move(hasher)));
    // The inputs are asked for once, while the sheet is built, so one plugged in later is not in
    // this page's list. An empty function gives an empty list instead of a call that would throw.
    pages.push_back(std::make_unique<MidiInputPage>(live, midiSources ? midiSources() : std::vector<std::string>{}));
    pages.push_back(std::make_unique<MicrophonePage>(live, microphone, prompts));
    pages.push_back(std::make_unique<InstrumentsPage>(live));
    pages.push_back(std::make_unique<ContentPage>(live, prompts));
    return std::make_unique<OptionsSheet>(std::move(pages));
}

OptionsController::OptionsController(Settings& settings, OptionsPrompts& prompts, ProfileStore& store,
                                     ProfileSaveWarning& warning, SystemKind system,
                                     std::function<void()> clearAllTopScores,
                                     std::function<void(const std::string&)> playFanfare, std::function<void()> afterOk,
                                     PasswordHasher hasher, MidiSourceList midiSources, MicrophoneProbe* microphone)
    : settings_(settings),
      prompts_(prompts),
      store_(store),
      warning_(warning),
      system_(system),
      clearAllTopScores_(std::move(clearAllTopScores)),
      playFanfare_(std::move(playFanfare)),
      afterOk_(std::move(afterOk)),
      hasher_(std::move(hasher)),
      midiSources_(std::move(midiSources)),
      microphone_(microphone) {}

bool OptionsController::unlock() {
    // With no stored hash the lock is off: deleting the SecurityCode line of
    // the profile is how a forgotten password is cleared. A stored text that
    // is not one of our hashes matches no password.
    if (!OptionsLockOn(settings_)) return true;
    // Cancel gives no value, and the && then skips the check, so both Cancel and a wrong password
    // return false.
    const auto typed = prompts_.enterPassword();
    return typed && PasswordHasher::verify(*typed, settings_.SecurityCode);
}

void OptionsController::runOptions() {
    if (!unlock()) return;

    // The callbacks and the hasher are passed as copies, not moved, because the command can run
    // again and needs them then.
    const auto sheet =
        MakeOptionsSheet(settings_, prompts_, clearAllTopScores_, playFanfare_, hasher_, midiSources_, microphone_);
    const bool ok = prompts_.runOptionsSheet(*sheet);
    // Told after Cancel as well as OK, so it has to stand before the early return.
    sheet->closed();
    if (!ok) return;

    // A copy, not a reference: apply overwrites the live value, and the comparison further down
    // needs the old one.
    const FretboardSetup fretboards = settings_.Fretboards;
    sheet->apply(settings_);
    ApplyDerivedSettings(settings_, true);
    // The system kind decides only about these four saves. The daily goal and the fretboards below
    // are written on every system when they changed.
    if (SavesProfileAfterOptions(system_)) {
        warning_.report(SaveProfile(store_, settings_));
        warning_.report(SaveMidiInputProfile(store_, settings_));
        warning_.report(SaveMicrophoneProfile(store_, settings_));
        warning_.report(SaveKindContents(store_, settings_));
    }
    // The status bar reads the goal from the profile; written only when it
    // changed, so the other values' saving stays as it was.
    if (store_.readInteger("Practice", "DailyGoal", 0) != settings_.DailyGoal) {
        // With 20 stored and 30 chosen, 30 is written and flushed. A goal of 0 with no entry
        // stored equals the default of 0, so nothing is written.
        store_.writeInteger("Practice", "DailyGoal", settings_.DailyGoal);
        warning_.report(store_.flush());
    }
    // Kept in a section of its own, written only when it changed, as the goal.
    if (settings_.Fretboards != fretboards) warning_.report(SaveFretboardSetup(store_, settings_.Fretboards));
    // Runs last, so the main window refreshes from settings and a profile that are both up to
    // date.
    if (afterOk_) afterOk_();
}

}  // namespace tonalis
