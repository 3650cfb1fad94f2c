#include "app/Application.h"

#include "drill/ui/DrillDialog.h"
#include "drills/clef/ClefDrill.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

AppServices::AppServices()
    : AppServices(std::make_unique<SilentSoundBackend>(), std::make_unique<QtPrompts>()) {}

AppServices::AppServices(std::unique_ptr<SoundBackend> b, std::unique_ptr<Prompts> p)
    : backend(std::move(b)),
      sound(*backend, settings),
      prompts(std::move(p)),
      context{settings, shared, clock, sound, *prompts, recorder, options} {}

bool DrillAvailable(DrillKind kind) { return ClefTraitsOf(kind) != nullptr; }

void LaunchDrill(DrillKind kind, int midiProgram, AppServices& app, QWidget* parent) {
    const ClefTraits* traits = ClefTraitsOf(kind);
    if (!traits) return;
    ClefDrill hooks(*traits);
    DrillDialog dialog(hooks, ClefDialogTemplate(kind), app.context, parent);
    app.sound.resetMidiChannel(midiProgram);
    app.sound.programChange(midiProgram);
    dialog.exec();
    app.sound.resetMidiChannel(midiProgram);
}

}  // namespace tonalis
