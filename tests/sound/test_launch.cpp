#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "app/Application.h"
#include "app/Fonts.h"
#include "drill/ui/DrillDialog.h"
#include "sound/SystemSound.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {
namespace {

using Strings = std::vector<std::string>;

std::string NoteOn(int note) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "90 %02x 55", note);
    return buf;
}

void Click(DrillDialog* d, int id) { static_cast<QPushButton*>(d->control(id))->click(); }

// Start-up, a Treble Clef launch with one answered item inside, and Exit,
// as the bytes that reach the MIDI port.
TEST(LaunchBracket, AClefDrillIsBracketedByItsInstrumentSetUp) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Strings bytes;
    auto prompts = std::make_unique<testing::ScriptedPrompts>();
    auto backend = std::make_unique<SystemSoundBackend>(std::make_unique<testing::RecordingMidiOut>(bytes),
                                                        std::make_shared<SdlAudio>(), *prompts,
                                                        std::vector<std::string>{});
    AppServices app(std::move(backend), std::move(prompts));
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
        notes = {NoteOn(NoteNumber(items.back())), NoteOn(NoteNumber(items[items.size() - 2]))};
        d->answerButton(d->engine().expectedAnswer() - 'A')->click();
        Click(d, kStopButton);
        Click(d, kDoneButton);
    });
    LaunchDrill(DrillKind::TrebleClef, 0, app, nullptr);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(bytes, (Strings{
                         "c9 00 00",                                          // start-up
                         "b0 7b 00", "c0 00 00", "c0 00 00",                  // the launch
                         notes[0],                                            // Start: the first item
                         "b0 7b 00", "c0 00 00", "b0 7b 00", "c0 00 00",      // the answer and its judging
                         notes[1],                                            // the next item
                         "b0 7b 00", "c0 00 00",                              // Stop
                         "b0 7b 00", "c0 00 00",                              // Done
                         "b0 7b 00", "c0 00 00",                              // back in the launcher
                     }));
    bytes.clear();
    app.sound.closeMidiOut();
    app.sound.closeMidiOut();
    EXPECT_EQ(bytes, (Strings{"b0 7b 00", "c0 18 00", "b0 7b 00", "c0 00 00"}));
}

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonalis::InstallFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
