#pragma once

// The program-wide objects and the launching of a drill.

#include <memory>

#include "app/QtPrompts.h"
#include "drill/DrillEngine.h"
#include "drill/ui/QtPorts.h"
#include "options/OptionsCommand.h"
#include "scores/TestRecorder.h"
#include "settings/Settings.h"
#include "sound/Sound.h"

class QWidget;

namespace tonalis {

struct AppServices {
    AppServices();
    explicit AppServices(std::unique_ptr<SoundBackend> backend, std::unique_ptr<Prompts> prompts);

    Settings settings;
    DrillShared shared;
    QtClock clock;
    std::unique_ptr<SoundBackend> backend;
    SoundOps sound;
    std::unique_ptr<Prompts> prompts;
    NullTestRecorder recorder;
    NoOptionsCommand options;
    DrillContext context;
};

// Whether the drill's dialog exists in this build.
bool DrillAvailable(DrillKind kind);

// Runs the drill's dialog modally, bracketed by the instrument's MIDI set-up.
void LaunchDrill(DrillKind kind, int midiProgram, AppServices& app, QWidget* parent);

}  // namespace tonalis
