#include "drill/DrillTypes.h"

namespace tonalis {

namespace {
constexpr std::array<std::string_view, kDrillKindCount> kNames = {
    "TrebleClef",   "BassClef",         "GrandStaff",       "AltoClef",
    "TenorClef",    "KeyboardToNote",   "NoteToKeyboard",   "GuitarToNote",
    "NoteToGuitar", "BassGuitarToNote", "NoteToBassGuitar", "KeySignature",
};
}

std::string_view DrillKindName(DrillKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::optional<DrillKind> DrillKindFromName(std::string_view name) {
    for (int i = 0; i < kDrillKindCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<DrillKind>(i);
    return std::nullopt;
}

}  // namespace tonalis
