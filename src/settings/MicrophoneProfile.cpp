#include "settings/MicrophoneProfile.h"

#include <algorithm>

#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
constexpr const char* kSection = "Microphone";
}  // namespace

void LoadMicrophoneProfile(const ProfileStore& store, Settings& s) {
    const Settings::MicrophoneSection d;
    auto& m = s.Microphone;
    m.Listen = store.readInteger(kSection, "Listen", d.Listen) != 0 ? 1 : 0;
    m.Sensitivity = std::clamp(store.readInteger(kSection, "Sensitivity", d.Sensitivity), 1, 10);
    m.ExactOctave = store.readInteger(kSection, "ExactOctave", d.ExactOctave) != 0 ? 1 : 0;
    m.Device = store.readText(kSection, "Device", d.Device);
    m.Headphones = store.readInteger(kSection, "Headphones", d.Headphones) != 0 ? 1 : 0;
}

std::string SaveMicrophoneProfile(ProfileStore& store, const Settings& s) {
    const auto& m = s.Microphone;
    store.writeInteger(kSection, "Listen", m.Listen);
    store.writeInteger(kSection, "Sensitivity", m.Sensitivity);
    store.writeInteger(kSection, "ExactOctave", m.ExactOctave);
    store.writeText(kSection, "Device", m.Device);
    store.writeInteger(kSection, "Headphones", m.Headphones);
    return store.flush();
}

}  // namespace tonalis
