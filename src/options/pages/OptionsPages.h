#pragma once

// The pages of the options sheet: the nine, then MIDI Input. Each holds its own copy of the values
// it shows, taken from the settings when it is made; leave() reads the
// controls back into the copy and apply() hands the copy to the settings.
// The Drill and Timer pages also change a few live settings at once, as the
// user acts, which Cancel does not undo.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "options/MicrophoneProbe.h"
#include "options/OptionsPage.h"
#include "options/OptionsPrompts.h"
#include "options/PasswordHash.h"
#include "options/pages/PageSupport.h"
#include "settings/DrillContent.h"
#include "settings/FretboardSetup.h"

namespace tonalis {

class FilePrompts;
struct KindEntry;

// "Please enter no more than %1 characters.", refused on leaving a page.
std::string TooLongMessage(int limit);

class GeneralPage final : public OptionsPage {
public:
    GeneralPage(const Settings& s, FilePrompts& prompts);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    // Every control and the field it shows, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c) { exchange(page::Exchange::toControls(c, layout_)); }
    void fromControls(const PageControls& c) { exchange(page::Exchange::fromControls(c)); }
    void chooseWallpaper(PageControls& c);
    void showFileName(PageControls& c) const;

    DialogTemplate layout_;
    FilePrompts& prompts_;
    std::int32_t wallpaper_, confirmExit_, largeLetters_, showNote_, stretch_, toolbar_, dailyGoal_;
    std::int32_t storedGoal_;  // the minutes the page opened with
    std::string path_, name_;
};

class DrillPage final : public OptionsPage {
public:
    // clearAllTopScores empties every drill's top-ten table (and writes them).
    DrillPage(Settings& live, FilePrompts& prompts, std::function<void()> clearAllTopScores);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    // Every control and the field it shows, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c) { exchange(page::Exchange::toControls(c, layout_)); }
    void fromControls(const PageControls& c) { exchange(page::Exchange::fromControls(c)); }
    void enableLists(PageControls& c) const;

    DialogTemplate layout_;
    Settings& live_;
    FilePrompts& prompts_;
    std::function<void()> clearAllTopScores_;
    std::string drillItems_, testItems_;
    std::int32_t showNoteName_, disableStop_, testMode_, keyboard_, range_;
};

class TimerPage final : public OptionsPage {
public:
    explicit TimerPage(Settings& live);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void activate(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    // Every control and the field it shows, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c) { exchange(page::Exchange::toControls(c, layout_)); }
    void fromControls(const PageControls& c) { exchange(page::Exchange::fromControls(c)); }
    void ruleE(PageControls& c);
    void enableLimit(PageControls& c) const;

    DialogTemplate layout_;
    Settings& live_;
    std::string drillTime_, flashPause_, answerPause_, errorPause_;
    std::int32_t timeDrills_, setTimeLimit_, showTimeBar_;
};

class SoundPage final : public OptionsPage {
public:
    explicit SoundPage(const Settings& s);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    // Every control and the field it shows, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c) { exchange(page::Exchange::toControls(c, layout_)); }
    void fromControls(const PageControls& c) { exchange(page::Exchange::fromControls(c)); }
    void enable(PageControls& c) const;

    DialogTemplate layout_;
    std::int32_t playSounds_, midiVolume_, soundType_, midiBonk_;
};

class MessagesPage final : public OptionsPage {
public:
    MessagesPage(const Settings& s, FilePrompts& prompts);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void toControls(PageControls& c) const;

    DialogTemplate layout_;
    FilePrompts& prompts_;
    std::array<std::string, 6> score_;  // as Settings::Score: index 0 is the 0-59 band
};

class FanfaresPage final : public OptionsPage {
public:
    // playFanfare plays a wave file now, whatever the sound settings say.
    FanfaresPage(const Settings& s, FilePrompts& prompts, std::function<void(const std::string&)> playFanfare);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void toControls(PageControls& c) const;
    void fromControls(const PageControls& c);

    DialogTemplate layout_;
    FilePrompts& prompts_;
    std::function<void(const std::string&)> playFanfare_;
    std::array<std::string, 6> sound_;  // as Settings::Sound: index 0 is the 0-59 band
};

class KeySignaturePage final : public OptionsPage {
public:
    explicit KeySignaturePage(const Settings& s);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void fromControls(const PageControls& c);
    void updatePreviews(PageControls& c) const;

    DialogTemplate layout_;
    std::int32_t scope_, range_;
};

class NoteNamesPage final : public OptionsPage {
public:
    NoteNamesPage(const Settings& s, FilePrompts& prompts);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void toControls(PageControls& c) const;

