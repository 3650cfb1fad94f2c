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

}  // namespace tonalis
