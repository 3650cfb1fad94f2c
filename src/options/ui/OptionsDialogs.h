#pragma once

// The options dialogs on Qt widgets: the password dialog (254) and the
// tabbed options sheet.

#include <optional>
#include <string>

class QWidget;

namespace tonalis {

class OptionsSheet;

std::optional<std::string> RunPasswordDialog(QWidget* owner);
bool RunOptionsSheetDialog(OptionsSheet& sheet, QWidget* owner);

}  // namespace tonalis
