#pragma once

// Where the sound layer finds its output, its soundfont and its data files.

#include <string>
#include <vector>

#include "settings/DataDirs.h"

namespace tonalis {

struct SoundConfig {
    // ALSA sequencer port ("CLIENT:PORT" or a client name) to send MIDI to in
    // place of the built-in synthesiser; empty for the synthesiser.
    std::string midiPort;
    // "--midi-in SOURCE": the one MIDI input to read for this run; empty
    // for the one the options choose.
    std::string midiIn;
    // General MIDI soundfonts for the synthesiser; the first present is used.
    std::vector<std::string> soundFonts;
    // Looked in for a pitch recording that is not in the working directory.
    std::vector<std::string> dataDirs;
};

// The command-line option and the environment variable that choose an
// external MIDI port; the option wins.
inline constexpr const char* kMidiPortOption = "--midi-port";
inline constexpr const char* kMidiPortVariable = "TONALIS_MIDI_PORT";
// The same for the MIDI input: a path (it holds a '/') or a sequencer port.
inline constexpr const char* kMidiInOption = "--midi-in";
inline constexpr const char* kMidiInVariable = "TONALIS_MIDI_IN";

// The synthesiser with the program's own soundfont from its data
// directories, then the system's soundfonts.
SoundConfig DefaultSoundConfig();

// DefaultSoundConfig with the port of "--midi-port PORT" or
// "--midi-port=PORT" among args (args[0] is the program), else of
// envMidiPort when that is set and not empty; the input's source the same
// way from "--midi-in" and envMidiIn. Other arguments are left alone.
SoundConfig SoundConfigFromArguments(const std::vector<std::string>& args, const char* envMidiPort,
                                     const char* envMidiIn = nullptr);

// The same from main's arguments and the process environment.
SoundConfig SoundConfigFromCommandLine(int argc, const char* const* argv);

// The General MIDI presets the program plays, by bank and program: the piano
// and the nylon guitar of the drills, and the standard drum kit of the bonks
// (any note the options choose).
struct SoundFontPreset {
    int bank = 0;
    int program = 0;
};
inline constexpr SoundFontPreset kPresetsPlayed[] = {{0, 0}, {0, 24}, {128, 0}};

// The soundfont made at build time with only those presets, looked for in
// the data directories: the synthesiser holds a model of every preset of the
// soundfont it loads, megabytes for a whole General MIDI set.
inline constexpr const char* kPlayedSoundFontName = "drills.sf2";

// The soundfonts tried, in order: TimGM6mb first, as it keeps the memory the
// synthesiser adds small, then the system's General MIDI choice.
std::vector<std::string> SystemSoundFonts();

// A bare file name is looked for in the working directory first and then in
// dirs; a name with a directory part, an empty one or one found nowhere comes
// back unchanged.
std::string FindSoundFile(const std::string& name, const std::vector<std::string>& dirs);

}  // namespace tonalis
