// libFuzzer target over a profile file as a hand edit may leave it, with a
// few keys changed into it as a profile write does. Every key line left
// untouched must come through byte for byte, and each set line must be in.
// Nothing may crash or take time beyond the length of the input.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniSplice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<tonalis::IniEntry> entries = tonalis::ParseIniEntries(text);
    // Change the first key found, remove the last, and add one of a new section.
    std::vector<tonalis::IniEntry> removed, set;
    if (!entries.empty()) {
        set.push_back({entries.front().section, entries.front().key, entries.front().key + "=changed"});
        if (entries.size() > 1) removed.push_back(entries.back());
    }
    set.push_back({"Fuzz%20Section", "Added", "Added=1"});
    const std::string out = tonalis::SpliceIni(text, removed, set);
    const std::vector<tonalis::IniEntry> after = tonalis::ParseIniEntries(out);
    const auto touched = [&](const tonalis::IniEntry& e) {
        const auto same = [&](const tonalis::IniEntry& x) { return x.section == e.section && x.key == e.key; };
        return std::any_of(removed.begin(), removed.end(), same) || std::any_of(set.begin(), set.end(), same);
    };
    const auto holds = [&](const tonalis::IniEntry& e) {
        return std::any_of(after.begin(), after.end(), [&](const tonalis::IniEntry& x) {
            return x.section == e.section && x.key == e.key && x.line == e.line;
        });
    };
    for (const tonalis::IniEntry& e : entries)
        if (!touched(e) && !holds(e)) std::abort();
    for (const tonalis::IniEntry& e : set)
        if (!holds(e)) std::abort();
    return 0;
}
