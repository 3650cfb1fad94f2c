/*
 * Reads and writes the fretboard settings through one key table, so that loading and saving agree
 * on key names and fields. Loading then checks the two values that must come from a fixed set.
 */
#include "settings/FretboardSetup.h"

#include "settings/ProfileSection.h"

namespace tonalis {

namespace {
constexpr const char* kSection = "Fretboards";
using Key = ProfileKey<FretboardSetup>;
constexpr std::initializer_list<Key> kKeys = {
    {.key = "Tuning", .number = &FretboardSetup::Tuning},
    {.key = "BassStrings", .number = &FretboardSetup::BassStrings},
    {.key = "LeftHanded", .number = &FretboardSetup::LeftHanded, .flag = true},
    {.key = "GuitarClef", .number = &FretboardSetup::GuitarClef, .flag = true},
};
}  // namespace

void LoadFretboardSetup(const ProfileStore& store, FretboardSetup& setup) {
    LoadProfileSection(store, kSection, kKeys, setup);
    // A choice from a list: an unknown one is no nearer to any other.
    const FretboardSetup defaults;
    // Must follow the load, which fills these fields. A Tuning of 6 becomes 0, and a BassStrings
    // of 6 becomes 4 rather than the nearer 5.
    if (setup.Tuning < 0 || setup.Tuning >= kGuitarTuningCount) setup.Tuning = defaults.Tuning;
    if (setup.BassStrings != 4 && setup.BassStrings != 5) setup.BassStrings = defaults.BassStrings;
}

std::string SaveFretboardSetup(ProfileStore& store, const FretboardSetup& setup) {
    return SaveProfileSection(store, kSection, kKeys, setup);
}

}  // namespace tonalis
