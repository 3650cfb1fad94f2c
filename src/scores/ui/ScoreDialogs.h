#pragma once

// The score dialogs on Qt widgets: name entry (230), Individual Score
// Statistics (232) and the Top Ten Scores sheet of dialog 233 pages.

#include <string>
#include <vector>

#include "scores/ScorePrompts.h"

class QWidget;

namespace tonalis {

NameEntry RunNameEntryDialog(const std::string& initial, Messages& prompts, QWidget* owner);
void RunScoreStatisticsDialog(const FieldTexts& dialog, QWidget* owner);
void RunTopTenSheet(const std::vector<FieldTexts>& pages, QWidget* owner);

}  // namespace tonalis
