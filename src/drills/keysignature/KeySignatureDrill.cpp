/*
 * Generates runs of key signatures, paints each on a staff in the chosen clef and judges the key
 * named for it in the chosen mode. An item is an index from 1 to 15 centred on 8, and that one
 * number selects the accidentals drawn, the description and the entry in the key tables. The free
 * functions hold the rules and the drawing, and the class methods feed them the clef and mode kept
 * in drawn_. Buttons answer with slot codes while the tables hold note letters, so the naming
 * system has to be applied before the two are compared.
 */
#include "drills/keysignature/KeySignatureDrill.h"

#include <algorithm>
#include <cstdlib>

#include "resources/BitmapIds.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

struct ClefArt {
    const char* title;  // as the dialog title names it
    const char* name;   // as the picture's description names it
    int bitmap;
    int y;
};
// Indexed by KeySignatureClef, so the rows must stay in the order of that enum. Alto and tenor
// share one bitmap; the tenor's top is 31 pixels higher, about two staff steps, which moves the
// clef up one line.
constexpr ClefArt kClefs[kKeySignatureClefCount] = {
    {TONALIS_TEXT("Messages", "Treble Clef - "), TONALIS_TEXT("Descriptions", "treble clef"), bmp::kGClef, 45},
    {TONALIS_TEXT("Messages", "Bass Clef - "), TONALIS_TEXT("Descriptions", "bass clef"), bmp::kFClef, 105},
    {TONALIS_TEXT("Messages", "Alto Clef - "), TONALIS_TEXT("Descriptions", "alto clef"), bmp::kCClef, 105},
    {TONALIS_TEXT("Messages", "Tenor Clef - "), TONALIS_TEXT("Descriptions", "tenor clef"), bmp::kCClef, 74},
};
constexpr int kClefX = 32;

// Where the staff and the signature area go in the picture.
constexpr int kStaffX = 24;
constexpr int kStaffY = 15;
constexpr int kStaffWidth = 272;
constexpr int kStaffHeight = 300;
constexpr int kSignatureX = 128;
// Room for seven accidentals of 24 pixels; the area ends at 128 + 168 = 296, the same column as
// the staff's right edge at 24 + 272.
constexpr int kSignatureWidth = 168;
constexpr int kAccidentalAdvance = 24;
// Rows of the accidental bitmaps' tops at step 0; each step is 15 pixels.
constexpr int kSharpTop = 35;
// 15 less than the sharp's top because the flat sits lower in its bitmap: 20 + 55 and 35 + 40 both
// give row 75 at step 0.
constexpr int kFlatTop = 20;
constexpr int kStepHeight = 15;

// Guards the key tables: entry 0 stands for no item, and 15 is the last index.
bool ValidIndex(ItemCode item) { return item >= 1 && item < kKeySignatureCount; }

}  // namespace

int UsableClef(int clef) { return clef >= 0 && clef < kKeySignatureClefCount ? clef : kTrebleClef; }
int UsableMode(int mode) { return mode == kMinorMode ? kMinorMode : kMajorMode; }

const std::array<AnswerCode, kKeySignatureCount>& KeyTable(int mode) {
    return UsableMode(mode) == kMinorMode ? MinorKeyTable : MajorKeyTable;
}

// Scope 3 with rangeCount 2 gives 8 - 1 - 2 = 5 to 8 + 1 + 2 = 11, that is three flats to three
// sharps. Index 8 is in the range whatever the scope.
KeySignatureRange KeySignatureRangeOf(int scope, int rangeCount) {
    // A hand-edited count beyond the page's choices would reach past the
    // tables; it is held to them.
    const int n = std::clamp(rangeCount, 0, 6);
    return {scope & 2 ? kNoAccidentals - 1 - n : kNoAccidentals, scope & 1 ? kNoAccidentals + 1 + n : kNoAccidentals};
}

std::vector<KeySignatureIndex> GenerateKeySignatures(DrillRandom& random, KeySignatureRange range, int count) {
    const int m = range.values();
    return GenerateKeySignaturesBy(random, m, count, [&](int r) { return range.low + r % m; });
}

std::vector<KeySignatureIndex> GenerateKeySignaturesBy(DrillRandom& random, int m, int count,
                                                       const std::function<KeySignatureIndex(int)>& draw) {
    std::vector<KeySignatureIndex> items;
    if (count <= 0 || m <= 0) return items;
    items.reserve(static_cast<std::size_t>(count));
    // 99 is no signature index and no neighbour of one, so the first draws are not rejected for
    // what came before them.
    int last = 99, second = 99, third = 99;
    while (static_cast<int>(items.size()) < count) {
        const int v = draw(random.next());
        // A scope with neither sharps nor flats leaves the one signature
        // without accidentals; refusing its repeat would never end the run.
        if (m > 1) {
            if (v == last) continue;
            // Needs five values: the last one, its two neighbours and the second-last can rule out
            // four. With only four values, 2 after 4 would rule out 1, 2, 3 and 4, and the loop
            // would never end.
            if (m >= 5 && (v == second || std::abs(v - last) == 1)) continue;
            if (m >= 9 && v == third) continue;
        }
        items.push_back(v);
        third = second;
        second = last;
        last = v;
    }
    return items;
}

