#pragma once

// Where the program's own data files live: the pitch recordings and the
// fanfares, installed or still in the build tree.

#include <string>
#include <vector>

namespace tonalis {

// The program's data directories, in the order they are searched: beside an
// installed program (BIN/../share/tonalis), the install prefix's, and the
// build tree's.
std::vector<std::string> ProgramDataDirs();

// The first of ProgramDataDirs() that holds PIANO.WAV, or empty: where a
// recording missing from the working directory is read from.
std::string RecordingsDirectory();

// The first "fanfares" folder among ProgramDataDirs(), or empty when there
// is none: where the Fanfares page's Browse starts.
std::string FanfareDirectory();

}  // namespace tonalis
