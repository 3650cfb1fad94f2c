/*
 * Runs each dialog modally as a local object and turns its outcome into a plain result: nullopt or
 * false unless the user accepted.
 */
#include "options/ui/OptionsDialogs.h"

#include "options/ui/OptionsSheetDialog.h"
#include "options/ui/PasswordDialog.h"

namespace tonalis {

std::optional<std::string> RunPasswordDialog(QWidget* owner) {
    PasswordDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.password();
}

bool RunOptionsSheetDialog(OptionsSheet& sheet, QWidget* owner) {
    OptionsSheetDialog dialog(sheet, owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tonalis