// Only the slot part of code is translated; the accidental bits are carried over and must match
// too, so C sharp does not pass for D flat.
bool KeySignatureAnswerRight(AnswerCode code, AnswerCode entry, int noteNameStyle) {
    if (code == kNoAnswer || entry == kNoAnswer) return false;
    const int slot = (code & 0xFF) - 'A';
    if (slot < 0 || slot > 6) return false;
    const AnswerCode accidental = code & (kFlatBit | kSharpBit);
    return (SlotToLetter(slot, noteNameStyle) | accidental) == entry;
}

// The result mixes two forms, slot code for naturals and letter for the rest, so it can't be
// handed to KeySignatureAnswerRight as the entry.
AnswerCode KeySignatureNoteBoxCode(AnswerCode entry, int noteNameStyle) {
    if (entry == kNoAnswer || (entry & (kFlatBit | kSharpBit))) return entry;
    return 'A' + LetterToSlot(static_cast<char>(entry), noteNameStyle);
}

void DrawStaff(Picture& picture, int clef) {
    const ClefArt& c = kClefs[UsableClef(clef)];
    picture.blitToRect(bmp::kStaff, kStaffX, kStaffY, kStaffX + kStaffWidth, kStaffY + kStaffHeight, RasterOp::Copy);
    // Combined by AND so that the staff lines already copied stay visible through the clef's
    // bitmap.
    picture.blitAtOffset(c.bitmap, kClefX, c.y, RasterOp::And);
}

void DrawKeySignature(Picture& picture, int clef, KeySignatureIndex index) {
    // Copying the bare staff first removes the previous signature, which the AND drawing below
    // could not do. It also comes before the index check, so an invalid index or 8 leaves an empty
    // staff.
    picture.blitToRect(bmp::kStaff, kSignatureX, kStaffY, kSignatureX + kSignatureWidth, kStaffY + kStaffHeight,
                       RasterOp::Copy);
    if (!ValidIndex(index) || index == kNoAccidentals) return;
    const int c = UsableClef(clef);
    const bool sharps = index > kNoAccidentals;
    const int n = std::abs(index - kNoAccidentals);
    for (int j = 0; j < n; ++j) {
        // The first sharp in the treble clef has step 2, so its top is 35 + 15 * 2 = 65 and its
        // centre, row 40 of the bitmap, lands on row 105.
        const int x = kSignatureX + kAccidentalAdvance * j;
        if (sharps)
            picture.blitAtOffset(bmp::kSharp, x, kSharpTop + kStepHeight * SharpPositions[c][j], RasterOp::And);
        else
            picture.blitAtOffset(bmp::kFlat, x, kFlatTop + kStepHeight * FlatPositions[c][j], RasterOp::And);
    }
}

std::string KeyName(AnswerCode key, int mode) {
    std::string name(1, static_cast<char>(key & 0xFF));
    if (key & kSharpBit) name += '#';
    if (key & kFlatBit) name += 'b';
    return name + (UsableMode(mode) == kMinorMode ? " minor" : " major");
}

// Returns the source text untranslated; callers pass it through the translation lookup themselves.
std::string ModeLabel(int mode) {
    return UsableMode(mode) == kMinorMode ? TONALIS_TEXT("Messages", "Minor Key")
                                          : TONALIS_TEXT("Messages", "Major Key");
}

std::string KeySignatureTitle(int clef, int mode) {
    return Tr("Messages", "Key Signature - ") + Tr("Messages", kClefs[UsableClef(clef)].title) +
           Tr("Messages", ModeLabel(mode));
}

// The picture's description for screen readers, in the user's language.
std::string DescribeKeySignature(KeySignatureIndex index, int clef) {
    const std::string clefName = Tr("Descriptions", kClefs[UsableClef(clef)].name);
    if (!ValidIndex(index)) return {};
    // The clef fills %1 when there is no count and %2 when there is one, so each format's
    // placeholders must match the way it is called.
    const auto say = [&](const char* format, std::string_view count = {}) {
        return count.empty() ? FillArgs(Tr("Descriptions", format), {clefName})
                             : FillArgs(Tr("Descriptions", format), {count, clefName});
    };
    if (index == kNoAccidentals) return say(TONALIS_TEXT("Descriptions", "Key signature without sharps or flats, %1"));
    const int n = std::abs(index - kNoAccidentals);
    const bool sharps = index > kNoAccidentals;
    if (n == 1)
        return say(sharps ? TONALIS_TEXT("Descriptions", "Key signature of one sharp, %1")
                          : TONALIS_TEXT("Descriptions", "Key signature of one flat, %1"));
    //: The number of sharps or flats, as in "Key signature of two sharps".
    constexpr const char* kCounts[] = {"",
                                       "",
                                       TONALIS_TEXT("Descriptions", "two"),
                                       TONALIS_TEXT("Descriptions", "three"),
                                       TONALIS_TEXT("Descriptions", "four"),
                                       TONALIS_TEXT("Descriptions", "five"),
                                       TONALIS_TEXT("Descriptions", "six"),
                                       TONALIS_TEXT("Descriptions", "seven")};
    return say(sharps ? TONALIS_TEXT("Descriptions", "Key signature of %1 sharps, %2")
                      : TONALIS_TEXT("Descriptions", "Key signature of %1 flats, %2"),
               Tr("Descriptions", kCounts[n]));
}

