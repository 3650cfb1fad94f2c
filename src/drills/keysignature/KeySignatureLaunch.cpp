/*
 * Carries the clef and mode from the settings into the drill, runs the dialog, and writes the
 * choices back afterwards.
 */
#include "drills/keysignature/KeySignatureLaunch.h"

#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

void LaunchKeySignature(Settings& settings, ProfileStore& store, ProfileSaveWarning& warning,
                        const KeySignatureRunner& run) {
    const KeySignatureChoices read{settings.KeySignatureDrillClef, settings.KeySignatureDrillScaleMode};
    KeySignatureChoices back = read;
    run(back);
    settings.KeySignatureDrillClef = back.clef;
    settings.KeySignatureDrillScaleMode = back.mode;
    // Compares with the values as read; the drill returns an unusable value untouched until a
    // radio is picked.
    if (back != read) warning.report(SaveProfile(store, settings));
}

void LaunchWithKeySignatureChoices(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run) {
    // The cast is unchecked: hooks must really be a KeySignatureDrill.
    auto& drill = static_cast<KeySignatureDrill&>(hooks);
    LaunchKeySignature(store.settings, store.store, store.warning, [&](KeySignatureChoices& choices) {
        drill.setChoices(choices);
        run();
        choices = drill.choices();
    });
}

}  // namespace tonalis
