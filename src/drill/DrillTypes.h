#pragma once

// Shared vocabulary of the drills: which drill, which note, which answer.

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/NoteNames.h"

namespace tonalis {

// The order indexes the score records; the names are the profile section
// names. The twelve are the score file's; a kind added at start-up takes a
// value beyond them and names itself.
enum class DrillKind : int {
    TrebleClef = 0,
    BassClef,
    GrandStaff,
    AltoClef,
    TenorClef,
    KeyboardToNote,
    NoteToKeyboard,
    GuitarToNote,
    NoteToGuitar,
    BassGuitarToNote,
    NoteToBassGuitar,
    KeySignature,
};
inline constexpr int kDrillKindCount = 12;

std::string_view DrillKindName(DrillKind kind);
// Names a kind beyond the twelve; the twelve keep their names.
void NameDrillKind(DrillKind kind, std::string_view name);

// A natural note counted up from C2 = 0 (middle C = 14).
using NaturalIndex = std::uint8_t;
// A step on the staff relative to middle C.
using StaffPosition = int;
inline constexpr StaffPosition kNoItem = 99;
inline constexpr int kMiddleC = 14;

constexpr StaffPosition ToStaffPosition(NaturalIndex v) { return static_cast<int>(v) - kMiddleC; }

// Letter code 'A'..'G' of a staff position; the remainder is the mathematical
// one, so -1 is B and -7 is C.
constexpr char NoteLetter(StaffPosition p) {
    constexpr char kLetters[7] = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
    const int r = ((p % 7) + 7) % 7;
    return kLetters[r];
}

// MIDI note numbers of the 42 natural notes C1 (24) to B6 (95).
inline constexpr std::array<int, 42> kNoteNumbers = [] {
    std::array<int, 42> t{};
    constexpr int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int i = 0; i < 42; ++i) t[static_cast<std::size_t>(i)] = 24 + 12 * (i / 7) + kSteps[i % 7];
    return t;
}();

// NoteNumber of a NaturalIndex (C2 = 0 is the table's eighth entry).
constexpr int NoteNumber(NaturalIndex v) {
    const int i = static_cast<int>(v) + 7;
    return i < static_cast<int>(kNoteNumbers.size()) ? kNoteNumbers[static_cast<std::size_t>(i)] : 0;
}

// The MIDI note of a natural counted from C2 = 0, also below C2: C1 is -7.
constexpr int NaturalNoteNumber(int natural) {
    const int i = natural + 7;
    return i >= 0 && i < static_cast<int>(kNoteNumbers.size()) ? kNoteNumbers[static_cast<std::size_t>(i)] : 0;
}

// Start of a natural note's excerpt in the piano recording, in milliseconds.
constexpr int PianoSlotStart(NaturalIndex v) { return static_cast<int>(v) * 400; }
inline constexpr int kPianoSlotLength = 375;

}  // namespace tonalis