std::vector<ItemCode> KeySignatureDrill::generateItems(DrillRandom& random, const Settings& s) const {
    return GenerateKeySignatures(random, KeySignatureRangeOf(s.KeySignatureScope, s.KeySignatureRangeCount),
                                 s.DrillItemCount);
}

void KeySignatureDrill::paintBackground(PictureSet& pictures) const {
    DrawStaff(pictures.pictureOf(kKeySignaturePicture), drawn_.clef);
}

// The previous item is not needed, because DrawKeySignature clears the whole signature area
// itself.
void KeySignatureDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode, const Settings&) const {
    DrawKeySignature(pictures.pictureOf(kKeySignaturePicture), drawn_.clef, item);
}

std::string KeySignatureDrill::describeItem(ItemCode item) const { return DescribeKeySignature(item, drawn_.clef); }

AnswerCode KeySignatureDrill::expectedAnswer(ItemCode item, const Settings& s) const {
    if (!ValidIndex(item)) return kNoAnswer;
    return KeySignatureNoteBoxCode(KeyTable(drawn_.mode)[static_cast<std::size_t>(item)], s.NoteNameStyle);
}

// Ignores the expected code passed in, which is in the Note box's mixed form, and looks the key up
// again in the table as a letter.
bool KeySignatureDrill::answerMatches(AnswerCode code, AnswerCode, ItemCode item, const Settings& s) const {
    if (!ValidIndex(item)) return false;
    return KeySignatureAnswerRight(code, KeyTable(drawn_.mode)[static_cast<std::size_t>(item)], s.NoteNameStyle);
}

// Slots 0 to 6 are the letter buttons, 7 to 13 the sharps above them and 14
// to 20 the flats below.
int KeySignatureDrill::answerButtonId(int slot) const {
    if (slot < kAnswerButtonCount) return kFirstAnswerButton + slot;
    if (slot < 2 * kAnswerButtonCount) return kFirstSharpButton + slot - kAnswerButtonCount;
    return kFirstFlatButton + slot - 2 * kAnswerButtonCount;
}

// The letter here is a slot code, not yet a note name: slot 9 gives 9 % 7 = 2, so 'C' with the
// sharp bit.
AnswerCode KeySignatureDrill::buttonAnswer(int slot) const {
    const int letter = 'A' + slot % kAnswerButtonCount;
    if (slot < kAnswerButtonCount) return letter;
    return letter | (slot < 2 * kAnswerButtonCount ? kSharpBit : kFlatBit);
}

// Speaks the note's letter in the user's naming system, unlike buttonAnswer, whose code stays the
// same in every system.
std::string KeySignatureDrill::answerButtonName(int slot, const Settings& s) const {
    if (slot < kAnswerButtonCount) return DrillKindHooks::answerButtonName(slot, s);
    const char letter = SlotToLetter(slot % kAnswerButtonCount, s.NoteNameStyle);
    return FillArgs(TrLatin1("Descriptions", slot < 2 * kAnswerButtonCount ? TONALIS_TEXT("Descriptions", "%1 sharp")
                                                                           : TONALIS_TEXT("Descriptions", "%1 flat")),
                    {std::string(1, letter)});
}

std::vector<int> KeySignatureDrill::choiceControls() const {
    return {kFirstClefRadio, kFirstClefRadio + 1, kFirstClefRadio + 2, kFirstClefRadio + 3, kMajorRadio, kMinorRadio};
}

bool KeySignatureDrill::chosen(int id) const {
    if (id >= kFirstClefRadio && id < kFirstClefRadio + kKeySignatureClefCount)
        return drawn_.clef == id - kFirstClefRadio;
    if (id == kMajorRadio || id == kMinorRadio) return drawn_.mode == id - kMajorRadio;
    return false;
}

// Const, yet it changes the mutable choices. Only the picked field is written: if the profile held
// clef 9, picking minor still hands 9 back while the treble clef is drawn.
void KeySignatureDrill::choose(int id) const {
    if (id >= kFirstClefRadio && id < kFirstClefRadio + kKeySignatureClefCount) {
        drawn_.clef = kept_.clef = id - kFirstClefRadio;
    } else if (id == kMajorRadio || id == kMinorRadio) {
        drawn_.mode = kept_.mode = id - kMajorRadio;
    }
}

// kept_ takes the values exactly as read and drawn_ their usable form, so the clef can index the
// tables without further checks.
void KeySignatureDrill::setChoices(KeySignatureChoices read) {
    kept_ = read;
    drawn_ = {UsableClef(read.clef), UsableMode(read.mode)};
}

}  // namespace tonalis
