#pragma once

// Every dialog the program builds from a layout: the drills' of every kind,
// the options pages and their password dialog, the score dialogs and the
// result dialog. The catalogue of texts to translate and the test that every
// translation fits its controls both walk it.

#include <vector>

#include "resources/DialogLayouts.h"

namespace tonalis {

std::vector<DialogTemplate> EveryDialogLayout();

}  // namespace tonalis
