#pragma once

// The layouts of the score dialogs, in dialog units: name entry (230),
// Individual Score Statistics (232) and one Top Ten Scores page (233).
// Read-only fields are centred static texts (ControlKind::Label).

#include "resources/DialogLayouts.h"

namespace tonalis {

inline constexpr int kScoreOkButton = 1;

DialogTemplate NameEntryDialogTemplate();
// The rows come from StatisticsRows(), top to bottom.
DialogTemplate StatisticsDialogTemplate();
// The caption is empty: each page takes its tab text when it is created.
DialogTemplate TopTenPageTemplate();

}  // namespace tonalis
