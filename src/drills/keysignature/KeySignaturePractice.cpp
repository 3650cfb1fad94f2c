/*
 * Puts key signature items into words for the practice history, draws weighted items for weak-note
 * practice, and lays out a map with one cell per signature. An item code is a signature index:
 * kNoAccidentals has none, higher indexes add sharps and lower ones flats. The text methods take
 * clef and mode from the drill they are given. drawMap() takes them from the settings and builds a
 * drill of its own, so that it can call the same text methods.
 */
#include "drills/keysignature/KeySignaturePractice.h"

#include <algorithm>
#include <cstdlib>

#include "drills/keysignature/KeySignatureDrill.h"
#include "resources/BitmapIds.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

// Indexed by clef number, so the order must follow the clef constants; clefAndMode() puts the clef
// through UsableClef() before the lookup.
constexpr const char* kClefWords[kKeySignatureClefCount] = {"treble", "bass", "alto", "tenor"};

// The open drill's mode; a drill of another kind cannot ask, and reads as
// major.
int ModeOf(const DrillKindHooks& kind) {
    const auto* drill = dynamic_cast<const KeySignatureDrill*>(&kind);
    return drill ? drill->mode() : kMajorMode;
}

// Falls back as ModeOf() does: a drill of another kind reads as treble, so callers need not handle
// a failed cast.
int ClefOf(const DrillKindHooks& kind) {
    const auto* drill = dynamic_cast<const KeySignatureDrill*>(&kind);
    return drill ? drill->clef() : kTrebleClef;
}

// Guards the KeyTable() lookup in expectedText(). Index 0 is out of range.
bool Valid(ItemCode item) { return item >= 1 && item < kKeySignatureCount; }

// The map: a slot per number of accidentals, as wide as its signature, the
// sharps' staff above the flats'.
constexpr int kSignatureLeft = 128;  // where the drill draws a signature
constexpr int kAccidentalWidth = 24;
constexpr int kSlotGap = 40;
constexpr int kRowHeight = 300;
constexpr int kLabelTop = 250;
constexpr int kLabelHeight = 38;
constexpr int kStaffTop = 90, kStaffBottom = 240;  // the lines, and a little beside

// No accidentals take as much room as one: 24 + 40 = 64. Three take 3 * 24 + 40 = 112.
int SlotWidth(int n) { return std::max(n, 1) * kAccidentalWidth + kSlotGap; }
// The sum of the widths before slot n: SlotLeft(3) = 64 + 64 + 88 = 216.
int SlotLeft(int n) {
    int x = 0;
    for (int i = 0; i < n; ++i) x += SlotWidth(i);
    return x;
}

}  // namespace

// The distance from kNoAccidentals is the count and the side is the kind: three below it gives "3
// flats".
std::string SignatureText(int index) {
    const int n = std::abs(index - kNoAccidentals);
    if (n == 0) return "no sharps or flats";
    const bool sharps = index > kNoAccidentals;
    return std::to_string(n) + (sharps ? (n == 1 ? " sharp" : " sharps") : (n == 1 ? " flat" : " flats"));
}

std::string KeySignaturePractice::itemText(const DrillKindHooks& kind, ItemCode item) const {
    return SignatureText(item) + (UsableMode(ModeOf(kind)) == kMinorMode ? " minor" : " major");
}

std::string KeySignaturePractice::expectedText(const DrillKindHooks& kind, ItemCode item) const {
    // An item out of range shows as its bare number instead of reading past the table.
    if (!Valid(item)) return std::to_string(item);
    const int mode = ModeOf(kind);
    return KeyName(KeyTable(mode)[static_cast<std::size_t>(item)], mode);
}

std::optional<std::string> KeySignaturePractice::givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                                           const Settings& s) const {
    if (answer.input == AnswerInput::Timeout) return std::nullopt;
    // A button's slot names a letter under the run's naming system.
    const int slot = (answer.given & 0xFF) - 'A';
    // The low byte holds the button's letter, so 'C' gives slot 2. A byte outside the buttons is
    // shown as the whole code in digits.
    if (slot < 0 || slot >= kAnswerButtonCount) return std::to_string(answer.given);
    // Only the letter goes through the naming system; the flat and sharp bits are carried over
    // unchanged.
    const AnswerCode key = SlotToLetter(slot, s.NoteNameStyle) | (answer.given & (kFlatBit | kSharpBit));
    return KeyName(key, ModeOf(kind));
}

