#pragma once

// Changing a few keys of an INI text while every other byte stays as it is:
// hand edits, comments, an 8-bit value the toolkit cannot read, and keys that
// another writer added. Sections and keys are matched as spelled in the file
// (the toolkit's escaped spelling). Plain C++, no toolkit.

#include <string>
#include <string_view>
#include <vector>

namespace tonalis {

struct IniEntry {
    std::string section;  // between the brackets
    std::string key;      // before the '=', trimmed
    std::string line;     // the whole line, without its end
};

// The key lines of `text`, in order, each with the section it sits in.
std::vector<IniEntry> ParseIniEntries(std::string_view text);

// `text` with every line of each removed key taken out, and each set line in
// place of the key's first line (the key's later duplicates go), or added at
// the end of its section, or in a new section at the end. A section left with
// no lines loses its header too.
std::string SpliceIni(std::string_view text, const std::vector<IniEntry>& removed, const std::vector<IniEntry>& set);

}  // namespace tonalis
