/*
 * Exercises the live synthesiser, the ALSA port output and the lookup of sound files against the
 * real machine, skipping what needs a soundfont where none is installed. The output tests share
 * one path: open, send while the start may still be running, wait for it, then check whether the
 * output stayed open. Failure cases also capture stderr, because a missing device or font has to
 * leave the program quiet as well as closed. The configuration tests need no sound device and work
 * from argument lists, the running executable's path and temporary directories.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "SoundTestSupport.h"
#include "sound/SoundConfig.h"
#include "sound/alsa/AlsaSeqOut.h"
#include "sound/fluid/FluidEngine.h"
#include "sound/fluid/FluidSynthOut.h"

namespace tonalis {
namespace {

using testing::ScopedEnv;

// Searches the same list that the tests hand to FluidSynthOut, so a true result means the output
// has a font to find too.
bool HaveSoundFont() { return !FindSoundFont(SystemSoundFonts()).empty(); }

TEST(Synthesiser, MessagesSentWhileItStartsArePlayedInOrder) {
    if (!HaveSoundFont()) GTEST_SKIP() << "no General MIDI soundfont installed";
    testing::DummyAudio dev;
    FluidSynthOut out(dev.audio, SystemSoundFonts());
    ASSERT_TRUE(out.open());
    // The first open() returns before the start has finished, yet a second call is already
    // refused: being opened counts, not only being ready.
    EXPECT_FALSE(out.open());  // open already
    // Start-up and a guitar launch bracket, sent before the soundfont is in.
    out.send(0xC9, 0, 0);
    out.send(0xC0, 0, 0);
    out.send(0xB0, 123, 0);
    // Has to be played after the program 0 sent above. If queued messages were reordered,
    // program(0) would read 0 below instead of 24.
    out.send(0xC0, 24, 0);
    out.waitUntilStarted();
    ASSERT_TRUE(out.isOpen());
    ASSERT_NE(out.engine(), nullptr);
    EXPECT_EQ(out.engine()->program(0), 24);
    EXPECT_EQ(out.engine()->program(9), 0);  // the standard drum kit

    out.send(0x90, 60, 85);
    out.send(0x99, 76, 85);
    // One note on channel 0 and one on channel 9 are sounding, so a count above 1 shows that
    // neither message was lost.
    EXPECT_GT(out.engine()->activeVoices(), 1);

    out.close();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.engine(), nullptr);
    // engine() is already null here, so send() has to check for that itself; callers may go on
    // sending after a close.
    out.send(0x90, 60, 85);  // ignored once closed
}

// The live synthesiser loads a program's samples only when it is chosen:
// each instrument a drill uses, and the drum kit, must still sound at once.
TEST(Synthesiser, TheLiveSettingsSoundEveryProgramTheDrillsChoose) {
    const std::string font = FindSoundFont(SystemSoundFonts());
    if (font.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    auto engine = FluidEngine::Create(font, 44100, LiveSynthOptions());
    ASSERT_NE(engine, nullptr);
    const struct { std::uint8_t channel, program, note; } cases[] = {{0, 0, 60}, {0, 24, 52}, {9, 0, 76}};
    for (const auto& c : cases) {
        // The channel fills the low four bits of the status byte: channel 9 gives 0xC9 for the
        // program change and 0x99 for the note.
        engine->send(static_cast<std::uint8_t>(0xC0 | c.channel), c.program, 0);
        engine->send(static_cast<std::uint8_t>(0x90 | c.channel), c.note, 100);
        // Room for 4410 interleaved stereo frames, a tenth of a second at 44100 Hz. A program
        // whose samples arrived later than that would fail the peak check.
        std::vector<std::int16_t> frames(2 * 4410);
        engine->render(frames.data(), 4410);
        int peak = 0;
        for (const std::int16_t v : frames) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 1000) << "program " << int(c.program) << " on channel " << int(c.channel) + 1;
        // Cuts the note before the next case, so that each peak is measured without the previous
        // instrument still ringing.
        engine->allSoundsOff();
    }
}

TEST(Synthesiser, StaysClosedAndQuietWithoutWhatItNeeds) {
    testing::TempDir dir;
    testing::WriteBytes(dir / "broken.sf2", std::vector<std::uint8_t>(4096, 0x5A));
    const bool haveFont = HaveSoundFont();
    if (haveFont) {
        // A real soundfont cut off after its first 200 kB.
        std::vector<std::uint8_t> head(200000);
        std::ifstream in(FindSoundFont(SystemSoundFonts()), std::ios::binary);
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        testing::WriteBytes(dir / "cut.sf2", head);
    }
    // The opens column separates two kinds of failure: a font path that does not exist is refused
    // by open() itself, while a bad font or device shows only once the start has run.
    const struct {
        const char* what;
        const char* driver;
        const char* device;
        std::vector<std::string> fonts;
        bool opens;  // what open() reports before the start has run
        bool needsFont;
    } cases[] = {
        {"no soundfont", "dummy", nullptr, {(dir / "none.sf2").string()}, false, false},
        {"a file that is no soundfont", "dummy", nullptr, {(dir / "broken.sf2").string()}, true, false},
        {"a soundfont cut short", "dummy", nullptr, {(dir / "cut.sf2").string()}, true, true},
        {"no sound device (ALSA)", "alsa", "hw:99,0", SystemSoundFonts(), true, true},
        {"no sound server", "pulseaudio", nullptr, SystemSoundFonts(), true, true},
    };
    for (const auto& c : cases) {
        if (c.needsFont && !haveFont) continue;
        // Set before the SdlAudio below is built, and restored at the end of each round, so that
        // one case's driver does not leak into the next.
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        ScopedEnv device("AUDIODEV", c.device);
        ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/pulse");
        testing::StderrCapture err;
        {
            // The inner block destroys the output and the audio device before err.text() is read,
            // so anything printed during shutdown is caught as well.
            auto audio = std::make_shared<SdlAudio>();
            FluidSynthOut out(audio, c.fonts);
            EXPECT_EQ(out.open(), c.opens) << c.what;
            out.send(0x90, 60, 85);
            out.waitUntilStarted();
            EXPECT_FALSE(out.isOpen()) << c.what;
            out.send(0x90, 60, 85);
            out.close();
        }
        EXPECT_EQ(err.text(), "") << c.what;
    }
}

TEST(ExternalPort, AnUnreachablePortLeavesTheOutputClosedAndQuiet) {
    for (const char* port : {"no-such-client:0", "250:7", ""}) {
        testing::StderrCapture err;
        AlsaSeqOut out(port);
        EXPECT_FALSE(out.open()) << port;
        EXPECT_FALSE(out.isOpen());
        out.send(0x90, 60, 85);
        out.close();
        EXPECT_EQ(err.text(), "") << port;
    }
}

TEST(SoundConfig, TheExternalPortComesFromTheCommandLineOrTheEnvironment) {
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        const char* env;
        const char* port;
    } cases[] = {
        {{"tonalis"}, nullptr, ""},
        {{"tonalis"}, "", ""},
        {{"tonalis"}, "128:0", "128:0"},
        {{"tonalis", "--midi-port", "20:0"}, nullptr, "20:0"},
        {{"tonalis", "--midi-port=FLUID Synth:0"}, "128:0", "FLUID Synth:0"},  // the option wins
        {{"tonalis", "-style", "fusion", "--midi-port"}, nullptr, ""},         // no value: ignored
        {{"tonalis", "--midi-ports=1"}, nullptr, ""},
    };
    for (const auto& c : cases) {
        const SoundConfig config = SoundConfigFromArguments(c.args, c.env);
        // A rejected option leaves the rest of the configuration usable: the font and data lists
        // stay filled in all the cases.
        EXPECT_EQ(config.midiPort, c.port);
        EXPECT_FALSE(config.soundFonts.empty());
        EXPECT_FALSE(config.dataDirs.empty());
    }
}

TEST(SoundConfig, DataDirectoriesAreBesideTheInstalledProgramThenInTheBuildTree) {
    const auto dirs = ProgramDataDirs();
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    ASSERT_FALSE(dirs.empty());
    // Going up twice drops the program's name and its folder: /opt/x/bin/test gives
    // /opt/x/share/tonalis.
    EXPECT_EQ(dirs.front(), (exe.parent_path().parent_path() / "share" / "tonalis").lexically_normal().string());
    EXPECT_EQ(dirs.back(), std::filesystem::path(TONALIS_TEST_DATA_DIR).lexically_normal().string());
}

TEST(SoundConfig, TheFanfaresFolderIsTheFirstDataDirectoryHoldingOne) {
    const std::string dir = FanfareDirectory();
#ifdef TONALIS_PITCH_RECORDINGS
    // Built here from the soundfont, six of them.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(std::filesystem::path(dir).filename(), "fanfares");
    int waves = 0;
    // The comparison adds 1 for a .wav entry and 0 for another, so stray files do not disturb the
    // count.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) waves += entry.path().extension() == ".wav";
    EXPECT_EQ(waves, 6);
#endif
    if (dir.empty()) return;
    const auto dirs = ProgramDataDirs();
    const auto parent = std::filesystem::path(dir).parent_path().string();
    EXPECT_NE(std::find(dirs.begin(), dirs.end(), parent), dirs.end());
}

TEST(SoundConfig, ABareNameIsLookedForInTheWorkingDirectoryFirst) {
    testing::TempDir cwd, data1, data2;
    testing::WriteBytes(data1 / "B.WAV", {1});
    testing::WriteBytes(data2 / "B.WAV", {1});
    testing::WriteBytes(data2 / "C.WAV", {1});
    testing::WriteBytes(cwd / "A.WAV", {1});
    testing::WriteBytes(data1 / "A.WAV", {1});
    testing::ScopedWorkingDir here(cwd.path());
    const std::vector<std::string> dirs{data1.path().string(), data2.path().string()};
    // A.WAV is in the working directory and in data1. The hit in the working directory comes back
    // as the bare name, not as a full path.
    EXPECT_EQ(FindSoundFile("A.WAV", dirs), "A.WAV");
    EXPECT_EQ(FindSoundFile("B.WAV", dirs), (data1 / "B.WAV").string());
    EXPECT_EQ(FindSoundFile("C.WAV", dirs), (data2 / "C.WAV").string());
    // A name found nowhere is returned unchanged, so the later open fails on the name the user
    // gave and can report it.
    EXPECT_EQ(FindSoundFile("D.WAV", dirs), "D.WAV");
    // Both data directories hold B.WAV but neither holds sub/B.WAV: the folder part is not
    // stripped to force a match.
    EXPECT_EQ(FindSoundFile("sub/B.WAV", dirs), "sub/B.WAV");
    EXPECT_EQ(FindSoundFile("", dirs), "");
}

}  // namespace
}  // namespace tonalis
