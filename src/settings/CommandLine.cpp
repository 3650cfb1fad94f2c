/*
 * Reads the program's arguments into a CommandLine and writes the texts for help, version and data
 * files. One table of options drives both the parser and the help, so a new option starts as a row
 * there. The parser goes from left to right, keeps the program's own options in fields, collects
 * Qt's in an argument list for Qt, and takes the rest as score files. It prints nothing and does
 * not exit: the outcome is left in the result's action and error text.
 */
#include "settings/CommandLine.h"

#include <string_view>

#include "settings/Version.h"

namespace tonalis {

namespace {

// Decides which section of the help lists an option, and whether its two-dash spelling is accepted
// as well.
enum class Owner { Program, Qt };
// Several rows may share a meaning: "--help" and "-h" do, and all of Qt's options do, since the
// parser treats them alike.
enum class Meaning { Help, Version, MidiPort, MidiIn, QtOption };

// An empty `value` makes the option a flag, for which the parser refuses "=something"; a filled
// one makes a value compulsory.
struct OptionRow {
    std::string_view name;   // as the user types it; Qt's also with "--"
    std::string_view value;  // its value's name in the help, empty for a flag
    Owner owner;
    Meaning meaning;
    std::string_view help;  // empty: not listed
};

// Qt's options are those QGuiApplication, QApplication and the X11 platform
// plugin read from the command line; they are only known here so that their
// values are not taken for a score file.
constexpr OptionRow kOptions[] = {
    {"--help", "", Owner::Program, Meaning::Help, "show this help and exit"},
    {"-h", "", Owner::Program, Meaning::Help, ""},
    {"--version", "", Owner::Program, Meaning::Version, "show the version and exit"},
    {"--midi-port", "PORT", Owner::Program, Meaning::MidiPort,
     "send MIDI to this ALSA sequencer port (CLIENT:PORT or\n"
     "a client name) instead of the built-in synthesiser;\n"
     "also TONALIS_MIDI_PORT"},
    {"--midi-in", "SOURCE", Owner::Program, Meaning::MidiIn,
     "read notes from this MIDI input (a sequencer port, or\n"
     "a raw MIDI device file) for this run; also TONALIS_MIDI_IN"},
    {"-platform", "NAME", Owner::Qt, Meaning::QtOption, "Qt's platform plugin (xcb, wayland, offscreen, ...)"},
    {"-platformpluginpath", "DIR", Owner::Qt, Meaning::QtOption, ""},
    {"-platformtheme", "NAME", Owner::Qt, Meaning::QtOption, ""},
    {"-plugin", "NAME", Owner::Qt, Meaning::QtOption, ""},
    {"-style", "STYLE", Owner::Qt, Meaning::QtOption, "Qt's widget style (Fusion, Windows, ...)"},
    {"-stylesheet", "FILE", Owner::Qt, Meaning::QtOption, ""},
    {"-qwindowgeometry", "GEOMETRY", Owner::Qt, Meaning::QtOption, ""},
    {"-geometry", "GEOMETRY", Owner::Qt, Meaning::QtOption, ""},
    {"-qwindowtitle", "TITLE", Owner::Qt, Meaning::QtOption, ""},
    {"-title", "TITLE", Owner::Qt, Meaning::QtOption, ""},
    {"-qwindowicon", "ICON", Owner::Qt, Meaning::QtOption, ""},
    {"-icon", "ICON", Owner::Qt, Meaning::QtOption, ""},
    {"-display", "DISPLAY", Owner::Qt, Meaning::QtOption, ""},
    {"-name", "NAME", Owner::Qt, Meaning::QtOption, ""},
    {"-session", "ID", Owner::Qt, Meaning::QtOption, ""},
    {"-qmljsdebugger", "PORT", Owner::Qt, Meaning::QtOption, ""},
    {"-reverse", "", Owner::Qt, Meaning::QtOption, "lay the windows out right to left"},
    {"-widgetcount", "", Owner::Qt, Meaning::QtOption, ""},
    {"-testability", "", Owner::Qt, Meaning::QtOption, ""},
    {"-nograb", "", Owner::Qt, Meaning::QtOption, ""},
    {"-dograb", "", Owner::Qt, Meaning::QtOption, ""},
    {"-sync", "", Owner::Qt, Meaning::QtOption, ""},
};

// The row of `arg`'s option name (before any '='); Qt also takes its
// options with two dashes.
const OptionRow* FindOption(std::string_view name) {
    // For a Qt row "-style", the name "--style" is one character longer and matches once its first
    // dash is dropped. The program's own options must match exactly.
    for (const OptionRow& row : kOptions) {
        if (name == row.name) return &row;
        if (row.owner == Owner::Qt && name.size() == row.name.size() + 1 && name[0] == '-' &&
            name.substr(1) == row.name)
            return &row;
    }
    return nullptr;
}

CommandLine Failure(std::string text) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(text);
    return c;
}

}  // namespace

