/*
 * Checks how the program reads its arguments and how a second start passes its file to the copy
 * already running. Tables of argument lists go through ParseCommandLine, and the action, the error
 * text and the arguments left for Qt are compared. The hand-over tests encode a folder and an
 * argument list into one message, then ask CheckHandOver about its state and DecodeHandOver for
 * the score file. The parser's refusals matter to both halves, because a command line that does
 * not parse must also decode to nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/HandOver.h"
#include "settings/CommandLine.h"
#include "settings/Version.h"

namespace tonalis {
namespace {

using Args = std::vector<std::string>;
using Action = CommandLine::Action;

// Covers both spellings of a value, as the next word and after "=". Only the first "=" separates,
// so "-qwindowtitle=a=b" gives the value "a=b".
TEST(CommandLine, ReadsOurOptionsAndPassesQtsOnWithTheirValues) {
    const struct Case {
        Args args;
        Action action;
        // Empty strings stand for an option or file that was not given. They are compared for
        // Action::Run only.
        std::string file, midiPort, midiIn;
        Args qt;  // after the program name
    } cases[] = {
        {{"tonalis"}, Action::Run, "", "", "", {}},
        {{"tonalis", "scores.tlx"}, Action::Run, "scores.tlx", "", "", {}},
        {{"tonalis", "--midi-port", "128:0", "a.tlx"}, Action::Run, "a.tlx", "128:0", "", {}},
        {{"tonalis", "--midi-port=FLUID Synth:0"}, Action::Run, "", "FLUID Synth:0", "", {}},
        {{"tonalis", "--midi-in", "/tmp/pipe"}, Action::Run, "", "", "/tmp/pipe", {}},
        {{"tonalis", "--midi-in=20:0", "--midi-port", "a=b"}, Action::Run, "", "a=b", "20:0", {}},
        // A Qt option's value is no score file.
        {{"tonalis", "-style", "fusion", "x.tlx"}, Action::Run, "x.tlx", "", "", {"-style", "fusion"}},
        {{"tonalis", "-platform", "offscreen", "-reverse"},
         Action::Run,
         "",
         "",
         "",
         {"-platform", "offscreen", "-reverse"}},
        {{"tonalis", "--platform", "xcb"}, Action::Run, "", "", "", {"--platform", "xcb"}},
        // Qt takes every option's value as the next word; "-platform=NAME" it
        // would pass over.
        {{"tonalis", "-style=Windows"}, Action::Run, "", "", "", {"-style", "Windows"}},
        {{"tonalis", "-platform=offscreen", "-reverse"},
         Action::Run,
         "",
         "",
         "",
         {"-platform", "offscreen", "-reverse"}},
        {{"tonalis", "--platform=xcb"}, Action::Run, "", "", "", {"--platform", "xcb"}},
        {{"tonalis", "-qwindowtitle=a=b"}, Action::Run, "", "", "", {"-qwindowtitle", "a=b"}},
        // After "--" everything is a file, a dash or not.
        {{"tonalis", "--", "-odd name.tlx"}, Action::Run, "-odd name.tlx", "", "", {}},
        {{"tonalis", "--help"}, Action::Help, "", "", "", {}},
        {{"tonalis", "-h"}, Action::Help, "", "", "", {}},
        {{"tonalis", "a.tlx", "--version"}, Action::Version, "", "", "", {}},
        // Help wins over a fault after it is never seen: reading stops there.
        {{"tonalis", "--help", "--bogus"}, Action::Help, "", "", "", {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "no arguments");
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, "");
        // For help and version just the action and the empty error count. The row with "a.tlx"
        // before "--version" therefore says nothing about scoreFile.
        if (c.action != Action::Run) continue;
        EXPECT_EQ(line.scoreFile, c.file);
        EXPECT_EQ(line.midiPort, c.midiPort);
        // The flag is expected exactly where the row has a port, so a row for a port given as an
        // empty value would need a column of its own.
        EXPECT_EQ(line.midiPortGiven, !c.midiPort.empty());
        EXPECT_EQ(line.midiIn, c.midiIn);
        // Qt takes the first argument as the program name, so the name has to lead the list even
        // when no Qt option was given.
        Args qt = {"tonalis"};
        qt.insert(qt.end(), c.qt.begin(), c.qt.end());
        EXPECT_EQ(line.qtArguments, qt);
    }
}

// The text is compared whole. An unknown option is named without its "=value", and a missing value
// is described by the word for its kind, such as PORT or STYLE.
TEST(CommandLine, RefusesWhatItCannotReadWithAReason) {
    const struct {
        Args args;
        std::string error;
    } cases[] = {
        {{"tonalis", "--bogus"}, "unknown option --bogus"},
        {{"tonalis", "--midi-ports=1"}, "unknown option --midi-ports"},
        {{"tonalis", "-x", "a.tlx"}, "unknown option -x"},
        {{"tonalis", "--midi-port"}, "option --midi-port needs a value (PORT)"},
        {{"tonalis", "-style"}, "option -style needs a value (STYLE)"},
        {{"tonalis", "--help=yes"}, "option --help takes no value"},
        {{"tonalis", "a.tlx", "b.tlx"}, "only one score file can be opened at a time"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // args[1] exists in every row of this table; a row with the program name alone would read
        // past the end.
        EXPECT_EQ(line.action, Action::Error) << c.args[1];
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, TheHelpListsTheOptionsAndTheVersionNamesTheProgram) {
    const std::string usage = UsageText("tonalis");
    // rfind with position 0 can match only at the very start, so this tests that the usage text
    // begins with the line.
    EXPECT_EQ(usage.rfind("Usage: tonalis [OPTION...] [FILE.tlx | FILE.tlxa]\n", 0), 0u);
    for (const char* option :
         {"--help", "--version", "--midi-port PORT", "--midi-in SOURCE", "-platform NAME", "-style STYLE"})
        EXPECT_NE(usage.find(std::string("  ") + option), std::string::npos) << option;
    EXPECT_EQ(VersionText(), std::string("Tonalis Music Drills ") + ProgramVersion() + "\n");
    // The empty second argument is what yields "none installed" for the fanfares.
    EXPECT_EQ(DataFilesText("/usr/share/tonalis", ""),
              "\nRecordings (PIANO.WAV, GUITAR.WAV): the working directory, then /usr/share/tonalis\n"
              "Fanfares: none installed\n");
}

// The sender's folder goes along because the running copy may have another working directory:
// "/home/ann" and "scores/ann.tlx" become "/home/ann/scores/ann.tlx". An absolute name ignores the
// folder, and bytes that are not UTF-8 must arrive unchanged.
TEST(HandOver, ASecondStartsFileReachesTheRunningCopyWholeAndAbsolute) {
    const struct {
        const char* what;
        std::string folder;
        Args args;
        std::optional<std::string> file;  // empty: refused
    } cases[] = {
        {"relative to the sender's folder", "/home/ann", {"tonalis", "scores/ann.tlx"}, "/home/ann/scores/ann.tlx"},
        {"absolute, past options", "/", {"tonalis", "--midi-in", "/dev/x", "--", "/s/-odd.tlx"}, "/s/-odd.tlx"},
        {"bytes that are not UTF-8", "/h/", {"tonalis", "sc\xff\xfe.tlx"}, "/h/sc\xff\xfe.tlx"},
        {"no file: only raise the window", "/h", {"tonalis"}, ""},
        {"a command line that does not parse", "/h", {"tonalis", "--bogus"}, std::nullopt},
        {"a relative name with no folder", "", {"tonalis", "a.tlx"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = EncodeHandOver(c.folder, c.args);
        // Even a start that will be refused makes a whole message. The refusal shows only when it
        // is decoded.
        EXPECT_EQ(CheckHandOver(message), HandOverState::Whole);
        const std::optional<HandOver> h = DecodeHandOver(message);
        // Must be an ASSERT: the check below reads *c.file, which is valid only if both sides hold
        // a value. An empty name is a value too and means that no file was sent.
        ASSERT_EQ(h.has_value(), c.file.has_value());
        if (h) {
            EXPECT_EQ(h->scoreFile, *c.file);
        }
    }
}

// Separates a message still arriving, which is worth waiting for, from one that no further bytes
// can mend.
TEST(HandOver, OnlyAWholeMessageIsTaken) {
    const std::string message = EncodeHandOver("/h", {"tonalis", "a.tlx"});
    // Every cut is waited on: the rest may still come.
    for (std::size_t n = 0; n < message.size(); ++n) {
        // Runs from no bytes at all to all but the last one; the complete message is covered by
        // the test above.
        EXPECT_EQ(CheckHandOver(message.substr(0, n)), HandOverState::Partial) << n;
        EXPECT_FALSE(DecodeHandOver(message.substr(0, n)));
    }
    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"another program's", "GET / HTTP/1.1\r\n"},
        {"more than its length", message + "x"},
        {"a length past the limit", "tonalis-hand-over 1 99999999\n"},
        {"a length that is no number", "tonalis-hand-over 1 4x\n"},
        {"a header line that never ends", "tonalis-hand-over 1 " + std::string(40, '1')},
        {"a body without its NUL", "tonalis-hand-over 1 2\n/h"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        // Partial would keep the receiver waiting, so any other state will do here. This is why 40
        // digits without a line end must already be refused, although the line could in theory
        // still finish.
        EXPECT_NE(CheckHandOver(b.bytes), HandOverState::Partial);
        EXPECT_FALSE(DecodeHandOver(b.bytes));
    }
}

}  // namespace
}  // namespace tonalis
