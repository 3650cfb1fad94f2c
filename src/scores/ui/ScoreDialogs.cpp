/*
 * Runs each score dialog modally from the stack, so it is gone when the call returns.
 */
#include "scores/ui/ScoreDialogs.h"

#include "scores/ui/ScoreDialogWidgets.h"

namespace tonalis {

NameEntry RunNameEntryDialog(const std::string& initial, Messages& prompts, QWidget* owner) {
    NameEntryDialog dialog(initial, prompts, owner);
    dialog.exec();
    // Read after exec(), whose result decides between the typed and the initial name.
    return dialog.entry();
}

void RunScoreStatisticsDialog(const FieldTexts& dialog, QWidget* owner) {
    ScoreStatisticsDialog box(dialog, owner);
    box.exec();
}

void RunTopTenSheet(const std::vector<FieldTexts>& pages, QWidget* owner) {
    TopTenSheet sheet(pages, owner);
    sheet.exec();
}

}  // namespace tonalis
