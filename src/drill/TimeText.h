#pragma once

#include <string>

namespace tonalis {

// Seconds as the Time box shows them: "1:15", "10:00"; a whole hour wraps and
// zero reads "- - : - -".
std::string TimeText(int seconds);

}  // namespace tonalis
