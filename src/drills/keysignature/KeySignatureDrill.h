#pragma once

// The Key Signature drill: a key signature of up to seven sharps or flats on
// a staff in one of four clefs, named as its major or minor key with the
// letter buttons and the sharp and flat buttons above and below them. It
// plays no pitch.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "resources/DialogLayouts.h"
#include "settings/Translate.h"

namespace tonalis {

// 8 is the signature without accidentals, 8 + n the one of n sharps and
// 8 - n the one of n flats; 0 stands for no item.
using KeySignatureIndex = int;
inline constexpr KeySignatureIndex kNoKeySignature = 0;
inline constexpr KeySignatureIndex kNoAccidentals = 8;
inline constexpr int kKeySignatureCount = 16;

// The key each signature stands for, as a note letter with its accidental.
inline constexpr std::array<AnswerCode, kKeySignatureCount> MajorKeyTable = {
    kNoAnswer,
    'C' | kFlatBit,
    'G' | kFlatBit,
    'D' | kFlatBit,
    'A' | kFlatBit,
    'E' | kFlatBit,
    'B' | kFlatBit,
    'F',
    'C',
    'G',
    'D',
    'A',
    'E',
    'B',
    'F' | kSharpBit,
    'C' | kSharpBit,
};
inline constexpr std::array<AnswerCode, kKeySignatureCount> MinorKeyTable = {
    kNoAnswer,
    'A' | kFlatBit,
    'E' | kFlatBit,
    'B' | kFlatBit,
    'F',
    'C',
    'G',
    'D',
    'A',
    'E',
    'B',
    'F' | kSharpBit,
    'C' | kSharpBit,
    'G' | kSharpBit,
    'D' | kSharpBit,
    'A' | kSharpBit,
};

enum KeySignatureClef : int { kTrebleClef = 0, kBassClef = 1, kAltoClef = 2, kTenorClef = 3 };
enum KeySignatureMode : int { kMajorMode = 0, kMinorMode = 1 };
inline constexpr int kKeySignatureClefCount = 4;

// Staff steps of the accidentals in writing order (sharps F C G D A E B,
// flats B E A D G C F), counted downwards: 2 is the top line, 10 the bottom
// line, odd steps the spaces between and beside them.
inline constexpr int SharpPositions[kKeySignatureClefCount][7] = {
    {2, 5, 1, 4, 7, 3, 6},
    {4, 7, 3, 6, 9, 5, 8},
    {3, 6, 2, 5, 8, 4, 7},
    {8, 4, 7, 3, 6, 2, 5},
};
inline constexpr int FlatPositions[kKeySignatureClefCount][7] = {
    {6, 3, 7, 4, 8, 5, 9},
    {8, 5, 9, 6, 10, 7, 11},
    {7, 4, 8, 5, 9, 6, 10},
    {5, 2, 6, 3, 7, 4, 8},
};

// Control ids of dialog 236 beyond the common ones.
enum KeySignatureControls : int {
    kKeySignaturePicture = 1141,
    kModeLabel = 1142,
    kFirstClefRadio = 1130,  // treble, bass, alto, tenor
    kMajorRadio = 1128,
    kMinorRadio = 1129,
    kFirstSharpButton = kFirstSharpAnswerButton,  // to 1140, above the letters A to G
    kFirstFlatButton = kFirstFlatAnswerButton,    // to 1031, below them
};
inline constexpr int kKeySignatureButtonCount = 21;

// A profile value outside the choices draws as the first one: a clef outside
// 0 to 3 as the treble clef, a mode other than 1 as major.
int UsableClef(int clef);
int UsableMode(int mode);

// The answer table of a mode.
const std::array<AnswerCode, kKeySignatureCount>& KeyTable(int mode);

// The indices a run draws from, low to high, for KeySignatureScope (bit 0
// sharps, bit 1 flats) and KeySignatureRangeCount (up to count + 1
// accidentals).
struct KeySignatureRange {
    KeySignatureIndex low;
    KeySignatureIndex high;
    int values() const { return high - low + 1; }
};
KeySignatureRange KeySignatureRangeOf(int scope, int rangeCount);

// count signatures from the range, each rejected while it repeats the last
// (up to four values), also the second-last or lies next to the last (five to
// eight), or also repeats the third-last (nine or more).
std::vector<KeySignatureIndex> GenerateKeySignatures(DrillRandom& random, KeySignatureRange range, int count);
// The same rules for a range of `values` signatures, each candidate drawn
// from one NextRandom() value by draw.
std::vector<KeySignatureIndex> GenerateKeySignaturesBy(DrillRandom& random, int values, int count,
                                                       const std::function<KeySignatureIndex(int)>& draw);

// Whether answer code (a button's slot code with its accidental bits) names
// the key of entry: in letter space, the slot turned into its note letter in
// the naming system first. The enharmonic key is wrong.
bool KeySignatureAnswerRight(AnswerCode code, AnswerCode entry, int noteNameStyle);

// What the Note box is given for a key: a natural key as the slot code of the
// button that answers it, a sharp or flat key as its letter and accidental.
AnswerCode KeySignatureNoteBoxCode(AnswerCode entry, int noteNameStyle);

// The staff with the clef: bitmap 175 at (24, 15), the clef ANDed at x 32.
void DrawStaff(Picture& picture, int clef);
// Clears the signature area and draws signature index on it.
void DrawKeySignature(Picture& picture, int clef, KeySignatureIndex index);

// "Key Signature - Treble Clef - Major Key".
std::string KeySignatureTitle(int clef, int mode);
// "F# major", "Eb minor": the key of an answer code, a letter with its
// accidental bits.
std::string KeyName(AnswerCode key, int mode);
// "Major Key" or "Minor Key".
std::string ModeLabel(int mode);
// "Key signature of three flats, treble clef".
std::string DescribeKeySignature(KeySignatureIndex index, int clef);

// Dialog 236.
DialogTemplate KeySignatureDialogTemplate();

// The drill's own choices, as the profile holds them.
struct KeySignatureChoices {
    int clef = kTrebleClef;
    int mode = kMajorMode;
    bool operator==(const KeySignatureChoices&) const = default;
};

class KeySignatureDrill final : public DrillKindHooks {
public:
    KeySignatureDrill() = default;
    KeySignatureDrill(int clef, int mode) { setChoices({clef, mode}); }

