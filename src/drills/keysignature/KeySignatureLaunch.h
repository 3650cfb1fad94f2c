#pragma once

// The Key Signature drill's saved choices around its dialog.

#include <functional>

#include "drills/KindTable.h"
#include "drills/keysignature/KeySignatureDrill.h"

namespace tonalis {

struct Settings;
class ProfileStore;
class ProfileSaveWarning;

// Runs the dialog on copies of the clef and scale-mode choices, takes them
// back, and saves the profile only when one of them changed; a save that
// fails goes to `warning`.
using KeySignatureRunner = std::function<void(KeySignatureChoices& choices)>;
void LaunchKeySignature(Settings& settings, ProfileStore& store, ProfileSaveWarning& warning,
                        const KeySignatureRunner& run);

// The kind row's launch with choices: the same around the drill's own hooks.
void LaunchWithKeySignatureChoices(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run);

}  // namespace tonalis
