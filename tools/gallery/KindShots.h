#pragma once

// A drill dialog of any kind from the table of kinds, driven by its own
// hooks, and the states every drill shows in the gallery.

#include <cstdint>
#include <functional>
#include <memory>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "settings/Settings.h"

namespace tonalis {

struct KindScene : testing::FakePorts {
    // prepare, if given, sees the hooks before the dialog is made.
    KindScene(DrillKind k, const std::function<void(Settings&)>& configure,
              const std::function<void(DrillKindHooks&)>& prepare = {});
    DrillEngine& engine() { return dialog->engine(); }
    bool pointing() const { return hooks->pointingControl() != 0; }
    // A right or wrong answer by button, or by a press on a place of the
    // pointing picture.
    void answer(bool right);
    // A wrong answer with the item's letter in another octave, if a place
    // has one.
    bool answerWrongOctave();
    bool answerAt(const std::function<bool(const PointingTarget&)>& fits);

    std::unique_ptr<DrillKindHooks> hooks;
    std::unique_ptr<DrillDialog> dialog;
};

// Idle; the first item of a run seeded with itemSeed; after a right, a
// wrong and (pointing kinds) a wrong-octave answer; in the error pause; in
// test mode. Saved as KIND-idle, KIND-item and so on.
void ShootKindStates(Gallery& g, DrillKind k, std::uint32_t itemSeed);

}  // namespace tonalis
