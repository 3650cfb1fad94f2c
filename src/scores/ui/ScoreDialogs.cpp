#include "scores/ui/ScoreDialogs.h"

namespace tonalis {

NameEntry RunNameEntryDialog(const std::string& initial, Prompts&, QWidget*) { return {false, initial}; }
void RunScoreStatisticsDialog(const FieldTexts&, QWidget*) {}
void RunTopTenSheet(const std::vector<FieldTexts>&, QWidget*) {}

}  // namespace tonalis
