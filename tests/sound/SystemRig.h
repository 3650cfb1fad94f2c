#pragma once

// The system sound backend over a MIDI port that records its bytes, with a
// clef drill's run cycle in virtual time on top.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "drill/DrillEngine.h"
#include "drills/clef/ClefDrill.h"
#include "settings/Settings.h"
#include "sound/SystemSound.h"

namespace tonalis::testing {

inline std::string Hex(int status, int d1, int d2) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x %02x %02x", status, d1, d2);
    return buf;
}

// The system backend over a port that records the bytes it is sent, driven
// by the real run cycle in virtual time.
struct SystemRig {
    explicit SystemRig(const std::function<void(Settings&)>& configure, bool portAvailable = true,
                       std::shared_ptr<SdlAudio> audio = std::make_shared<SdlAudio>())
        : backend(std::make_unique<RecordingMidiOut>(bytes, portAvailable), std::move(audio), prompts, {}) {
        configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
    }

    // What the shell runs at start-up, after the main window is shown.
    void startUp() {
        sound.openMidiOut();
        sound.startupProgramChange();
        backend.loadBonkClips();
    }
    int expectedSlot() const { return engine->expectedAnswer() - 'A'; }
    void answerRight() { engine->submit(Answer::Slot(expectedSlot())); }
    void answerWrong() { engine->submit(Answer::Slot((expectedSlot() + 1) % 7)); }
    std::string noteOn(std::size_t presented) const {
        const auto& items = engine->items();
        return Hex(0x90, NoteNumber(static_cast<NaturalIndex>(items[items.size() - 1 - presented])),
                   s.MidiVelocity & 0xFF);
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::vector<std::string> bytes;
    Settings s;
    DrillShared shared;
    FakeTime time;
    ScriptedPrompts prompts;
    RecordingRecorder recorder;
    CountingOptions options;
    RecordingSurface surface;
    SystemSoundBackend backend;
    SoundOps sound{backend, s};
    DrillContext ctx{s, shared, time, sound, prompts, recorder, options};
    ClefDrill kind{TrebleClefTraits()};
    std::unique_ptr<DrillEngine> engine;
};

}  // namespace tonalis::testing
