#pragma once

// The guitar family's own bitmap numbers, beyond the shared ones.

#include <array>
#include <string_view>

#include "resources/BitmapIds.h"

namespace tonalis::bmp {

// A string's open note in place of its number, 22 x 16, for a retuned
// fretboard or chart: kStringLabelFirst + its index in kStringLabelNames.
inline constexpr int kStringLabelFirst = 400;
inline constexpr std::array<std::string_view, 17> kStringLabelNames = {
    "C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};

// The guitar staff with the treble clef an octave down: an 8 below it.
inline constexpr int kGuitarOctaveStaff = 420;  // 280 x 176

// A five-string bass's fretboard and chart, one string taller than the
// four-string ones.
inline constexpr int kBass5Fretboard = 421;  // 672 x 128
inline constexpr int kBass5Chart = 422;      // 480 x 213

// Each fretboard and chart mirrored for a left-handed player: the nut on
// the right, the string labels on the left.
inline constexpr int kMirroredFirst = 430;
inline constexpr std::array<int, 6> kMirrorable = {kGuitarFretboard, kBassFretboard, kBass5Fretboard,
                                                   kGuitarChart,     kBassChart,     kBass5Chart};
constexpr int MirroredBitmap(int id) {
    for (std::size_t i = 0; i < kMirrorable.size(); ++i)
        if (kMirrorable[i] == id) return kMirroredFirst + static_cast<int>(i);
    return id;
}

}  // namespace tonalis::bmp
