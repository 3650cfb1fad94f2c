#pragma once

// The Options command: the options lock, the sheet on copies of the settings, and on OK the copies back, the derived
// values, the profile and the main window's refresh.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drill/OptionsCommand.h"
#include "options/OptionsSheet.h"
#include "options/PasswordHash.h"
#include "settings/SystemKind.h"

namespace tonalis {

class MicrophoneProbe;
class OptionsPrompts;
class ProfileStore;
class ProfileSaveWarning;
struct Settings;

// The pages in tab order (General, Drill, Timer, Sound, Messages, Fanfares,
// Key Signature, Note Names, Security, then MIDI Input and Microphone), each with its copy taken
// from `live` now. The Drill and Timer pages change a few live settings at
// once while the sheet runs (Test Mode, Test Items, Show Note Letter), so
// `live`, `prompts` and the callbacks must outlive the sheet. Either callback
// may be empty (then nothing happens).
//   clearAllTopScores: empty every drill's top-ten table and write them.
//   playFanfare: play a wave file now, whatever the sound settings say.
//   midiSources: the MIDI inputs to be found now, by name.
//   microphone: the capture devices and the meter of the Microphone page;
//   it must outlive the sheet. May be null.
using MidiSourceList = std::function<std::vector<std::string>()>;
std::unique_ptr<OptionsSheet> MakeOptionsSheet(Settings& live, OptionsPrompts& prompts,
                                               std::function<void()> clearAllTopScores = {},
                                               std::function<void(const std::string&)> playFanfare = {},
                                               PasswordHasher hasher = PasswordHasher(),
                                               const MidiSourceList& midiSources = {},
                                               MicrophoneProbe* microphone = nullptr);

class OptionsController final : public OptionsCommand {
public:
    // afterOk: the main window re-docks its toolbar on ToolbarAlign's side and
    // repaints with its background erased. A profile that cannot be written
    // goes to `warning`; the accepted settings stay in force all the same. The hasher sets the cost of a new
    // password; tests pass a cheap one.
    OptionsController(Settings& settings, OptionsPrompts& prompts, ProfileStore& store, ProfileSaveWarning& warning,
                      SystemKind system, std::function<void()> clearAllTopScores,
                      std::function<void(const std::string&)> playFanfare, std::function<void()> afterOk,
                      PasswordHasher hasher = PasswordHasher(), MidiSourceList midiSources = {},
                      MicrophoneProbe* microphone = nullptr);

    // With the lock on, asks for the password first: Cancel or a wrong one
    // ends it silently. Returns when the sheet has closed; Cancel copies
    // nothing back (the pages' immediate changes stay).
    void runOptions() override;
    // Whether the options may be changed now: no lock, or the password
    // typed at the question it asks.
    bool unlock();

private:
    Settings& settings_;
    OptionsPrompts& prompts_;
    ProfileStore& store_;
    ProfileSaveWarning& warning_;
    SystemKind system_;
    std::function<void()> clearAllTopScores_;
    std::function<void(const std::string&)> playFanfare_;
    std::function<void()> afterOk_;
    PasswordHasher hasher_;
    MidiSourceList midiSources_;
    MicrophoneProbe* microphone_;
};

}  // namespace tonalis
