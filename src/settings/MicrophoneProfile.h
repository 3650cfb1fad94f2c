#pragma once

// The Microphone section of the profile: Listen, Sensitivity, ExactOctave,
// Device and Headphones, read at start-up and written after the options' OK.

#include <string>

namespace tonalis {

class ProfileStore;
struct Settings;

// Flags other than 0 read as on; a sensitivity outside 1 to 10 is taken to
// the nearer end.
void LoadMicrophoneProfile(const ProfileStore& store, Settings& s);
// flush()'s answer: empty when stored.
std::string SaveMicrophoneProfile(ProfileStore& store, const Settings& s);

}  // namespace tonalis
