#include "options/ui/OptionsDialogs.h"

namespace tonalis {

std::optional<std::string> RunPasswordDialog(QWidget*) { return std::nullopt; }
bool RunOptionsSheetDialog(OptionsSheet&, QWidget*) { return false; }

}  // namespace tonalis
