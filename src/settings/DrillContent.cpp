/*
 * Turns note names into numbers and back, and uses that to check the drill settings read from the
 * profile. Loading parses each range and note list and writes it back in one standard spelling,
 * and out-of-range numbers become defaults. Saving stores the fields as they stand and flushes the
 * store, while ContentOf looks a kind up in settings already in memory.
 */
#include "settings/DrillContent.h"

#include <array>
#include <string>

#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

constexpr std::array<int, 7> kLetterSteps = {0, 2, 4, 5, 7, 9, 11};
constexpr std::string_view kLetters = "CDEFGAB";

std::string SectionOf(std::string_view kindName) { return "Content\\" + std::string(kindName); }

// A range is both ends or neither, lowest first.
void CheckRange(std::string& lowest, std::string& highest) {
    // An empty or unreadable end parses to nothing, so a lone end is dropped with its partner. The
    // ends are compared by pitch, and equal ones pass as a range of one pitch.
    const auto low = ParseSpelledNote(lowest);
    const auto high = ParseSpelledNote(highest);
    if (!low || !high || low->midi() > high->midi()) {
        lowest.clear();
        highest.clear();
        return;
    }
    // As the options' lists spell them: a hand-typed "a3" is A3.
    lowest = SpelledNoteText(*low);
    highest = SpelledNoteText(*high);
}

}  // namespace

// C4 is 12 * 5 + 0 = 60 and Bb3 is 12 * 4 + 11 - 1 = 58. The letter indexes the table unchecked,
// so it must be 0 to 6.
int SpelledNote::midi() const { return 12 * (octave + 1) + kLetterSteps[static_cast<std::size_t>(letter)] + alter; }

std::optional<SpelledNote> ParseSpelledNote(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    // Only the first character is raised to upper case, so "bb3" reads as B flat 3.
    const char upper = static_cast<char>(text[0] >= 'a' && text[0] <= 'g' ? text[0] - 'a' + 'A' : text[0]);
    const auto letter = kLetters.find(upper);
    if (letter == std::string_view::npos) return std::nullopt;
    SpelledNote note{.letter = static_cast<int>(letter)};
    std::size_t at = 1;
    if (text.size() == 3) {
        if (text[1] == '#')
            note.alter = 1;
        else if (text[1] == 'b')
            note.alter = -1;
        else
            return std::nullopt;
        at = 2;
    }
    // A name with no octave, such as "C#", stops here, since its second character is no digit.
    if (text[at] < '0' || text[at] > '8') return std::nullopt;
    note.octave = text[at] - '0';
    return note;
}

std::string SpelledNoteText(const SpelledNote& note) {
    std::string text(1, kLetters[static_cast<std::size_t>(note.letter)]);
    if (note.alter > 0) text += '#';
    if (note.alter < 0) text += 'b';
    text += static_cast<char>('0' + note.octave);
    return text;
}

std::optional<std::vector<SpelledNote>> ParseNoteList(std::string_view text) {
    std::vector<SpelledNote> notes;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // The last name may have no space after it: find then gives npos, and min turns that into
        // the text's end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const auto note = ParseSpelledNote(text.substr(at, end - at));
        if (!note) return std::nullopt;
        notes.push_back(*note);
        at = end;
    }
    // Blank text gives an empty list rather than nothing, which keeps "no notes chosen" distinct
    // from a bad list.
    return notes;
}

std::string NoteListText(const std::vector<SpelledNote>& notes) {
    std::string text;
    for (const SpelledNote& note : notes) {
        if (!text.empty()) text += ' ';
        text += SpelledNoteText(note);
    }
    return text;
}

void LoadDrillContent(const ProfileStore& store, std::string_view kindName, DrillContent& content) {
    const DrillContent defaults;
    const std::string section = SectionOf(kindName);
    content.Accidentals = store.readInteger(section, "Accidentals", defaults.Accidentals);
    if (content.Accidentals < 0 || content.Accidentals > 3) content.Accidentals = defaults.Accidentals;
    content.Lowest = store.readText(section, "Lowest", defaults.Lowest);
    content.Highest = store.readText(section, "Highest", defaults.Highest);
    CheckRange(content.Lowest, content.Highest);
    content.BassLowest = store.readText(section, "BassLowest", defaults.BassLowest);
    content.BassHighest = store.readText(section, "BassHighest", defaults.BassHighest);
    CheckRange(content.BassLowest, content.BassHighest);
    content.Notes = store.readText(section, "Notes", defaults.Notes);
    // Respelling also lets isDefault(), which compares text, see a Notes value of only spaces as
    // empty.
    if (const auto notes = ParseNoteList(content.Notes))
        content.Notes = NoteListText(*notes);
    else
        content.Notes = defaults.Notes;
    content.Key = store.readInteger(section, "Key", defaults.Key);
    if (content.Key < 1 || content.Key > 15) content.Key = defaults.Key;
}

std::string SaveDrillContent(ProfileStore& store, std::string_view kindName, const DrillContent& content) {
    const std::string section = SectionOf(kindName);
    // Returning early keeps the writes below from bringing the section back.
    if (content.isDefault()) {
        store.removeSection(section);
        return store.flush();
    }
    store.writeInteger(section, "Accidentals", content.Accidentals);
    store.writeText(section, "Lowest", content.Lowest);
    store.writeText(section, "Highest", content.Highest);
    store.writeText(section, "BassLowest", content.BassLowest);
    store.writeText(section, "BassHighest", content.BassHighest);
    store.writeText(section, "Notes", content.Notes);
    store.writeInteger(section, "Key", content.Key);
    return store.flush();
}

// The reference points into s.Content or at the static defaults, so it must not be kept past a
// change that erases the kind's entry.
const DrillContent& ContentOf(const Settings& s, std::string_view kindName) {
    static const DrillContent kDefaults;
    const auto it = s.Content.find(kindName);
    return it == s.Content.end() ? kDefaults : it->second;
}

}  // namespace tonalis
