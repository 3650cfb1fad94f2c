#pragma once

// The two bonk clips, as whole RIFF WAVE files compiled into the program
// (the build synthesises them).

#include <cstdint>
#include <span>

#include "drill/Sound.h"

namespace tonalis {

std::span<const std::uint8_t> BonkClipWave(Bonk which);

}  // namespace tonalis
