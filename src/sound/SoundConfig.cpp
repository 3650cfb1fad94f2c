/*
 * Settles the sound configuration in layers: built-in defaults, then the environment, then the
 * command line, each overwriting the one before. It also resolves bare sound file names against
 * the data directories. Only the name lookup touches the file system; soundfont paths are listed
 * without a check that they exist.
 */
#include "sound/SoundConfig.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/CommandLine.h"

namespace tonalis {

namespace fs = std::filesystem;

namespace {
bool Exists(const fs::path& p) {
    // The error_code overload does not throw, so a path that cannot be examined counts as absent.
    std::error_code ec;
    return fs::exists(p, ec);
}
}  // namespace

std::vector<std::string> SystemSoundFonts() {
    return {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
            "/usr/share/soundfonts/default.sf2"};
}

SoundConfig DefaultSoundConfig() {
    SoundConfig c;
    c.dataDirs = ProgramDataDirs();
    for (const auto& dir : c.dataDirs) c.soundFonts.push_back((fs::path(dir) / kPlayedSoundFontName).string());
    for (auto& font : SystemSoundFonts()) c.soundFonts.push_back(std::move(font));
    return c;
}

SoundConfig SoundConfigFromArguments(const std::vector<std::string>& args, const char* envMidiPort,
                                     const char* envMidiIn) {
    SoundConfig c = DefaultSoundConfig();
    if (envMidiPort && *envMidiPort) c.midiPort = envMidiPort;
    if (envMidiIn && *envMidiIn) c.midiIn = envMidiIn;
    // The program's one reading of its command line.
    const CommandLine line = ParseCommandLine(args);
    // The flag decides, not the text: a port given as empty still replaces the one from the
    // environment, and an empty port selects the synthesiser.
    if (line.midiPortGiven) c.midiPort = line.midiPort;
    if (line.midiInGiven) c.midiIn = line.midiIn;
    return c;
}

SoundConfig SoundConfigFromCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string, since a std::string cannot be built from null.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return SoundConfigFromArguments(args, std::getenv(kMidiPortVariable), std::getenv(kMidiInVariable));
}

std::string FindSoundFile(const std::string& name, const std::vector<std::string>& dirs) {
    if (name.empty() || name.find('/') != std::string::npos || Exists(name)) return name;
    for (const auto& dir : dirs) {
        const fs::path p = fs::path(dir) / name;
        if (Exists(p)) return p.string();
    }
    return name;
}

}  // namespace tonalis
