#pragma once

// The sound libraries live in a module of their own, loaded once the program
// first makes a sound: linked into the program they would be mapped and
// relocated before its window could show.

#include <memory>
#include <string>
#include <vector>

#include "drill/Sound.h"
#include "sound/Capture.h"
#include "sound/MidiIn.h"
#include "sound/SoundConfig.h"

namespace tonalis {

class Messages;

// The module's exports: the program's backend and its MIDI input for this
// configuration, owned by the caller.
extern "C" using CreateSoundBackendFunction = SoundBackend * (*)(const SoundConfig* config, Messages* prompts);
extern "C" using CreateMidiInputFunction = MidiInput * (*)(const SoundConfig* config);
extern "C" using CreateCaptureFunction = CaptureDevice * (*)();
inline constexpr const char* kSoundModuleEntry = "tonalis_create_sound_backend";
inline constexpr const char* kMidiInputEntry = "tonalis_create_midi_input";
inline constexpr const char* kCaptureEntry = "tonalis_create_capture";
inline constexpr const char* kSoundModuleName = "tonalis-sound.so";

// Where the program's module `fileName` is looked for, in order: beside an
// installed program (BIN/../LIBDIR/tonalis), the install prefix's, and the
// build tree's; never the current directory or a path from the environment.
std::vector<std::string> ModuleCandidates(const char* fileName);
inline std::vector<std::string> SoundModuleCandidates() { return ModuleCandidates(kSoundModuleName); }

// Loads the first module of `candidates` that loads and makes its backend;
// null when none does, with the reason on standard error.
std::unique_ptr<SoundBackend> LoadSoundModule(const std::vector<std::string>& candidates, const SoundConfig& config,
                                              Messages& prompts);
// The MIDI input from the same module; null, with the reason on standard
// error, when it cannot be loaded.
std::unique_ptr<MidiInput> LoadMidiInputModule(const std::vector<std::string>& candidates, const SoundConfig& config);
// A microphone capture from the same module; null when it cannot be loaded.
std::unique_ptr<CaptureDevice> LoadCaptureModule(const std::vector<std::string>& candidates);

}  // namespace tonalis
