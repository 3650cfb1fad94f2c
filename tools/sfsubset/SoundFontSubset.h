#pragma once

// A soundfont cut down to a few presets: the same preset, instrument and
// sample records and the same sample data for those, nothing else, so the
// synthesiser builds its model of a handful of presets instead of a whole
// General MIDI set. Plain C++ over the RIFF bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "sound/SoundConfig.h"

namespace tonalis {

struct SubsetResult {
    std::vector<std::uint8_t> bytes;  // the smaller soundfont; empty on failure
    std::string error;                // why the input cannot be cut down; empty on success
    bool ok() const { return error.empty(); }
};

// The presets of `soundFont` named by `keep`, each of which must be there,
// with every instrument and sample they reach (a stereo sample's partner
// too), re-indexed, and the 24-bit sample extension if the input has one.
SubsetResult SoundFontSubset(const std::vector<std::uint8_t>& soundFont, const std::vector<SoundFontPreset>& keep);

// Reads `in`, cuts it down and writes the result to `out`, which is left as
// it was on any failure. Returns the failure's message, empty on success.
std::string WriteSoundFontSubset(const std::string& in, const std::string& out,
                                 const std::vector<SoundFontPreset>& keep);

}  // namespace tonalis
