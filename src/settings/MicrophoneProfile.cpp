#include "settings/MicrophoneProfile.h"

#include <algorithm>

#include "settings/ProfileSection.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
constexpr const char* kSection = "Microphone";
using MicrophoneKey = ProfileKey<Settings::MicrophoneSection>;
constexpr std::initializer_list<MicrophoneKey> kKeys = {
    {.key = "Listen", .number = &Settings::MicrophoneSection::Listen, .flag = true},
    {.key = "Sensitivity", .number = &Settings::MicrophoneSection::Sensitivity, .low = 1, .high = 10},
    {.key = "ExactOctave", .number = &Settings::MicrophoneSection::ExactOctave, .flag = true},
    {.key = "Device", .text = &Settings::MicrophoneSection::Device},
    {.key = "Headphones", .number = &Settings::MicrophoneSection::Headphones, .flag = true},
};
}  // namespace

double MicrophoneThresholdDb(int sensitivity) {
    return -20.0 - 5.0 * (std::clamp(sensitivity, kMinMicrophoneSensitivity, kMaxMicrophoneSensitivity) - 1);
}

int SensitivityForFloor(double floorDb) {
    // A room measured is read this far under the sensitivity's level.
    constexpr double kMeasuredMarginDb = 15;
    int s = kMinMicrophoneSensitivity;
    while (s < kMaxMicrophoneSensitivity && MicrophoneThresholdDb(s + 1) >= floorDb + kMeasuredMarginDb) ++s;
    return s;
}

void LoadMicrophoneProfile(const ProfileStore& store, Settings& s) {
    LoadProfileSection(store, kSection, kKeys, s.Microphone);
}

std::string SaveMicrophoneProfile(ProfileStore& store, const Settings& s) {
    return SaveProfileSection(store, kSection, kKeys, s.Microphone);
}

}  // namespace tonalis
