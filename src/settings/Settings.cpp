/*
 * Turns the text options of a Settings record into numbers and makes its timing flags agree.
 * ApplyDerivedSettings rewrites the record in place, reading times through ParseTimeText, which
 * relies on ParseInteger. ApplyStartupSettings and an accepted options sheet both go through it,
 * and either way the MIDI velocity is computed last.
 */
#include "settings/Settings.h"

#include <cctype>
#include <cstdint>

namespace tonalis {

namespace {
// The General MIDI percussion notes of the two bonk pairs.
constexpr std::int32_t kHighWoodBlock = 76;
constexpr std::int32_t kLowWoodBlock = 77;
constexpr std::int32_t kOpenHighConga = 63;
constexpr std::int32_t kLowConga = 64;
}  // namespace

std::int32_t ParseInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps where signed would be undefined.
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // Negation modulo 2^32: "-5" becomes 4294967291, which the cast turns back into -5.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::int32_t ParseTimeText(const std::string& text) {
    const std::size_t n = text.size();
    // "1:30" has four characters: "30" gives the seconds and "1" the minutes, so 90. The character
    // between them is skipped unchecked, and a text of three or fewer has no minutes: ":45" gives
    // 45.
    const std::int32_t seconds = ParseInteger(n > 2 ? text.substr(n - 2) : text);
    const std::int32_t minutes = n > 3 ? ParseInteger(text.substr(0, n - 3)) : 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) + 60u * static_cast<std::uint32_t>(minutes));
}

void ApplyMidiVelocity(Settings& s) {
    // Volume 2 gives 85. The unsigned arithmetic lets an extreme volume wrap instead of
    // overflowing.
    s.MidiVelocity = static_cast<std::int32_t>(45u + 20u * static_cast<std::uint32_t>(s.MidiVolume));
}

void ApplyDerivedSettings(Settings& s, bool afterOptions) {
    // Must run before the texts are parsed: clearing ErrorPause here makes its seconds 0, so the
    // error-pause rule further down cannot switch TimeDrills off again.
    if (afterOptions && s.TestMode) {
        s.TimeDrills = 1;
        s.SetTimeLimit = 0;
        s.ShowTimeBar = 0;
        s.AnswerPause = "0:00";
        s.FlashPause = "0:00";
        s.ErrorPause = "0:00";
    }
    s.DrillItemCount = ParseInteger(s.DrillItems);
    s.DrillTimeSeconds = ParseTimeText(s.DrillTime);
    s.ErrorPauseSeconds = ParseTimeText(s.ErrorPause);
    s.FlashPauseSeconds = ParseTimeText(s.FlashPause);
    if (!afterOptions && !s.TimeDrills) s.ShowTimeBar = 0;
    // A pause after errors excludes timing, so this overrides whatever the timing flags held.
    if (s.ErrorPauseSeconds > 0) {
        s.ShowNoteName = 1;
        s.SetTimeLimit = 0;
        s.TimeDrills = 0;
        s.ShowTimeBar = 0;
    }
    if (s.PlaySounds) {
        s.PianoWaveName = "PIANO.WAV";
        s.GuitarWaveName = "GUITAR.WAV";
    }
    if (s.MidiBonk == kMidiBonkHigh) {
        s.BonkNoteHigh = kHighWoodBlock;
        s.BonkNoteLow = kLowWoodBlock;
    } else {
        // Any value other than "High" picks the low pair, so a hand-edited
        // profile still yields a real percussion note.
        s.BonkNoteHigh = kOpenHighConga;
        s.BonkNoteLow = kLowConga;
    }
    if (afterOptions) ApplyMidiVelocity(s);
}

void ApplyStartupSettings(Settings& s) {
    ApplyDerivedSettings(s, false);
    ApplyMidiVelocity(s);
}

}  // namespace tonalis