std::optional<std::pair<std::string, std::string>> KeySignaturePractice::clefAndMode(const DrillKindHooks& kind,
                                                                                     const Settings&) const {
    return std::pair<std::string, std::string>(kClefWords[UsableClef(ClefOf(kind))],
                                               UsableMode(ModeOf(kind)) == kMinorMode ? "minor" : "major");
}

std::vector<DrawnItem> KeySignaturePractice::practiceCandidates(const DrillKindHooks&, const Settings& s) const {
    const KeySignatureRange r = KeySignatureRangeOf(s.KeySignatureScope, s.KeySignatureRangeCount);
    std::vector<DrawnItem> out;
    for (int v = r.low; v <= r.high; ++v) out.push_back({v, v});
    return out;
}

std::optional<std::vector<ItemCode>> KeySignaturePractice::drawWeighted(const DrillKindHooks&, DrillRandom& random,
                                                                        std::span<const DrawnItem> candidates,
                                                                        std::span<const int> weights,
                                                                        const Settings& s) const {
    // Weights and candidates are matched by position, so lists of different lengths cannot be
    // used.
    if (candidates.empty() || weights.size() != candidates.size()) return std::nullopt;
    // The drill's own rules, which loosen for a small range.
    const WeightedChoice choice(weights);
    // The callback turns a drawn number into a weighted position and hands back the item code
    // found there.
    return GenerateKeySignaturesBy(random, static_cast<int>(candidates.size()), s.DrillItemCount,
                                   [&](int r) { return candidates[choice.pick(r)].code; });
}

PixelSize KeySignaturePractice::mapSize(const std::set<std::string>&) const {
    // SlotLeft(7) is 808, so the width is 128 + 808 + 168 + 16 = 1120. The last cell ends at 1112.
    return {kSignatureLeft + SlotLeft(7) + 168 + 16, 2 * kRowHeight};
}

std::vector<PracticeCell> KeySignaturePractice::drawMap(Picture& picture, const Settings& s,
                                                        const std::set<std::string>&) const {
    const int clef = UsableClef(s.KeySignatureDrillClef);
    const KeySignatureDrill drill(clef, UsableMode(s.KeySignatureDrillScaleMode));
    const PixelSize size = mapSize();
    std::vector<PracticeCell> cells;
    for (const int direction : {1, -1}) {
        const int top = direction > 0 ? 0 : kRowHeight;
        ShiftedPicture row(picture, 0, top);
        // The staff to the map's width, then the drill's own staff and clef.
        for (int x = 24; x < size.width - 16; x += 272)
            row.blitToRect(bmp::kStaff, x, 15, std::min(x + 272, size.width - 16), 315, RasterOp::Copy);
        DrawStaff(row, clef);
        // Left to right: each signature clears only what lies to its right.
        for (int n = direction > 0 ? 0 : 1; n <= 7; ++n) {
            const int index = kNoAccidentals + direction * n;
            const int dx = SlotLeft(n);
            ShiftedPicture slot(row, dx, 0);
            DrawKeySignature(slot, clef, index);
            // With n = 3, dx is 216 and the cell runs from 128 + 216 - 8 = 336 to 128 + 216 + 72 +
            // 8 = 424.
            const int x1 = kSignatureLeft + dx - 8;
            const int x2 = kSignatureLeft + dx + std::max(n, 1) * kAccidentalWidth + 8;
            // The label is the key's name up to the first space, "Eb" from "Eb major"; without a
            // space it is the whole name.
            const std::string key = expectedText(drill, index);
            cells.push_back({itemText(drill, index),
                             {},
                             key.substr(0, key.find(' ')),
                             x1,
                             top + kStaffTop,
                             x2,
                             top + kStaffBottom,
                             x1,
                             top + kLabelTop,
                             x2,
                             top + kLabelTop + kLabelHeight});
        }
    }
    return cells;
}

const PracticeHooks& KeySignaturePracticeHooks() {
    static const KeySignaturePractice hooks;
    return hooks;
}

}  // namespace tonalis
