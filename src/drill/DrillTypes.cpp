/*
 * Maps drill kinds to names: a fixed table for the twelve, and a map filled at run time for those
 * beyond.
 */
#include "drill/DrillTypes.h"

#include <map>
#include <string>

namespace tonalis {

namespace {
// Indexed by the enum's value, so the order must match DrillKind.
constexpr std::array<std::string_view, kDrillKindCount> kNames = {
    "TrebleClef",     "BassClef",     "GrandStaff",   "AltoClef",         "TenorClef",        "KeyboardToNote",
    "NoteToKeyboard", "GuitarToNote", "NoteToGuitar", "BassGuitarToNote", "NoteToBassGuitar", "KeySignature",
};

std::map<DrillKind, std::string>& AddedNames() {
    static std::map<DrillKind, std::string> names;
    return names;
}
}  // namespace

// An unnamed kind gives an empty view. A view of an added name points into the map and does not
// outlast a renaming.
std::string_view DrillKindName(DrillKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (k < kNames.size()) return kNames[k];
    const auto it = AddedNames().find(kind);
    return it == AddedNames().end() ? std::string_view() : std::string_view(it->second);
}

void NameDrillKind(DrillKind kind, std::string_view name) {
    if (static_cast<std::size_t>(kind) >= kNames.size()) AddedNames()[kind] = std::string(name);
}

}  // namespace tonalis