    DialogTemplate layout_;
    FilePrompts& prompts_;
    std::int32_t style_, rotate_;
    std::array<std::string, 7> labels_;
};

// What each note drill asks: its sharps and flats, a custom range (each
// staff's on the grand staff), the key it is read in (the staff drills) and
// the notes chosen in the picker. One drill at a time shows; each keeps its
// own copy until OK.
class ContentPage final : public OptionsPage {
public:
    ContentPage(const Settings& s, OptionsPrompts& prompts);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    // The shown drill's fields, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c);
    // The shown drill's fields put in the controls, an empty note as none.
    void showContent(PageControls& c);
    void fromControls(const PageControls& c);
    void enable(PageControls& c) const;
    // The custom range just switched on starts at the drill's own range.
    void startRange(PageControls& c);
    DrillContent& shown();

    std::vector<const KindEntry*> kinds_;
    DialogTemplate layout_;
    OptionsPrompts& prompts_;
    std::vector<DrillContent> content_;  // one per kind, in kinds_'s order
    std::int32_t range_;                 // the Drill page's Range, as the sheet opened
    std::int32_t drill_ = 0, custom_ = 0, key_ = 0;
};

// Whether the options lock is in force: the box is on and a password hash is
// stored. Deleting the SecurityCode line of the profile clears a forgotten lock.
bool OptionsLockOn(const Settings& s);

// The password fields start empty: the password itself is never kept. With
// the lock on, leaving both empty keeps the current password.
class SecurityPage final : public OptionsPage {
public:
    SecurityPage(const Settings& s, FilePrompts& prompts, PasswordHasher hasher);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    // The lock: a new password is hashed into SecurityCode; no copy that gives
    // the password back is stored (OptionsSecurity is emptied).
    void apply(Settings& s) const override;

private:
    // Every control and the field it shows, for both directions.
    void exchange(const page::Exchange& x);
    void toControls(PageControls& c) { exchange(page::Exchange::toControls(c, layout_)); }
    void fromControls(const PageControls& c) { exchange(page::Exchange::fromControls(c)); }

    DialogTemplate layout_;
    FilePrompts& prompts_;
    PasswordHasher hasher_;
    bool wasOn_;
    std::string code_;  // the stored hash the sheet opened with
    std::int32_t check_;
    std::string password_, reEntry_;
};

// Answering from a MIDI keyboard: on or off, the source, the exact octave
// and the echo. The list holds the sources found when the sheet opened, and
// the chosen one even when it is not plugged in now.
class MidiInputPage final : public OptionsPage {
public:
    MidiInputPage(const Settings& s, std::vector<std::string> found);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void fromControls(const PageControls& c);
    void enable(PageControls& c) const;

    std::vector<std::string> items_;  // after "All connected devices"
    bool noneFound_;
    DialogTemplate layout_;
    std::int32_t enabled_, exactOctave_, echo_;
    std::string source_;
};

// Answering by playing or singing: on or off, the device, the sensitivity,
// the exact octave, and a meter with the note heard, like a tuner, that
// captures only while the page is on show. The list holds the devices found
// when the sheet opened, and the chosen one even when it is not there now.
class MicrophonePage final : public OptionsPage {
public:
    // probe may be null: no meter, no devices.
    MicrophonePage(const Settings& s, MicrophoneProbe* probe, FilePrompts& prompts);
    ~MicrophonePage() override;
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override;
    void activate(PageControls& c) override;
    void tick(PageControls& c) override;
    void closed() override;
    void handle(PageControls& c, int id, ControlEvent event) override;
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void fromControls(const PageControls& c);
    void startMeter();
    void stopMeter();

    void measured(PageControls& c, double floorDb);

    MicrophoneProbe* probe_;
    FilePrompts& prompts_;
    std::vector<std::string> items_;  // after "Default device"
    DialogTemplate layout_;
    std::int32_t listen_, sensitivity_, exactOctave_, headphones_;
    bool measuring_ = false;
    std::string device_;
    bool metering_ = false;
};

// How the fretboard drills are strung and drawn.
class InstrumentsPage final : public OptionsPage {
public:
    explicit InstrumentsPage(const Settings& s);
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls& c) override { exchange(page::Exchange::toControls(c, layout_)); }
    void handle(PageControls&, int, ControlEvent) override {}
    bool leave(PageControls& c) override;
    void apply(Settings& s) const override;

private:
    void exchange(const page::Exchange& x);

    DialogTemplate layout_;
    FretboardSetup setup_;
    std::int32_t bassStrings_;  // the list's index: 0 for four strings
};

// The heard note of the meter: "A4 +12 cents".
std::string HeardNoteText(double pitch);
// The meter's bar, 0 to 100, for a level below full scale.
int MeterPercent(double levelDb);
// The line under the meter: "Room noise: -52 dB".
std::string FloorText(double floorDb);
// What "Measure the room" says it found and chose.
std::string RoomMeasuredText(double floorDb, int sensitivity);

}  // namespace tonalis
