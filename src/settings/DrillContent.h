#pragma once

// What a note drill asks: its accidentals, a range of its own, the notes a
// teacher chose, and a key to read in. Kept per kind in the profile's
// Content\<kind> section. The defaults are the drill as it always was, and a
// kind left at them keeps no section at all.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalis {

class ProfileStore;
struct Settings;

enum class AccidentalChoice : std::int32_t { None = 0, Sharps = 1, Flats = 2, Both = 3 };

// A note as written: its letter (0 for C up to 6 for B), its sharp (+1) or
// flat (-1), and its octave, middle C being C4.
struct SpelledNote {
    int letter = 0;
    int alter = 0;
    int octave = 4;

    int midi() const;
    friend bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

// "C4", "F#4", "Bb3" (a lower-case "b" after the letter is the flat); any
// other text, or a note outside C0 to B8, is nothing.
std::optional<SpelledNote> ParseSpelledNote(std::string_view text);
std::string SpelledNoteText(const SpelledNote& note);
// A space-separated list of note names. One bad name makes the whole list
// nothing, so a hand-edited typo never narrows a drill to a surprise.
std::optional<std::vector<SpelledNote>> ParseNoteList(std::string_view text);
std::string NoteListText(const std::vector<SpelledNote>& notes);

// The key signature index of "no key": the one without accidentals.
inline constexpr std::int32_t kContentNoKey = 8;

struct DrillContent {
    std::int32_t Accidentals = 0;  // an AccidentalChoice
    // Note names such as "A3"; both empty: the drill's Range choice.
    std::string Lowest;
    std::string Highest;
    // The lower staff's own range, for the Grand Staff drill (Lowest and
    // Highest are then its upper staff's).
    std::string BassLowest;
    std::string BassHighest;
    // The chosen notes; empty: every note of the range.
    std::string Notes;
    // A key signature index, 1 (seven flats) to 15 (seven sharps).
    std::int32_t Key = kContentNoKey;

    AccidentalChoice accidentals() const { return static_cast<AccidentalChoice>(Accidentals); }
    bool isDefault() const { return *this == DrillContent{}; }
    friend bool operator==(const DrillContent&, const DrillContent&) = default;
};

// A bad value (an unknown number, an unreadable note, a range upside down)
// falls back to that key's default.
void LoadDrillContent(const ProfileStore& store, std::string_view kindName, DrillContent& content);
// A kind at the defaults has its section removed. Gives flush()'s answer.
std::string SaveDrillContent(ProfileStore& store, std::string_view kindName, const DrillContent& content);

// The content a kind runs with: the defaults when none was set.
const DrillContent& ContentOf(const Settings& s, std::string_view kindName);

}  // namespace tonalis
