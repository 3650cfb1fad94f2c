/*
 * Ties the microphone settings to their profile keys with one table, which both loading and saving
 * pass to the shared section helpers. A field left out of the table would be neither read nor
 * stored here.
 */
#include "settings/MicrophoneProfile.h"

#include "settings/ProfileSection.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
constexpr const char* kSection = "Microphone";
using MicrophoneKey = ProfileKey<Settings::MicrophoneSection>;
// low and high bound the number: a Sensitivity of 14 reads as 10, and 0 reads as 1.
constexpr std::initializer_list<MicrophoneKey> kKeys = {
    {.key = "Listen", .number = &Settings::MicrophoneSection::Listen, .flag = true},
    {.key = "Sensitivity", .number = &Settings::MicrophoneSection::Sensitivity, .low = 1, .high = 10},
    {.key = "ExactOctave", .number = &Settings::MicrophoneSection::ExactOctave, .flag = true},
    {.key = "Device", .text = &Settings::MicrophoneSection::Device},
    {.key = "Headphones", .number = &Settings::MicrophoneSection::Headphones, .flag = true},
};
}  // namespace

void LoadMicrophoneProfile(const ProfileStore& store, Settings& s) {
    LoadProfileSection(store, kSection, kKeys, s.Microphone);
}

std::string SaveMicrophoneProfile(ProfileStore& store, const Settings& s) {
    return SaveProfileSection(store, kSection, kKeys, s.Microphone);
}

}  // namespace tonalis
