/*
 * Follows sound from the calls a drill makes down to the buffers handed to the mixer, or to the
 * bytes a device would receive. Most tests use SDL's dummy driver with a log of buffers, and
 * recordings whose slots each hold one constant value, so a buffer's contents tell which slot or
 * file it came from. Wave players, fanfares and bonks have channels of their own, and the log is
 * filtered by channel. Players report a file they cannot open; fanfares stay silent instead. The
 * final tests run SDL's disk driver in real time and read back the mixed output.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "SystemRig.h"
#include "WaitFor.h"
#include "drill/Result.h"
#include "sound/BonkClips.h"
#include "sound/SoundConfig.h"
#include "sound/SystemSound.h"
#include "sound/WaveFile.h"
#include "sound/fluid/FluidSynthOut.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {
namespace {

using testing::MixerLog;
using testing::ScopedEnv;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteSlotWave;
using Samples = std::vector<std::int16_t>;

// Gives each slot its own nonzero level, 100 for slot 0 up to 1000 for slot 9, so a wrong slot and
// plain silence are both noticed.
std::int16_t SlotValue(int k) { return static_cast<std::int16_t>(100 * (k + 1)); }

// Also true for an empty buffer, so callers check the size or the number of buffers as well.
bool AllEqual(const Samples& s, std::int16_t v) {
    return std::all_of(s.begin(), s.end(), [v](std::int16_t x) { return x == v; });
}

// The real backend on SDL's dummy driver, with every buffer handed to the
// mixer recorded.
struct WaveRig {
    WaveRig() {
        EXPECT_TRUE(dev.audio->ready());
        mixer.attach(*dev.audio);
        // Runs after the members are built, so the backend is given the path of a folder that does
        // not exist yet. It only has to be there when a file is looked up.
        std::filesystem::create_directories(dataDir);
    }
    // Wave players get channels above the fanfare's. This returns the channel of the first player
    // buffer in the log, even after later ones, or -1 when no player has played.
    int playerChannel() const {
        for (const auto& e : mixer.entries)
            if (e.channel > SdlAudio::kFanfareChannel) return e.channel;
        return -1;
    }
    // Returns copies of the players' buffers in the order they were sent; bonks and fanfares are
    // left out.
    std::vector<Samples> played() const {
        std::vector<Samples> out;
        for (const auto& e : mixer.entries)
            if (e.channel > SdlAudio::kFanfareChannel) out.push_back(e.samples);
        return out;
    }

    // Members are built in this order and destroyed in reverse. The backend comes last because it
    // uses the device, the prompts, the log and the data path declared before it, and so it also
    // goes first.
    testing::DummyAudio dev;
    testing::ScriptedPrompts prompts;
    MixerLog mixer;
    TempDir dir;
    std::filesystem::path dataDir = dir / "data";
    std::vector<std::string> midiLog;
    SystemSoundBackend backend{
        std::make_unique<testing::RecordingMidiOut>(midiLog), dev.audio, prompts, {dataDir.string()}};
};

TEST(WavePlayer, PlaysTheSamplesOfTheSlotAskedFor) {
    WaveRig rig;
    const auto file = (rig.dir / "slots.wav").string();
    WriteSlotWave(file, 44100, 10, 400, SlotValue);  // the device's own format
    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open(file));
    // Slots start 400 ms apart and 375 ms of each is played. A range that ran 25 ms too long would
    // take in the next slot's value.
    for (int k : {0, 3, 9}) {
        player->play(400 * k, 400 * k + 375);
        const auto played = rig.played();
        ASSERT_FALSE(played.empty());
        const Samples& s = played.back();
        EXPECT_EQ(s.size(), 16537u * 2) << k;
        EXPECT_TRUE(AllEqual(s, SlotValue(k))) << k;
    }
    EXPECT_TRUE(rig.dev.audio->playing(rig.playerChannel()));  // returns at once, still playing
    player->stop();
    // Reads the channel from the log, which keeps its entries after the sound has stopped.
    EXPECT_FALSE(rig.dev.audio->playing(rig.playerChannel()));
    EXPECT_TRUE(rig.prompts.messages.empty());
}

TEST(WavePlayer, AFileInAnotherFormatIsConvertedSlotForSlot) {
    WaveRig rig;
    const auto file = (rig.dir / "slots22.wav").string();
    WriteSlotWave(file, 22050, 10, 400, SlotValue);
    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open(file));
    // 1200 ms is the start of slot 3, whose value is 400. The range covers 8268 frames at 22050
    // Hz, about 16536 once converted to the device's rate; the tolerance allows for the
    // resampler's rounding.
    player->play(1200, 1575);
    const auto played = rig.played();
    ASSERT_EQ(played.size(), 1u);
    const Samples& s = played.back();
    const std::size_t frames = s.size() / 2;
    EXPECT_NEAR(static_cast<double>(frames), 16537.0, 4.0);
    // A constant stays constant through the resampler, edges apart.
    const Samples middle(s.begin() + static_cast<std::ptrdiff_t>(s.size() / 10),
                         s.end() - static_cast<std::ptrdiff_t>(s.size() / 10));
    EXPECT_TRUE(std::all_of(middle.begin(), middle.end(), [](std::int16_t x) { return std::abs(x - 400) <= 2; }));
}

#ifdef TONALIS_PITCH_RECORDINGS
TEST(WavePlayer, MiddleCOfTheBuiltPianoRecordingIsItsFifteenthSlot) {
    WaveRig rig;
    const auto file = std::string(TONALIS_TEST_DATA_DIR) + "/PIANO.WAV";
    WaveData wave;
    ASSERT_EQ(ReadWaveFile(file, WaveLimits{}, wave), WaveError::None);
    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open(file));
    player->play(5600, 5975);
    ASSERT_EQ(rig.played().size(), 1u);
    // A byte offset: 5600 ms is frame 246960, and a stereo 16-bit frame takes 4 bytes. Multiplying
    // before dividing keeps the result exact, and the product still fits in an int.
    const auto first = static_cast<std::size_t>(5600 * 44100 / 1000 * 4);
    Samples expected(16537 * 2);
    // The recording already has the device's format, so the buffer must match the file bit for
    // bit, with no conversion in between.
    std::memcpy(expected.data(), wave.samples.data() + first, expected.size() * 2);
    EXPECT_EQ(rig.played().back(), expected);
}
#endif

TEST(WavePlayer, ASecondOpenClosesTheFirstFile) {
    WaveRig rig;
    const auto a = (rig.dir / "a.wav").string(), b = (rig.dir / "b.wav").string();
    WriteSlotWave(a, 44100, 2, 400, [](int) { return std::int16_t{11}; });
    WriteSlotWave(b, 44100, 2, 400, [](int) { return std::int16_t{22}; });
    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open(a));
    player->play(0, 375);
    // Taken while only the first file has been played, so the check after the second open looks at
    // the channel that file was using.
    const int channel = rig.playerChannel();
    EXPECT_TRUE(rig.dev.audio->playing(channel));
    ASSERT_TRUE(player->open(b));
    EXPECT_FALSE(rig.dev.audio->playing(channel));  // the first file's sound is cut
    EXPECT_TRUE(player->isOpen());
    player->play(0, 375);
    ASSERT_EQ(rig.played().size(), 2u);
    EXPECT_TRUE(AllEqual(rig.played()[0], 11));
    EXPECT_TRUE(AllEqual(rig.played()[1], 22));
}

TEST(WavePlayer, AFileThatCannotBeOpenedIsReportedOncePerOpen) {
    WaveRig rig;
    const auto& d = rig.dir;
    WriteBytes(d / "text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    // Ends two bytes into the size field of the format chunk, so the header is recognised but
    // cannot be read to its end.
    WriteBytes(d / "cut.wav", {'R', 'I', 'F', 'F', 0x24, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0});
    WriteBytes(d / "slow.wav", EncodeWave(500, 2, Samples(64)));  // below the rates a device plays
    WriteBytes(d / "huge.wav", EncodeWave(22050, 2, {}));
    ASSERT_EQ(::truncate((d / "huge.wav").c_str(), 1ll << 33), 0);  // sparse: no disk, no memory
    std::filesystem::create_directories(d / "folder.wav");

    // Messages name the file as the caller gave it. NOPE.WAV is reported by its bare name, not by
    // one of the folders searched for it.
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"NOPE.WAV", "Cannot find the sound file \"NOPE.WAV\"."},
        {(d / "folder.wav").string(), "\"" + (d / "folder.wav").string() + "\" is not a sound file."},
        {(d / "text.wav").string(), "The file \"" + (d / "text.wav").string() + "\" is not a wave sound file."},
        {(d / "cut.wav").string(), "The file \"" + (d / "cut.wav").string() + "\" is not a wave sound file."},
        {(d / "slow.wav").string(),
         "The sound file \"" + (d / "slow.wav").string() + "\" is in a wave format that cannot be played."},
        {(d / "huge.wav").string(), "The sound file \"" + (d / "huge.wav").string() + "\" is too large to play."},
    };
    for (const auto& c : cases) {
        rig.prompts.messages.clear();
        auto player = rig.backend.newWavePlayer();
        EXPECT_FALSE(player->open(c.name)) << c.name;
        EXPECT_FALSE(player->isOpen());
        // Play, stop and close on a player without a file must do nothing and say nothing; a
        // message from one of them would break the count below.
        player->play(0, 375);
        player->stop();
        player->close();
        EXPECT_FALSE(player->open(c.name));
        // Two failed opens give exactly two messages: the report belongs to the open call, and the
        // player does not remember having complained.
        EXPECT_EQ(rig.prompts.messages, (std::vector<std::string>{c.message, c.message})) << c.name;
    }
    EXPECT_TRUE(rig.played().empty());
}

TEST(WavePlayer, AShortOrTruncatedFilePlaysWhatItHas) {
    WaveRig rig;
    const auto shortFile = (rig.dir / "short.wav").string();
    WriteSlotWave(shortFile, 44100, 1, 500, [](int) { return std::int16_t{7}; });
    // Declares a full slot of data but stops after 100 ms of it.
    auto cut = EncodeWave(44100, 2, Samples(4410 * 2, 9));
    // Bytes 40 to 43 of the header hold the size of the data, low byte first. The new value is
    // 0x0FFFFF, 1048575 bytes, while 17640 are really there.
    cut[40] = 0xFF;
    cut[41] = 0xFF;
    cut[42] = 0x0F;
    WriteBytes(rig.dir / "cut.wav", cut);

    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open(shortFile));
    // The file lasts 500 ms, so of the 375 ms asked for only the 100 ms from 400 on exist: 4410
    // frames.
    player->play(400, 775);
    ASSERT_EQ(rig.played().size(), 1u);
    EXPECT_EQ(rig.played().back().size(), 4410u * 2);
    player->play(800, 1175);  // wholly past the end: nothing to play, nothing to say
    EXPECT_EQ(rig.played().size(), 1u);

    ASSERT_TRUE(player->open((rig.dir / "cut.wav").string()));
    player->play(0, 375);
    ASSERT_EQ(rig.played().size(), 2u);
    EXPECT_EQ(rig.played().back().size(), 4410u * 2);
    EXPECT_TRUE(AllEqual(rig.played().back(), 9));
    EXPECT_TRUE(rig.prompts.messages.empty());
}

TEST(WavePlayer, FindsTheRecordingInTheDataDirectoryWhenTheWorkingDirectoryLacksIt) {
    WaveRig rig;
    TempDir cwd;
    testing::ScopedWorkingDir here(cwd.path());
    WriteSlotWave(rig.dataDir / "PIANO.WAV", 44100, 1, 400, [](int) { return std::int16_t{5}; });
    auto player = rig.backend.newWavePlayer();
    ASSERT_TRUE(player->open("PIANO.WAV"));
    player->play(0, 375);
    // Written after the first open, so the second open has to search again. A remembered path
    // would play the value 5 twice.
    WriteSlotWave(cwd / "PIANO.WAV", 44100, 1, 400, [](int) { return std::int16_t{6}; });
    ASSERT_TRUE(player->open("PIANO.WAV"));
    player->play(0, 375);
    ASSERT_EQ(rig.played().size(), 2u);
    EXPECT_TRUE(AllEqual(rig.played()[0], 5));
    EXPECT_TRUE(AllEqual(rig.played()[1], 6));  // the working directory comes first
}

TEST(Fanfare, EachBandPlaysItsOwnFileWithPlaySoundsOff) {
    TempDir dir;
    std::array<std::string, 6> files;
    for (std::size_t t = 0; t < files.size(); ++t) {
        files[t] = (dir / ("band" + std::to_string(t) + ".wav")).string();
        // The value carries the band's number, so one sample of the fanfare is enough to tell
        // which file was played.
        WriteSlotWave(files[t], 44100, 1, 50, [t](int) { return static_cast<std::int16_t>(1000 + t); });
    }
    // Each tier is reached from its lower side or close to it: 99 of 100 is not yet kTier100, 2 of
    // 3 is 66 percent and falls in kTier60, and 59 of 100 falls in kTier50 along with no right
    // answers at all.
    const struct {
        int items, correct;
        ScoreTier tier;
    } cases[] = {
        {20, 20, kTier100}, {100, 99, kTier90}, {10, 8, kTier80}, {10, 7, kTier70},
        {3, 2, kTier60},    {100, 59, kTier50}, {10, 0, kTier50},
    };
    for (const auto& c : cases) {
        testing::DummyAudio dev;
        testing::SystemRig rig(
            [&](Settings& s) {
                s.PlaySounds = 0;
                s.DrillItems = std::to_string(c.items);
                for (std::size_t t = 0; t < files.size(); ++t) s.Sound[t] = files[t];
            },
            true, dev.audio);
        MixerLog mixer;
        // Attached before the program starts up, so a sound made during start-up would also be
        // counted.
        mixer.attach(*dev.audio);
        rig.startUp();
        rig.engine->initDialog();
        rig.engine->start(1);
        // The first c.correct answers are right and the rest wrong. The last one ends the drill
        // and sets off the fanfare.
        for (int i = 0; i < c.items; ++i) i < c.correct ? rig.answerRight() : rig.answerWrong();
        const auto fanfares = mixer.on(SdlAudio::kFanfareChannel);
        ASSERT_EQ(fanfares.size(), 1u) << c.correct << "/" << c.items;
        EXPECT_TRUE(AllEqual(fanfares[0].samples, static_cast<std::int16_t>(1000 + c.tier)))
            << c.correct << "/" << c.items;
        // The 50 ms file gives 2205 stereo frames at 44100 Hz: the fanfare is played whole and
        // once.
        EXPECT_EQ(fanfares[0].samples.size(), 2205u * 2);
        EXPECT_EQ(mixer.entries.size(), 1u);  // no pitch, no bonk
    }
}

TEST(Fanfare, AFileInACompressedFormatPlays) {
    WaveRig rig;
    for (const int format : {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                             SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        rig.mixer.entries.clear();
        // The name has no extension, so the format must be recognised from the contents. The same
        // file is overwritten for each format.
        WriteBytes(rig.dir / "fanfare", testing::EncodedSound(format, 44100, 2, 22050));
        rig.backend.playFanfare((rig.dir / "fanfare").string());
        const auto played = rig.mixer.on(SdlAudio::kFanfareChannel);
        ASSERT_EQ(played.size(), 1u) << std::hex << format;
        // The bound is loose because lossy coders change the length; the peak below shows that the
        // tone was decoded and not just silence of the right size.
        EXPECT_GT(played[0].samples.size(), 1000u) << std::hex << format;
        EXPECT_GT(*std::max_element(played[0].samples.begin(), played[0].samples.end()), 4000) << std::hex << format;
    }
}

TEST(Fanfare, ANameThatIsNotAPlayableWaveFileIsSilent) {
    WaveRig rig;
    const auto& d = rig.dir;
    WriteBytes(d / "text.wav", {'h', 'e', 'l', 'l', 'o'});
    WriteBytes(d / "huge.wav", EncodeWave(22050, 2, {}));
    ASSERT_EQ(::truncate((d / "huge.wav").c_str(), 1ll << 33), 0);
    auto cut = EncodeWave(22050, 2, Samples(64));
    // Byte 30 lies inside the format chunk, so the file starts as a proper wave but its format is
    // incomplete.
    cut.resize(30);
    WriteBytes(d / "cut.wav", cut);
    std::filesystem::create_directories(d / "folder.wav");
    ASSERT_EQ(::mkfifo((d / "fifo.wav").c_str(), 0600), 0);
    // 80 s of eight-channel silence: a few hundred kilobytes that decode to
    // more than the decoded-size limit.
    WriteBytes(d / "bomb.flac", testing::EncodedSound(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 8, 80 * 48000, false));
    // The file is small on disk, while 80 seconds of 8 channels at 48000 Hz decode to 61,440,000
    // bytes. Only a check made during decoding can catch that.
    ASSERT_LT(std::filesystem::file_size(d / "bomb.flac"), 4u << 20);
    // Besides the bad files, the names themselves are awkward: a device, a pipe that would block a
    // plain open, 65536 characters in a row, and control characters. None of them may reach the
    // mixer or the prompts.
    for (const std::string& name :
         {std::string(), (d / "missing.wav").string(), (d / "text.wav").string(), (d / "huge.wav").string(),
          (d / "cut.wav").string(), (d / "folder.wav").string(), std::string("/dev/zero"), (d / "fifo.wav").string(),
          (d / "bomb.flac").string(), std::string(64 * 1024, 'x'), (d / "\x01\x1b[2J\r\n\x7f.wav").string()})
        rig.backend.playFanfare(name);
    EXPECT_TRUE(rig.mixer.entries.empty());
    EXPECT_TRUE(rig.prompts.messages.empty());
}

TEST(BonkClips, AreTwoShortClipsInTheirFormatTheHighOneHigher) {
    // At 4 bytes a frame these are 1393 and 1389 frames, about 63 ms each at 22050 Hz.
    const struct {
        Bonk which;
        std::size_t bytes;
    } cases[] = {{Bonk::High, 5572}, {Bonk::Low, 5556}};
    std::array<int, 2> crossings{};
    for (const auto& c : cases) {
        WaveData w;
        ASSERT_EQ(ParseWave(BonkClipWave(c.which), WaveLimits{}, w), WaveError::None);
        EXPECT_EQ(w.rate, 22050);
        EXPECT_EQ(w.channels, 2);
        EXPECT_EQ(w.format, SampleFormat::S16);
        EXPECT_EQ(w.samples.size(), c.bytes);
        Samples s(w.samples.size() / 2);
        std::memcpy(s.data(), w.samples.data(), w.samples.size());
        const auto peak = *std::max_element(s.begin(), s.end());
        EXPECT_GT(peak, 10000);
        EXPECT_LT(std::abs(s.back()), 200);  // ends in silence: no click
        int n = 0;
        // Counts sign changes on the left channel only, by comparing each sample with the one two
        // places back. Comparing neighbours would mix left with right.
        for (std::size_t i = 2; i < s.size(); i += 2) n += (s[i - 2] < 0) != (s[i] < 0);
        crossings[c.which == Bonk::High ? 0 : 1] = n;
    }
    // The clips are almost equally long, so the counts compare their pitch: the high one must
    // cross zero more than 1.25 times as often.
    EXPECT_GT(crossings[0], crossings[1] * 5 / 4);
}

TEST(BonkClips, ABonkPlaysToItsEndBeforeTheCallReturns) {
    WaveRig rig;
    rig.backend.playBonkClip(Bonk::High);  // not loaded yet: nothing
    EXPECT_TRUE(rig.mixer.entries.empty());
    rig.backend.loadBonkClips();
    rig.backend.playBonkClip(Bonk::High);
    // Already false when the call returns, because it waits for the clip to finish. The second
    // bonk can therefore use the same channel without cutting the first.
    EXPECT_FALSE(rig.dev.audio->playing(SdlAudio::kBonkChannel));
    rig.backend.playBonkClip(Bonk::Low);
    const auto bonks = rig.mixer.on(SdlAudio::kBonkChannel);
    ASSERT_EQ(bonks.size(), 2u);
    // The clips are stored at 22050 Hz and the device runs at 44100 Hz, hence twice the frames;
    // the resampler may add or lose a few.
    EXPECT_NEAR(static_cast<double>(bonks[0].samples.size() / 2), 1393 * 2, 4);  // 63 ms at the device's rate
    EXPECT_NEAR(static_cast<double>(bonks[1].samples.size() / 2), 1389 * 2, 4);
    EXPECT_NE(bonks[0].samples, bonks[1].samples);
}

TEST(NoSoundDevice, TheProgramRunsSilentlyAndTheLibrariesPrintNothing) {
    TempDir dir;
    const auto wave = (dir / "tune.wav").string();
    WriteSlotWave(wave, 44100, 2, 400, [](int) { return std::int16_t{3}; });
    for (const char* driver : {"alsa", "pulseaudio"}) {
        // The driver, the device and the server are all set before the backend is created, since
        // that is when the audio may start to look for them.
        ScopedEnv sdl("SDL_AUDIODRIVER", driver);
        ScopedEnv device("AUDIODEV", "hw:99,0");
        ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/pulse");
        testing::StderrCapture err;
        testing::ScriptedPrompts prompts;
        {
            // The block ends the backend and its output before stderr is read, so messages printed
            // on shutdown count too.
            auto backend = CreateSystemSoundBackend(DefaultSoundConfig(), prompts);
            Settings s;
            SoundOps sound(*backend, s);
            sound.openMidiOut();
            sound.startupProgramChange();
            backend->loadBonkClips();
            sound.resetMidiChannel(0);
            sound.playPitchMidi(60);
            backend->playBonkClip(Bonk::High);
            backend->playFanfare(wave);
            auto player = backend->newWavePlayer();
            EXPECT_TRUE(player->open(wave));  // the file is fine; only the device is missing
            player->play(0, 375);
            player->stop();
            player->close();
            sound.closeMidiOut();
            // Closing a second time must be harmless, even though the output never came up.
            sound.closeMidiOut();
        }
        EXPECT_EQ(err.text(), "") << driver;
        EXPECT_TRUE(prompts.messages.empty()) << driver;
    }
}

// The one test that lets a device consume sound in real time: SDL's disk
// driver writes the device's output to a file, synthesiser and clips mixed.
TEST(DiskDevice, TheSynthesiserAndTheBonkReachTheDevice) {
    if (FindSoundFont(SystemSoundFonts()).empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    TempDir dir;
    const auto out = dir / "device.raw";
    ScopedEnv sdl("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out.c_str());
    testing::ScriptedPrompts prompts;
    auto backend = CreateSystemSoundBackend(DefaultSoundConfig(), prompts);
    auto& system = dynamic_cast<SystemSoundBackend&>(*backend);
    Settings s;
    ApplyStartupSettings(s);
    SoundOps sound(*backend, s);
    ASSERT_TRUE(sound.openMidiOut());
    sound.startupProgramChange();
    backend->loadBonkClips();
    // A cast to a reference throws on a wrong type, so the test fails if the default configuration
    // picks some other output.
    auto& synth = dynamic_cast<FluidSynthOut&>(system.midi());
    // The synthesiser starts in the background. Without this wait the check below could run before
    // the soundfont is loaded.
    synth.waitUntilStarted();
    ASSERT_TRUE(synth.isOpen());

    backend->playBonkClip(Bonk::High);
    // The bonk call returns only after the clip has been played, so the file's size now marks the
    // point where the bonk is over and the note has not begun.
    const auto afterBonk = std::filesystem::file_size(out);
    sound.resetMidiChannel(0);
    sound.playPitchMidi(60);
    // Wait for a quarter of a second of the note to be written, at most 3 s.
    const auto want = afterBonk + 44100 / 4 * kAudioFrameBytes;
    for (int i = 0; i < 300 && std::filesystem::file_size(out) < want; ++i) ::usleep(10000);
    sound.closeMidiOut();
    // Shuts the device down before the file is read, so no more sound is being written while it is
    // examined. The references system and synth are invalid from here on.
    backend.reset();

    std::ifstream in(out, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(raw.size(), want);
    Samples all(raw.size() / 2);
    std::memcpy(all.data(), raw.data(), all.size() * 2);
    // Widens before taking the absolute value, since 32768 does not fit in 16 bits.
    const auto loudest = [](auto first, auto last) {
        int peak = 0;
        for (auto it = first; it != last; ++it) peak = std::max(peak, std::abs(static_cast<int>(*it)));
        return peak;
    };
    // Turns the byte count into an index of 16-bit samples, in order to search the bonk and the
    // note separately.
    const auto split = static_cast<std::ptrdiff_t>(afterBonk / 2);
    EXPECT_GT(loudest(all.begin(), all.begin() + split), 5000);  // the bonk
    EXPECT_GT(loudest(all.begin() + split, all.end()), 1000);    // the piano's middle C
    EXPECT_TRUE(prompts.messages.empty());
}

// Two channels near full scale, opposite in sign on the right: the mix clips
// at the rail instead of wrapping round, and cancels where they oppose.
TEST(DiskDevice, ChannelsMixAndClipAtFullScale) {
    TempDir dir;
    const auto out = dir / "device.raw";
    ScopedEnv sdl("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out.c_str());
    // Builds 2205 stereo frames, 50 ms at 44100 Hz, already in the device's byte layout, because
    // play() is given raw bytes here.
    const auto frames = [](std::int16_t left, std::int16_t right) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < 2205; ++i)
            for (const std::int16_t s : {left, right}) {
                const auto u = static_cast<std::uint16_t>(s);
                bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));  // AUDIO_S16SYS on a little-endian host
                bytes.push_back(static_cast<std::uint8_t>(u >> 8));
            }
        return bytes;
    };
    {
        // Lives in its own block so that the device is closed before its output file is read.
        SdlAudio audio;
        audio.startAsync();
        ASSERT_TRUE(audio.ready());
        std::string error;
        ASSERT_TRUE(audio.play(SdlAudio::kBonkChannel, frames(30000, 30000), error));
        ASSERT_TRUE(audio.play(SdlAudio::kFanfareChannel, frames(30000, -30000), error));
        // Both channels have to run out first; closing the device earlier would cut short the
        // stretch where they overlap.
        testing::WaitFor(
            [&] { return !audio.playing(SdlAudio::kBonkChannel) && !audio.playing(SdlAudio::kFanfareChannel); });
        EXPECT_FALSE(audio.playing(SdlAudio::kBonkChannel));
    }
    std::ifstream in(out, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples all(raw.size() / 2);
    std::memcpy(all.data(), raw.data(), all.size() * 2);
    // A device buffer may fall between the two plays, so single sums show too.
    int clipped = 0;
    // On the left 0 is silence, 30000 one channel alone, and 32767 both, whose sum of 60000 is
    // held at the top of the range. On the right the two cancel to 0, and a single channel shows
    // as 30000 or -30000.
    for (std::size_t i = 0; i + 1 < all.size(); i += 2) {
        EXPECT_TRUE(all[i] == 0 || all[i] == 30000 || all[i] == 32767) << all[i];
        EXPECT_TRUE(all[i + 1] == 0 || all[i + 1] == 30000 || all[i + 1] == -30000) << all[i + 1];
        clipped += all[i] == 32767;
    }
    // Asks for more than 1000 of the 2205 frames to overlap, which leaves room for the second
    // sound starting a device buffer later.
    EXPECT_GT(clipped, 1000);
}

}  // namespace
}  // namespace tonalis