// The first problem found ends the parse, and its Failure replaces everything gathered so far.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    // Qt expects the program's name as the first entry, so one is supplied even for an empty list.
    c.qtArguments.push_back(args.empty() ? std::string("tonalis") : args[0]);
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The emptiness test must come before arg[0] is looked at. A lone "-" counts as a file, as
        // does everything after "--", so a file name may begin with a dash.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Without '=' `equals` is npos and the whole argument is the name. "--midi-port=128:0"
        // splits into "--midi-port" and "128:0"; only the first '=' counts, so a value may contain
        // more.
        const std::string name = arg.substr(0, equals);
        const OptionRow* row = FindOption(name);
        if (!row) return Failure("unknown option " + name);
        std::string value;
        if (!row->value.empty()) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even with a leading dash, and
                // stepping over it keeps it from being read as a file.
                value = args[++i];
            } else {
                return Failure("option " + name + " needs a value (" + std::string(row->value) + ")");
            }
        } else if (equals != std::string::npos) {
            return Failure("option " + name + " takes no value");
        }
        switch (row->meaning) {
            // Help and version return at once, so later arguments go unchecked: "--help --bogus"
            // shows the help, while "--bogus --help" is an error.
            case Meaning::Help: c.action = CommandLine::Action::Help; return c;
            case Meaning::Version: c.action = CommandLine::Action::Version; return c;
            case Meaning::MidiPort:
                c.midiPort = value;
                // The flag tells an option given with an empty value, as in "--midi-port=", from
                // one not given.
                c.midiPortGiven = true;
                break;
            case Meaning::MidiIn:
                c.midiIn = value;
                c.midiInGiven = true;
                break;
            case Meaning::QtOption:
                // Handed on as the option and its value apart: Qt reads
                // "-style=NAME" but not "-platform=NAME", and every one of
                // its options in the two-word form.
                c.qtArguments.push_back(name);
                if (!row->value.empty()) c.qtArguments.push_back(value);
                break;
        }
    }
    // Counted only after the loop, so an unknown option or a request for help comes before this
    // error.
    if (files.size() > 1) return Failure("only one score file can be opened at a time");
    if (!files.empty()) c.scoreFile = files.front();
    return c;
}

std::string UsageText(const std::string& program) {
    std::string out = "Usage: " + program + " [OPTION...] [FILE.tlx | FILE.tlxa]\n\n";
    out +=
        "Timed music-reading drills. FILE.tlx, a student's score file, is opened\n"
        "once the program has started, as File > Open opens it; FILE.tlxa, an\n"
        "assignment, as File > Open Assignment opens it. When the program runs\n"
        "already, its window opens the file instead.\n";
    // The table is walked once per section; rows without help text, such as "-h", are accepted by
    // the parser but not listed.
    for (const Owner section : {Owner::Program, Owner::Qt}) {
        out += section == Owner::Program ? "\nOptions:\n" : "\nQt's options, among others:\n";
        for (const OptionRow& row : kOptions) {
            if (row.owner != section || row.help.empty()) continue;
            constexpr std::size_t kColumn = 22;
            std::string head(2, ' ');
            head += row.name;
            if (!row.value.empty()) {
                head += ' ';
                head += row.value;
            }
            // "  --midi-port PORT" is 18 characters and gets 4 spaces to reach column 22. A head
            // of 22 or more takes a line of its own, with the help starting below it.
            if (head.size() < kColumn) {
                head.append(kColumn - head.size(), ' ');
            } else {
                head += '\n';
                head.append(kColumn, ' ');
            }
            std::string_view help = row.help;
            // Prints every line of the help but the last, which follows the loop. After the first
            // line the head turns to blanks, so that continuation lines stay in the column.
            for (std::size_t nl; (nl = help.find('\n')) != std::string_view::npos; help.remove_prefix(nl + 1)) {
                out += head + std::string(help.substr(0, nl)) + "\n";
                head = std::string(kColumn, ' ');
            }
            out += head + std::string(help) + "\n";
        }
    }
    return out;
}

// An empty directory means that none is installed; the working directory is named for the
// recordings either way.
std::string DataFilesText(const std::string& recordingsDir, const std::string& fanfareDir) {
    std::string out = "\nRecordings (PIANO.WAV, GUITAR.WAV): the working directory, then ";
    out += recordingsDir.empty() ? "none installed" : recordingsDir;
    out += "\nFanfares: " + (fanfareDir.empty() ? std::string("none installed") : fanfareDir) + "\n";
    return out;
}

std::string VersionText() { return "Tonalis Music Drills " + std::string(ProgramVersion()) + "\n"; }

}  // namespace tonalis
