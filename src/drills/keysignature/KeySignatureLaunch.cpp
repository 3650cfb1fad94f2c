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
    if (back != read) warning.report(SaveProfile(store, settings));
}

}  // namespace tonalis
