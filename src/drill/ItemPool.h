#pragma once

// The notes a kind's content asks for: its range or custom range, its
// sharps and flats, the notes a teacher chose, and the key it is read in.
// Plain rules over natural notes counted from C2 = 0; a kind turns a natural
// into its own item code.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "settings/DrillContent.h"

namespace tonalis {

// A natural counted from C2 = 0 as a written note, with an accidental.
SpelledNote SpellingOf(int natural, int alter = 0);
// The natural of a written note, its accidental left off.
int NaturalOf(const SpelledNote& note);
// The accidental key signature `key` (1 seven flats to 15 seven sharps, 8
// none) gives letter 0 (C) to 6 (B).
int KeyAlter(int key, int letter);
// Whether a key value names a signature with accidentals.
constexpr bool KeyHasAccidentals(int key) { return key >= 1 && key <= 15 && key != kContentNoKey; }

// The naturals a run asks: lowest to highest when both name a note, held to
// limits, else fallback. A custom range that misses the limits altogether
// gives the fallback.
ItemRange ContentRange(std::string_view lowest, std::string_view highest, ItemRange fallback, ItemRange limits);

// The items of the naturals range under the content: each natural, with a
// sharp (C D F G A) and a flat (D E G A B) as the accidentals ask; read in
// `key` (when inKey and the content names one), the naturals only, each
// sounding with the key's accidental. The chosen notes keep only those
// named, by the note as played or, in a key, as written; the caller drops a
// choice that keeps none of the drill's notes (WithoutChoice). The index is
// the sounding MIDI note.
std::vector<DrawnItem> ContentPool(ItemRange naturals, const DrillContent& content, bool inKey,
                                   const std::function<ItemCode(int)>& kindCode);

// The content with every note of its range.
DrillContent WithoutChoice(DrillContent content);

// What the content asks beyond the drill's own notes, named as the result
// dialog and the practice history say it: "sharps and flats, custom range";
// empty at the defaults. The history keeps the English words; the result
// dialog shows them in the user's language (UTF-8).
std::string ContentWords(const DrillContent& content, bool inLanguage = false);

// "F#4", "Bb3": a note item's name, its natural in the low byte.
std::string ItemNoteName(ItemCode item);

}  // namespace tonalis
