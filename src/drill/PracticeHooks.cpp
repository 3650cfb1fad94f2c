/*
 * Supplies the default behaviour behind the practice history and weighted practice. One half turns
 * items and answers into text; the other builds the candidates and draws a list in which heavier
 * weights come up more often. A weighted draw goes from drawWeighted, which refuses unsuitable
 * input, through GenerateWeightedItems to GenerateItemsBy, with WeightedChoice mapping each random
 * value to a candidate. Candidates and weights are matched by position throughout.
 */
#include "drill/PracticeHooks.h"

#include <algorithm>
#include <set>

#include "drill/ItemPool.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
class Defaults final : public PracticeHooks {};
}  // namespace

const PracticeHooks& DefaultPracticeHooks() {
    // Built on the first call and shared by later ones; the hooks hold no data, so one object
    // serves every kind that uses the defaults.
    static const Defaults hooks;
    return hooks;
}

std::string PitchName(NaturalIndex v) {
    const char letter = NoteLetter(ToStaffPosition(v));
    return std::string(1, letter) + std::to_string(2 + v / 7);
}

std::string MidiPitchName(int noteNumber) {
    static constexpr const char* kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // A number outside the MIDI range is shown as it is. Within it, 60 gives 60 % 12 = 0 and 60 /
    // 12 - 1 = 4, so "C4".
    if (noteNumber < 0 || noteNumber > 127) return std::to_string(noteNumber);
    return std::string(kNames[noteNumber % 12]) + std::to_string(noteNumber / 12 - 1);
}

WeightedChoice::WeightedChoice(std::span<const int> weights) {
    cumulative_.reserve(weights.size());
    // Raising weights below 1 to 1 makes the running totals strictly increase, so no candidate is
    // left without a share: weights 1, 3, 0 become 1, 4, 5.
    for (const int w : weights) cumulative_.push_back(total_ += std::max(1, w));
}

std::size_t WeightedChoice::pick(int r) const {
    if (total_ <= 0) return 0;
    // Scales r to 0 .. total - 1, then finds the first running total above it. With totals 1, 4,
    // 5, r = 16384 gives x = 2 and picks index 1.
    const long x = static_cast<long>(r) * total_ / 32768;
    const auto at = std::upper_bound(cumulative_.begin(), cumulative_.end(), x) - cumulative_.begin();
    return std::min(static_cast<std::size_t>(at), cumulative_.size() - 1);
}

bool KeepsNoRepeatRules(std::span<const DrawnItem> candidates) {
    // The rules rule out at most five indices: the last three and the two
    // beside the last.
    std::set<int> indices;
    // Counts different indices, not candidates: two spellings of one pitch block each other, and
    // too few indices could leave GenerateItemsBy redrawing without end.
    for (const DrawnItem& c : candidates) indices.insert(c.index);
    return indices.size() >= 6;
}

std::vector<ItemCode> GenerateWeightedItems(DrillRandom& random, std::span<const DrawnItem> candidates,
                                            std::span<const int> weights, int count) {
    const WeightedChoice choice(weights);
    // A candidate the rules reject costs another random value, so the finished list follows the
    // weights only approximately.
    return GenerateItemsBy(random, count, [&](int r) { return candidates[choice.pick(r)]; });
}

std::vector<DrawnItem> PracticeHooks::practiceCandidates(const DrillKindHooks& kind, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind.kind())).isDefault()) return kind.itemPool(s);
    const ItemRange r = kind.range(s.Range);
    std::vector<DrawnItem> out;
    // At default content the natural serves as both the index compared and the item code.
    for (int i = 0; i < r.candidates; ++i) out.push_back({r.first + i, r.first + i});
    return out;
}

std::optional<std::vector<ItemCode>> PracticeHooks::drawWeighted(const DrillKindHooks&, DrillRandom& random,
                                                                 std::span<const DrawnItem> candidates,
                                                                 std::span<const int> weights,
                                                                 const Settings& s) const {
    // The sizes must match because the position picked among the weights is used directly as an
    // index into candidates.
    if (!KeepsNoRepeatRules(candidates) || weights.size() != candidates.size()) return std::nullopt;
    return GenerateWeightedItems(random, candidates, weights, s.DrillItemCount);
}

std::string PracticeHooks::itemText(const DrillKindHooks& kind, ItemCode item) const {
    // Goes through the virtual expectedText, so a kind that overrides that one changes this text
    // too.
    return expectedText(kind, item);
}

std::string PracticeHooks::expectedText(const DrillKindHooks&, ItemCode item) const { return ItemNoteName(item); }

std::optional<std::string> PracticeHooks::givenText(const DrillKindHooks&, const AnswerEvent& answer,
                                                    const Settings& s) const {
    switch (answer.input) {
        case AnswerInput::Timeout: return std::nullopt;
        case AnswerInput::Midi:
        case AnswerInput::Microphone: return MidiPitchName(answer.given);
        case AnswerInput::Button:
        case AnswerInput::Key: {
            // The button's slot names a letter under the naming system of
            // the run; the accidental bits are the key-signature buttons'.
            const int slot = (answer.given & 0xFF) - 'A';
            if (slot < 0 || slot >= kAnswerButtonCount) return std::to_string(answer.given);
            std::string text(1, SlotToLetter(slot, s.NoteNameStyle));
            if (answer.given & 0x100) text += 'b';
            if (answer.given & 0x200) text += '#';
            return text;
        }
        case AnswerInput::Click:
        case AnswerInput::Outline:
            // 42 naturals make six octaves: 0 to 41 are named in octaves 2 to 7, and other values
            // are shown as numbers.
            if (answer.given >= 0 && answer.given < 42) return PitchName(static_cast<NaturalIndex>(answer.given));
            return std::to_string(answer.given);
    }
    return std::nullopt;
}

}  // namespace tonalis
