#pragma once

#include <string>

namespace tonalis {

// One CSV field: quoted when it holds a comma, quote or line break; a text
// a spreadsheet would take for a formula is led by an apostrophe.
std::string CsvField(const std::string& text);

}  // namespace tonalis
