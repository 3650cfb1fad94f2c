#pragma once

// The Microphone section of the profile: Listen, Sensitivity, ExactOctave,
// Device and Headphones, read at start-up and written after the options' OK.

#include <string>

namespace tonalis {

class ProfileStore;
struct Settings;

inline constexpr int kMinMicrophoneSensitivity = 1;
inline constexpr int kMaxMicrophoneSensitivity = 10;
// The level a heard note's loudest frame must reach: -20 dB below full
// scale at 1, 5 dB lower for each step up to -65 dB at 10.
double MicrophoneThresholdDb(int sensitivity);
// The highest sensitivity whose level stays a margin above a measured floor.
int SensitivityForFloor(double floorDb);

// Flags other than 0 read as on; a sensitivity outside 1 to 10 is taken to
// the nearer end.
void LoadMicrophoneProfile(const ProfileStore& store, Settings& s);
// flush()'s answer: empty when stored.
std::string SaveMicrophoneProfile(ProfileStore& store, const Settings& s);

}  // namespace tonalis
