// The program's way to its sound: a backend that makes the real one on first
// use, from the sound module. Linked, like the program, without the sound
// libraries.

#include <gtest/gtest.h>

#include <fstream>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "sound/DeferredSound.h"
#include "sound/SoundModule.h"
#include "sound/WaveFile.h"

namespace tonalis {
namespace {

using testing::RecordingSound;
using testing::ScriptedPrompts;

// The factory counts its calls and keeps a plain pointer to the recorder it makes. The backend
// owns the recorder, so the pointer is good only while the backend lives.
TEST(DeferredSound, MakesTheBackendOnTheFirstCallOnlyAndForwardsEveryCall) {
    int made = 0;
    RecordingSound* recorder = nullptr;
    DeferredSoundBackend backend([&]() -> std::unique_ptr<SoundBackend> {
        ++made;
        auto r = std::make_unique<RecordingSound>();
        recorder = r.get();
        return r;
    });
    EXPECT_FALSE(backend.made());
    EXPECT_EQ(made, 0) << "nothing is loaded before the first sound";
    backend.loadBonkClips();
    ASSERT_EQ(made, 1);
    backend.openMidiOut();
    backend.sendMidiShort(0xC9, 0, 0);
    backend.playFanfare("/f.wav");
    backend.closeMidiOut();
    EXPECT_EQ(made, 1);
    ASSERT_NE(recorder, nullptr);
    // Shows that calls reached the recorder; which calls and in what order is not compared.
    EXPECT_FALSE(recorder->log.empty());
}

TEST(DeferredSound, WithoutAModuleTheProgramIsSilentAndGoesOn) {
    // A factory that returns null stands for a module that could not be loaded. Each call after
    // that has to do nothing, or report failure, without a crash.
    DeferredSoundBackend backend([] { return std::unique_ptr<SoundBackend>(); });
    EXPECT_FALSE(backend.openMidiOut());
    backend.loadBonkClips();
    backend.sendMidiShort(0x90, 60, 100);
    backend.playBonkClip(Bonk::High);
    backend.playFanfare("/no/such.wav");
    auto player = backend.newWavePlayer();
    // Even with no backend there is a player object, one that never opens, so callers need no
    // check for null.
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->open("PIANO.WAV"));
    player->play(0, 375);
    EXPECT_FALSE(player->isOpen());
}

TEST(DeferredSound, TheMidiInputIsMadeOnItsFirstUseOrIsNone) {
    int made = 0;
    DeferredMidiInput input([&] {
        ++made;
        return std::unique_ptr<MidiInput>();
    });
    EXPECT_EQ(made, 0);
    input.setListener([](const MidiMessage&) {});
    input.choose({true, "/no/such/pipe"});
    EXPECT_TRUE(input.sources().empty());
    // Three calls and one attempt: the null result is remembered, and the factory is not asked
    // again each time.
    EXPECT_EQ(made, 1);
}

TEST(SoundModule, AMissingOrDamagedModuleLoadsNothing) {
    testing::TempDir dir;
    const auto bad = dir / "tonalis-sound.so";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the module is loaded.
    std::ofstream(bad) << "not an ELF file";
    ScriptedPrompts prompts;
    testing::StderrCapture err;
    // One path does not exist and the other is no library. Both are tried and null comes back,
    // with the reason on the error stream and nothing in the prompts.
    EXPECT_EQ(LoadSoundModule({"/no/such/tonalis-sound.so", bad.string()}, DefaultSoundConfig(), prompts), nullptr);
    EXPECT_NE(err.text().find("the sound module could not be loaded"), std::string::npos) << err.text();
    EXPECT_TRUE(prompts.messages.empty()) << "a developer's matter, not the student's";
}

// The module built here makes a working backend: MIDI to the synthesiser on
// SDL's dummy device, and the recordings through its wave players.
TEST(SoundModule, TheBuiltModuleMakesTheProgramsBackend) {
    const auto candidates = SoundModuleCandidates();
    ASSERT_FALSE(candidates.empty());
    // The last candidate is checked by file name only, since its directory depends on the build.
    EXPECT_EQ(std::filesystem::path(candidates.back()).filename(), kSoundModuleName);
    ScriptedPrompts prompts;
    auto backend = LoadSoundModule(candidates, DefaultSoundConfig(), prompts);
    ASSERT_NE(backend, nullptr);
    backend->loadBonkClips();
    // The result is not checked: what matters here is that the calls go through the loaded module
    // and come back.
    backend->openMidiOut();
    backend->sendMidiShort(0xC9, 0, 0);
    auto player = backend->newWavePlayer();
    ASSERT_NE(player, nullptr);
#ifdef TONALIS_PITCH_RECORDINGS
    // On failure the first prompt is printed, which may say why the file did not open.
    EXPECT_TRUE(player->open("PIANO.WAV")) << (prompts.messages.empty() ? "" : prompts.messages.front());
    player->close();
#endif
    backend->closeMidiOut();

    // The same candidates serve the input and the capture below, each through its own loader.
    auto input = LoadMidiInputModule(candidates, DefaultSoundConfig());
    ASSERT_NE(input, nullptr);
    input->choose({false, ""});

    // No capture device here: it opens nothing, and says why.
    auto capture = LoadCaptureModule(candidates);
    ASSERT_NE(capture, nullptr);
    // The list depends on the machine, so it is asked for but not compared.
    capture->deviceNames();
}

}  // namespace
}  // namespace tonalis
