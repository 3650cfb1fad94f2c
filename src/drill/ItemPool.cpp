/*
 * Works out which notes a drill may ask and how each is written. ContentRange settles a span of
 * naturals; ContentPool walks such a span and pairs each note's sounding pitch with an item code
 * built from the kind's callback; ContentWords puts the same settings into words. Spans count
 * naturals as plain integers, seven to an octave, and SpellingOf and NaturalOf convert between
 * that count and letter with octave. Nothing here keeps state between calls.
 */
#include "drill/ItemPool.h"

#include <algorithm>

#include "resources/Strings.h"

namespace tonalis {

namespace {
// Sharps come in the order F C G D A E B, flats in the reverse.
constexpr int kSharpOrder[7] = {3, 0, 4, 1, 5, 2, 6};

// Rounds down where plain / would round towards zero, so naturals below C2 keep a letter of 0 to
// 6: -1 gives -((1 + 6) / 7) = -1, which SpellingOf turns into letter 6, octave 1.
int FloorDiv7(int n) { return n >= 0 ? n / 7 : -((-n + 6) / 7); }

// The accidentals a keyboard has a black key for: no E#, B#, Fb or Cb.
bool TakesAlter(int letter, int alter) {
    if (alter > 0) return letter != 2 && letter != 6;
    if (alter < 0) return letter != 3 && letter != 0;
    return true;
}
}  // namespace

SpelledNote SpellingOf(int natural, int alter) {
    return {.letter = natural - 7 * FloorDiv7(natural), .alter = alter, .octave = 2 + FloorDiv7(natural)};
}

int NaturalOf(const SpelledNote& note) { return 7 * (note.octave - 2) + note.letter; }

int KeyAlter(int key, int letter) {
    if (!KeyHasAccidentals(key)) return 0;
    // The distance from the keyless value is the number of accidentals. With 8 as that value, key
    // 10 gives n = 2 and sharpens F and C; key 6 also gives 2 and reads the order from its end,
    // flattening B and E.
    const int n = std::abs(key - kContentNoKey);
    for (int i = 0; i < n; ++i) {
        const int at = key > kContentNoKey ? kSharpOrder[i] : kSharpOrder[6 - i];
        if (at == letter) return key > kContentNoKey ? 1 : -1;
    }
    return 0;
}

ItemRange ContentRange(std::string_view lowest, std::string_view highest, ItemRange fallback, ItemRange limits) {
    const auto low = ParseSpelledNote(lowest);
    const auto high = ParseSpelledNote(highest);
    if (!low || !high) return fallback;
    const int first = std::max(NaturalOf(*low), limits.first);
    const int last = std::min(NaturalOf(*high), limits.first + limits.candidates - 1);
    // Empty when the custom range lies wholly outside the limits, and also when its lowest note is
    // above its highest.
    if (last < first) return fallback;
    return {first, last - first + 1};
}

std::vector<DrawnItem> ContentPool(ItemRange naturals, const DrillContent& content, bool inKey,
                                   const std::function<ItemCode(int)>& kindCode) {
    const bool keyed = inKey && KeyHasAccidentals(content.Key);
    const AccidentalChoice choice = keyed ? AccidentalChoice::None : content.accidentals();
    // In a key this stays {0}, so each natural gives one item and the key alone decides its
    // accidental.
    std::vector<int> alters = {0};
    if (choice == AccidentalChoice::Sharps || choice == AccidentalChoice::Both) alters.push_back(1);
    if (choice == AccidentalChoice::Flats || choice == AccidentalChoice::Both) alters.push_back(-1);
    const auto chosen = ParseNoteList(content.Notes);

    std::vector<DrawnItem> kept;
    for (int i = 0; i < naturals.candidates; ++i) {
        const int natural = naturals.first + i;
        const SpelledNote written = SpellingOf(natural);
        for (const int alter : alters) {
            const int played = keyed ? KeyAlter(content.Key, written.letter) : alter;
            // A key keeps its E#, B#, Fb and Cb, since the signature makes them: key 14, six
            // sharps, sounds E as E#.
            if (!TakesAlter(written.letter, played) && !keyed) continue;
            const SpelledNote note = SpellingOf(natural, played);
            // Both spellings of a black key share the MIDI index but not the accidental, so the
            // no-repeat rules treat C#4 and Db4 as one note.
            const DrawnItem item{note.midi(), WithAlter(kindCode(natural), played, keyed)};
            const auto named = [&](const SpelledNote& n) {
                return std::find(chosen->begin(), chosen->end(), n) != chosen->end();
            };
            // A list that is empty or does not parse filters nothing, and the tests before named()
            // keep it from reading a missing list. In a key with F sharpened, either F#4 or plain
            // F4 in the list keeps the item.
            if (chosen && !chosen->empty() && !named(note) && !(keyed && named(written))) continue;
            kept.push_back(item);
        }
    }
    return kept;
}

DrillContent WithoutChoice(DrillContent content) {
    content.Notes.clear();
    return content;
}

std::string ContentWords(const DrillContent& c, bool inLanguage) {
    std::vector<int> words;
    // Read in a key, the notes carry the key's accidentals and no others.
    const AccidentalChoice accidentals = KeyHasAccidentals(c.Key) ? AccidentalChoice::None : c.accidentals();
    switch (accidentals) {
        case AccidentalChoice::Sharps: words.push_back(kIdsContentSharps); break;
        case AccidentalChoice::Flats: words.push_back(kIdsContentFlats); break;
        case AccidentalChoice::Both: words.push_back(kIdsContentSharpsAndFlats); break;
        case AccidentalChoice::None: break;
    }
    if (!c.Lowest.empty() || !c.BassLowest.empty()) words.push_back(kIdsContentCustomRange);
    if (!c.Notes.empty()) words.push_back(kIdsContentChosenNotes);
    if (KeyHasAccidentals(c.Key)) words.push_back(kIdsContentKey);
    std::string text;
    for (const int id : words) text += (text.empty() ? "" : ", ") + (inLanguage ? LoadTextUtf8(id) : LoadString(id));
    return text;
}

std::string ItemNoteName(ItemCode item) { return SpelledNoteText(SpellingOf(ItemNatural(item), ItemAlter(item))); }

}  // namespace tonalis