    DrillKind kind() const override { return DrillKind::KeySignature; }
    int pictureId() const override { return kKeySignaturePicture; }
    PixelSize pictureSize() const override { return {320, 330}; }
    int pitchWaveStringId() const override { return 0; }
    Instrument instrument() const override { return {.sounds = false}; }
    // One key cannot tell F sharp from G flat: no answers from a MIDI keyboard.
    KeyAnswering keyAnswering() const override { return KeyAnswering::None; }
    StaffPosition initialPosition() const override { return kNoKeySignature; }

    // Range is not read: the generator is the drill's own.
    ItemRange range(int) const override { return {}; }
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    // ShowNote is not read: the signature is always drawn.
    bool itemShown(const Settings&) const override { return true; }
    void paintBackground(PictureSet& pictures) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
    StaffPosition positionOf(ItemCode item) const override { return item; }
    AnswerCode expectedAnswer(ItemCode item, const Settings& s) const override;

    int answerButtonCount() const override { return kKeySignatureButtonCount; }
    int answerButtonId(int slot) const override;
    AnswerCode buttonAnswer(int slot) const override;
    std::string answerButtonName(int slot, const Settings& s) const override;
    // KeyboardAccelerator is not read: typed letters answer nothing here.
    bool answerAccessKeys(const Settings&) const override { return false; }
    bool answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const override;

    std::vector<int> choiceControls() const override;
    bool chosen(int controlId) const override;
    void choose(int controlId) const override;
    // The choices live in the kind object while the dialog is open, handed
    // in and taken back by the launcher.
    KeySignatureChoices choices() const { return kept_; }
    void setChoices(KeySignatureChoices read);
    std::string caption() const override { return KeySignatureTitle(drawn_.clef, drawn_.mode); }
    std::vector<std::pair<int, std::string>> labelTexts() const override {
        return {{kModeLabel, TrLatin1("Messages", ModeLabel(drawn_.mode))}};
    }

    int clef() const { return drawn_.clef; }
    int mode() const { return drawn_.mode; }

private:
    // What is drawn, always usable, and what is handed back at close: the
    // values read until a radio is picked, so that opening and closing the
    // dialog changes nothing. A pick in the dialog changes both.
    mutable KeySignatureChoices drawn_;
    mutable KeySignatureChoices kept_;
};

}  // namespace tonalis
