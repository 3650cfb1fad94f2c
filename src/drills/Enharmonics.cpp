/*
 * Spells the note between two neighbouring naturals and picks the places an instrument drill may
 * ask. Both names start from the natural below: the sharp raises it, the flat lowers the next
 * position up. Display and answer test share these two codes, so the name shown is also accepted.
 */
#include "drills/Enharmonics.h"

#include <algorithm>

#include "drill/DrillKindHooks.h"
#include "settings/Settings.h"

namespace tonalis {

AccidentalChoice AccidentalsOf(const Settings& s, DrillKind kind) {
    return ContentOf(s, DrillKindName(kind)).accidentals();
}

bool AsksAccidentals(const Settings& s, DrillKind kind) { return AccidentalsOf(s, kind) != AccidentalChoice::None; }

AnswerCode SharpAbove(StaffPosition below, int noteNameStyle) {
    return WithAccidental('A' + LetterToSlot(NoteLetter(below), noteNameStyle), 1);
}

AnswerCode FlatAbove(StaffPosition below, int noteNameStyle) {
    return WithAccidental('A' + LetterToSlot(NoteLetter(below + 1), noteNameStyle), -1);
}

AnswerCode SpeltAbove(StaffPosition below, const Settings& s, DrillKind kind) {
    return AccidentalsOf(s, kind) == AccidentalChoice::Flats ? FlatAbove(below, s.NoteNameStyle)
                                                             : SharpAbove(below, s.NoteNameStyle);
}

bool NamesAbove(AnswerCode code, StaffPosition below, int noteNameStyle) {
    return code == SharpAbove(below, noteNameStyle) || code == FlatAbove(below, noteNameStyle);
}

std::vector<DrawnItem> PoolByPitch(const DrillContent& content, const std::vector<std::pair<DrawnItem, int>>& places) {
    const auto low = ParseSpelledNote(content.Lowest), high = ParseSpelledNote(content.Highest);
    std::vector<std::pair<DrawnItem, int>> ranged;
    // Both ends count, so 60 to 64 keeps 60 and 64; if either bound does not parse, no place is
    // dropped.
    for (const auto& p : places)
        if (!low || !high || (p.second >= low->midi() && p.second <= high->midi())) ranged.push_back(p);
    // A custom range beyond the instrument keeps the instrument's range.
    if (ranged.empty()) ranged = places;
    std::vector<DrawnItem> pool;
    // Matching is by MIDI number, so a chosen C sharp also keeps the place of D flat.
    const auto chosen = ParseNoteList(content.Notes);
    for (const auto& [item, note] : ranged)
        if (!chosen || chosen->empty() ||
            std::any_of(chosen->begin(), chosen->end(), [&](const SpelledNote& n) { return n.midi() == note; }))
            pool.push_back(item);
    // Chosen notes that all lie outside the range would leave nothing to ask, so every ranged
    // place is used instead.
    if (pool.empty())
        for (const auto& p : ranged) pool.push_back(p.first);
    return pool;
}

}  // namespace tonalis
