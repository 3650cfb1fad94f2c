#pragma once

// The one record of every user option. Fields carry their profile key names so
// that the profile store, the options pages and the drills all speak of the same
// thing. Texts are byte strings, exactly as the profile holds them; times and
// counts stay texts and are converted into the derived values at the bottom.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "settings/DrillContent.h"
#include "settings/FretboardSetup.h"

namespace tonalis {

// SoundType: the pitches and bonks from the wave files, or as MIDI notes.
inline constexpr std::int32_t kSoundTypeWave = 0;
inline constexpr std::int32_t kSoundTypeMidi = 1;
// MidiBonk: the pair of percussion notes the bonks sound as.
inline constexpr std::int32_t kMidiBonkHigh = 0;
inline constexpr std::int32_t kMidiBonkLow = 1;

struct Settings {
    // Section Version
    std::string SecurityCode;
    std::string OptionsSecurity;

    // Section Settings, texts
    std::string DrillTime = "1:00";
    std::string DrillItems = "20";
    std::string TestItems = "50";
    std::string ErrorPause = "0:00";
    std::string FlashPause = "0:00";
    std::string BMPFilePath;
    std::string BMPFileName;

    // Section Settings, integers (flags hold 0 or 1)
    std::int32_t ConfirmExit = 1;
    // Practice/DailyGoal: minutes of practice a day; 0 for none.
    std::int32_t DailyGoal = 0;
    std::int32_t DisableStop = 0;
    std::int32_t LargeLetters = 1;
    std::int32_t Range = 0;
    std::int32_t SetTimeLimit = 0;
    std::int32_t ShowNote = 1;
    std::int32_t ShowNoteName = 1;
    std::int32_t ShowTimeBar = 0;
    std::int32_t TimeDrills = 1;
    std::int32_t ToolbarAlign = 0;
    std::int32_t WallpaperBitmap = 6;
    std::int32_t TestMode = 0;
    std::int32_t StretchImage = 0;
    std::int32_t KeySignatureDrillClef = 0;
    std::int32_t KeySignatureDrillScaleMode = 0;
    std::int32_t KeySignatureRangeCount = 6;
    std::int32_t KeySignatureScope = 3;
    std::int32_t NoteNameStyle = 0;
    std::int32_t SecurityCheck = 0;
    std::int32_t KeyboardAccelerator = 1;

    // Section Sound
    std::int32_t PlaySounds = 0;
    std::int32_t SoundType = 0;  // kSoundTypeWave or kSoundTypeMidi
    std::int32_t MidiVolume = 2;
    std::int32_t MidiBonk = 0;  // kMidiBonkHigh or kMidiBonkLow

    // Section Messages: index 0 is the 0-59 band, 5 the 100 band
    // (the profile order Score_50 ... Score_100).
    std::array<std::string, 6> Score = {"Keep Smiling!", "You Can Do Better!", "Not Bad!",
                                        "Good Job!",     "Excellent Job!",     "PERFECT SCORE!"};
    std::array<std::string, 6> Sound = {};

    // Section NoteNames
    std::array<std::string, 7> Label = {"A", "B", "C", "D", "E", "F", "G"};
    std::int32_t SetIndex = 0;
    std::int32_t NoteNameRotateIndex = 0;

    // Section MidiInput: answering from a MIDI keyboard. Kept apart from the
    // walk of the other sections (see LoadMidiInputProfile).
    struct MidiInputSection {
        std::int32_t Enabled = 1;
        std::int32_t ExactOctave = 0;  // the naming drills want the item's own key
        std::int32_t Echo = 0;         // play the keys pressed through the MIDI output
        std::string Source;            // empty: all connected devices
    };
    MidiInputSection MidiInput;

    // Not stored: derived by applyDerivedSettings() or owned for the run.
    std::int32_t DrillItemCount = 20;
    std::int32_t DrillTimeSeconds = 60;
    std::int32_t ErrorPauseSeconds = 0;
    std::int32_t FlashPauseSeconds = 0;
    std::int32_t MidiVelocity = 85;
    std::int32_t BonkNoteHigh = 76;
    std::int32_t BonkNoteLow = 77;
    std::string AnswerPause = "0:00";
    std::string PianoWaveName;  // loaded only while PlaySounds is on
    std::string GuitarWaveName;

    // Section Microphone: answering by playing or singing. Kept apart from
    // the walk of the other sections (see LoadMicrophoneProfile).
    struct MicrophoneSection {
        std::int32_t Listen = 0;
        std::int32_t Sensitivity = 5;  // 1 hears only loud notes, 10 the softest
        std::int32_t ExactOctave = 0;
        std::string Device;  // empty: the system's default capture device
        // The program's own sound never reaches the microphone, so it need
        // not be kept from answering.
        std::int32_t Headphones = 0;
    };
    MicrophoneSection Microphone;

    // Section Fretboards: how the fretboard drills are strung and drawn
    // (see LoadFretboardSetup).
    FretboardSetup Fretboards;

    // Content\<kind>: what each note drill asks, by the kind's profile
    // name; a kind not in it asks as it always did.
    std::map<std::string, DrillContent, std::less<>> Content;
};

// The profile key names of the Messages section, in profile order.
inline constexpr std::array<const char*, 6> kScoreKeys = {"Score_50", "Score_60", "Score_70",
                                                          "Score_80", "Score_90", "Score_100"};
inline constexpr std::array<const char*, 6> kSoundKeys = {"Sound_50", "Sound_60", "Sound_70",
                                                          "Sound_80", "Sound_90", "Sound_100"};

// The integer conversion shared by times and counts: leading white space, one
// optional sign, decimal digits up to the first non-digit; no digits give 0.
// Values beyond 32 bits wrap, as the conversion has no overflow check.
std::int32_t ParseInteger(const std::string& text);

// "1:00" -> 60: the last two characters are seconds, everything before the last
// three is minutes.
std::int32_t ParseTimeText(const std::string& text);

// Recomputes the derived values and enforces the timing rules; afterOptions is
// true after an OK of the options sheet and false once at start-up. At start-up
// the caller computes MidiVelocity right after (see applyStartupSettings).
void ApplyDerivedSettings(Settings& s, bool afterOptions);

// MidiVelocity = 45 + 20 x MidiVolume.
void ApplyMidiVelocity(Settings& s);

// Start-up order: ApplyDerivedSettings(false), then MidiVelocity.
void ApplyStartupSettings(Settings& s);

}  // namespace tonalis
