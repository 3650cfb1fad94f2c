#pragma once

// The program's command line, read before the application object exists so
// that --help and --version need no display. Qt's own options are recognised
// only to be handed on to Qt untouched, with their values.

#include <string>
#include <vector>

namespace tonalis {

struct CommandLine {
    enum class Action {
        Run,      // start the program
        Help,     // print UsageText() to standard output, exit 0
        Version,  // print VersionText() to standard output, exit 0
        Error,    // print `error` and UsageText() to standard error, exit 1
    };
    Action action = Action::Run;
    std::string error;

    // "--midi-port PORT": the sequencer port to send MIDI to; set only when given.
    std::string midiPort;
    bool midiPortGiven = false;
    // "--midi-in SOURCE": the one MIDI input to read for this run.
    std::string midiIn;
    bool midiInGiven = false;
    // The score file to open once start-up is done; empty for none.
    std::string scoreFile;
    // What QApplication gets: the program name and Qt's options, in order.
    std::vector<std::string> qtArguments;
};

// args[0] is the program. Options may come as "--opt VALUE" or "--opt=VALUE";
// "--" ends the options. One score file at most.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The option table rendered as help text, for a program called `program`.
std::string UsageText(const std::string& program);
std::string VersionText();
// The closing lines of the help: where the recordings and the fanfares were
// found (empty when none were).
std::string DataFilesText(const std::string& recordingsDir, const std::string& fanfareDir);

}  // namespace tonalis
