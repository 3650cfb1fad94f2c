#pragma once

namespace tonalis {

// The program's version as "major.minor.patch", from the build.
const char* ProgramVersion();

}  // namespace tonalis
