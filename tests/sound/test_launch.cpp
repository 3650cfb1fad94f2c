/*
 * Runs a whole Treble Clef drill through the real dialog and checks what leaves the program: the
 * MIDI messages in one test, the mixed wave samples in the other. Each test builds the services
 * around recording fakes, repeats the start-up calls, then launches the drill. The launch blocks
 * in the dialog's own event loop, so the clicks are queued on a timer beforehand and run inside
 * it. The checks follow once the dialog has closed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "app/Application.h"
#include "app/Fonts.h"
#include "drill/ui/DrillDialog.h"
#include "sound/SoundConfig.h"
#include "sound/SystemSound.h"
#include "sound/WaveFile.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {
namespace {

using Strings = std::vector<std::string>;

// The text form of a note-on for MIDI channel 1 with velocity 0x55: note 60 gives "90 3c 55".
std::string NoteOn(int note) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "90 %02x 55", note);
    return buf;
}

void Click(DrillDialog* d, int id) { static_cast<QPushButton*>(d->control(id))->click(); }

// Start-up, a Treble Clef launch with one answered item inside, and Exit,
// as the bytes that reach the MIDI port.
TEST(LaunchBracket, AClefDrillIsBracketedByItsInstrumentSetUp) {
    // SDL reads this variable when its audio starts, so it is set before any audio object exists.
    // The dummy driver needs no sound hardware.
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Declared before app so that it outlives the MIDI recorder that writes into it.
    Strings bytes;
    auto prompts = std::make_unique<testing::ScriptedPrompts>();
    auto backend =
        std::make_unique<SystemSoundBackend>(std::make_unique<testing::RecordingMidiOut>(bytes),
                                             std::make_shared<SdlAudio>(), *prompts, std::vector<std::string>{});
    // Moving prompts hands over the pointer, not the object, so the reference the backend already
    // holds stays good.
    AppServices app(AppParts{std::move(backend), std::move(prompts), std::make_unique<testing::MemoryProfileStore>(),
                             nullptr, nullptr});
    app.settings.PlaySounds = 1;
    app.settings.SoundType = 1;
    ApplyStartupSettings(app.settings);

    app.sound.openMidiOut();
    app.sound.startupProgramChange();
    app.backend->loadBonkClips();

    Strings notes;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Click(d, kStartButton);
        const auto& items = d->engine().items();
        // Items are taken from the back of the list: the last is asked first, the one before it
        // next. Both are noted before the answer moves the drill on.
        notes = {NoteOn(NoteNumber(static_cast<NaturalIndex>(items.back()))),
                 NoteOn(NoteNumber(static_cast<NaturalIndex>(items[items.size() - 2])))};
        // The expected answer is a letter and the buttons count from A, so 'C' gives button 2.
        d->answerButton(d->engine().expectedAnswer() - 'A')->click();
        Click(d, kStopButton);
        Click(d, kDoneButton);
    });
    LaunchDrill(*FindDrillLaunch(kCmdTrebleClef), app, nullptr);
    // Also shows that the timer's steps ran, before notes is indexed below.
    ASSERT_EQ(notes.size(), 2u);
    // The whole list is compared, so an extra, missing or reordered message fails. In MIDI terms
    // b0 7b is all notes off and c0 a program change, both on channel 1; c9 is a program change on
    // channel 10.
    EXPECT_EQ(bytes, (Strings{
                         "c9 00 00",                                      // start-up
                         "b0 7b 00", "c0 00 00", "c0 00 00",              // the launch
                         notes[0],                                        // Start: the first item
                         "b0 7b 00", "c0 00 00", "b0 7b 00", "c0 00 00",  // the answer and its judging
                         notes[1],                                        // the next item
                         "b0 7b 00", "c0 00 00",                          // Stop
                         "b0 7b 00", "c0 00 00",                          // Done
                         "b0 7b 00", "c0 00 00",                          // back in the launcher
                     }));
    // Leaves only what closing sends; the list below is the total for both calls.
    bytes.clear();
    app.sound.closeMidiOut();
    app.sound.closeMidiOut();
    EXPECT_EQ(bytes, (Strings{"b0 7b 00", "c0 18 00", "b0 7b 00", "c0 00 00"}));
}

#ifdef TONALIS_PITCH_RECORDINGS
// Wave sound in a real dialog, started from a working directory without the
// recording: it comes from the program's data directory.
TEST(LaunchBracket, AWaveDrillPlaysEachItemFromThePianoRecording) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    testing::TempDir elsewhere;
    testing::ScopedWorkingDir here(elsewhere.path());
    WaveData piano;
    ASSERT_EQ(ReadWaveFile(std::string(TONALIS_TEST_DATA_DIR) + "/PIANO.WAV", WaveLimits{}, piano), WaveError::None);

    Strings bytes;
    auto prompts = std::make_unique<testing::ScriptedPrompts>();
    // Kept because prompts is moved into app, which still owns the object when its messages are
    // checked.
    testing::ScriptedPrompts& shown = *prompts;
    auto audio = std::make_shared<SdlAudio>();
    testing::MixerLog mixer;
    // Attached before the backend gets the audio, so the log misses nothing from start-up on.
    mixer.attach(*audio);
    auto backend = std::make_unique<SystemSoundBackend>(std::make_unique<testing::RecordingMidiOut>(bytes), audio,
                                                        shown, ProgramDataDirs());
    AppServices app(AppParts{std::move(backend), std::move(prompts), std::make_unique<testing::MemoryProfileStore>(),
                             nullptr, nullptr});
    app.settings.PlaySounds = 1;
    app.settings.SoundType = 0;
    ApplyStartupSettings(app.settings);
    app.sound.openMidiOut();
    app.sound.startupProgramChange();
    app.backend->loadBonkClips();

    std::vector<ItemCode> heard;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Click(d, kStartButton);
        const auto& items = d->engine().items();
        heard = {items.back(), items[items.size() - 2]};
        d->answerButton(d->engine().expectedAnswer() - 'A')->click();
        Click(d, kStopButton);
        Click(d, kDoneButton);
    });
    LaunchDrill(*FindDrillLaunch(kCmdTrebleClef), app, nullptr);

    // A missing recording would be expected to show up here as a message to the user.
    EXPECT_TRUE(shown.messages.empty());
    std::vector<testing::MixerLog::Entry> pitches;
    // Pitches play on channels above the fanfare's; sounds on the lower ones are left out of the
    // comparison.
    for (const auto& e : mixer.entries)
        if (e.channel > SdlAudio::kFanfareChannel) pitches.push_back(e);
    ASSERT_EQ(pitches.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const FrameRange r = FramesOfMs(piano.rate, piano.frames(), PianoSlotStart(static_cast<NaturalIndex>(heard[i])),
                                        PianoSlotStart(static_cast<NaturalIndex>(heard[i])) + kPianoSlotLength);
        // A frame is two 16-bit samples, four bytes: 1000 frames make 2000 samples and 4000 bytes,
        // and the copy starts at byte first * 4. The match is exact, so the excerpt must reach the
        // mixer neither resampled nor scaled.
        std::vector<std::int16_t> slot(static_cast<std::size_t>(r.count) * 2);
        std::memcpy(slot.data(), piano.samples.data() + r.first * 4, slot.size() * 2);
        EXPECT_EQ(pitches[i].samples, slot) << "item " << i;
    }
}
#endif

}  // namespace
}  // namespace tonalis
