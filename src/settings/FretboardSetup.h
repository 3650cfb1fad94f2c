#pragma once

// How the fretboard drills are strung and drawn: the guitar's tuning, the
// bass's strings, a left-handed fretboard and the guitar's octave clef.
// Kept in the profile's Fretboards section; the defaults are the drills as
// they always were.

#include <cstdint>
#include <string>

namespace tonalis {

class ProfileStore;

enum class GuitarTuning : std::int32_t { Standard = 0, DropD, Dadgad, OpenG, OpenD, HalfStepDown };
inline constexpr std::int32_t kGuitarTuningCount = 6;

struct FretboardSetup {
    std::int32_t Tuning = 0;       // a GuitarTuning
    std::int32_t BassStrings = 4;  // 4, or 5 with a low B
    std::int32_t LeftHanded = 0;
    // The guitar drills' staff in the treble clef with an 8 below.
    std::int32_t GuitarClef = 0;

    GuitarTuning tuning() const { return static_cast<GuitarTuning>(Tuning); }
    friend bool operator==(const FretboardSetup&, const FretboardSetup&) = default;
};

// A value the setting does not have (hand-edited) falls back to its default.
void LoadFretboardSetup(const ProfileStore& store, FretboardSetup& setup);
// Gives flush()'s answer.
std::string SaveFretboardSetup(ProfileStore& store, const FretboardSetup& setup);

}  // namespace tonalis
