#pragma once

// What a sighted student sees of a whole note on a five-line staff, by staff
// step (0 = the bottom line, 8 = the top line), for assistive technology.

#include <string>

namespace tonalis {

std::string DescribeStaffStep(int step);

}  // namespace tonalis
