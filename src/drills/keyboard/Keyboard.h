#pragma once

// The two piano-keyboard drills on 29 white keys, C2 to C6: Keyboard-to-Note
// marks a key to be named with the letter buttons, Note-to-Keyboard shows a
// note on the grand staff to be answered by clicking its key. Only white
// keys are items or answers, unless the drill asks sharps and flats: then
// the black keys join them.

#include <optional>
#include <string>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drills/Enharmonics.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

inline constexpr int kKeyboardPicture = 1014;
inline constexpr PixelSize kKeyboardPictureSize{721, 160};
inline constexpr int kWhiteKeys = 29;
// The keyboard bitmap's top-left in the picture, and the width of a key.
inline constexpr int kKeyboardX = 12;
inline constexpr int kKeyboardY = 16;
inline constexpr int kKeyPitch = 24;
// The band below the black keys, where only white keys show: a press
// strictly between these rows answers, and the hand cursor shows from the
// first row up to the second, excluded.
inline constexpr int kWhiteBandTop = 96;
inline constexpr int kWhiteBandBottom = 144;
// The keys' span in the picture, left inclusive, right exclusive.
inline constexpr int kKeysLeft = kKeyboardX;
inline constexpr int kKeysRight = kKeyboardX + kWhiteKeys * kKeyPitch;  // 708
// The keyboard bitmap's size: the keys and the closing line of the last.
inline constexpr int kKeyboardBitmapWidth = kWhiteKeys * kKeyPitch + 1;
inline constexpr int kKeyboardBitmapHeight = kWhiteBandBottom - kKeyboardY;

// The key disc of a StaffPosition: the box its ellipse fills, right and
// bottom excluded, wholly inside the white part of the key.
struct DiscBox {
    int x1, y1, x2, y2;
};
constexpr DiscBox KeyDisc(StaffPosition p) { return {352 + 24 * p, 116, 370 + 24 * p, 134}; }

// The StaffPosition of the white key under x of the picture: -14 (C2) to 14
// (C6) over the keys, -15 and 15 in the side margins, which are no key.
constexpr int KeyAtX(int x) {
    const int c = x / 12;
    return (c + 1) / 2 - 15;
}

// ---- Black keys -------------------------------------------------------------
// A key of the whole keyboard as an item: a white key's NaturalIndex, or a
// black key as the flag over the NaturalIndex of the white key to its left.
// C#2 to A#5: twenty black keys; the cut one at the right edge is no key.
inline constexpr ItemCode kBlackKeyFlag = 0x40;
inline constexpr int kBlackKeys = 20;
constexpr bool IsBlackKey(ItemCode key) { return key >= 0 && (key & kBlackKeyFlag) != 0; }
constexpr NaturalIndex WhiteKeyOf(ItemCode key) { return static_cast<NaturalIndex>(key & ~kBlackKeyFlag); }
constexpr bool HasBlackKeyRight(int white) {
    const char letter = NoteLetter(white - kMiddleC);
    return white >= 0 && white < kWhiteKeys - 1 && letter != 'E' && letter != 'B';
}
constexpr ItemCode BlackKeyRightOf(int white) { return kBlackKeyFlag | white; }
// The MIDI note of a key, and the key of a MIDI note (C2 to C6).
int KeyNoteNumber(ItemCode key);
std::optional<ItemCode> KeyOfNoteNumber(int noteNumber);
// Every key from C2 up, white and black, in the order of their pitches.
std::vector<ItemCode> AllKeys(bool withBlack);
// A black key's columns in the picture, right excluded; its rows are the
// keyboard's top down to the black keys' lower outline.
struct KeySpan {
    int x1, x2;
};
KeySpan BlackKeySpan(int white);
inline constexpr int kBlackKeysTop = kKeyboardY;
inline constexpr int kBlackKeysBottom = kKeyboardY + 81;  // excluded
// The disc on a black key: inside its grey border, low on the key.
DiscBox BlackKeyDisc(int white);

// A pointed black key: the place beyond every white key's position.
inline constexpr PointedAnswer kBlackKeyPlace = 100;
constexpr PointedAnswer BlackKeyPlace(int white) { return kBlackKeyPlace + white; }
// The MIDI note of a pointed place: a key of the keyboard, nothing for the
// margins and for the flash-card time-out.
std::optional<int> KeyPlaceNoteNumber(PointedAnswer place);

// What a press at (x, y) of the keyboard picture answers: nothing outside
// the picture or outside the white-only band, else the key (or margin) under
// the pointer. With black keys, the upper part answers too: a black key,
// or the white key between them.
std::optional<PointedAnswer> KeyboardAnswerAt(int x, int y, bool withBlack = false);
// The pointer over the keys' white-only band, or with black keys over any
// part of the keys.
bool OverKeyboard(int x, int y, bool withBlack = false);
// A clicked position against the item's: right, the right letter in another
// octave (a key of the keyboard only), or wrong.
Verdict JudgeKey(PointedAnswer clicked, StaffPosition item);
// The same by pitch, for items that may be sharps and flats: the place's
// note against the item's sounding note.
Verdict JudgeKeyByPitch(PointedAnswer clicked, std::optional<int> itemNote);
// "Red dot on white key 15 of 29, counted from the left".
std::string DescribeKeyDisc(StaffPosition p);
// The same for any key.
std::string DescribeKeyMark(ItemCode key);

void PaintKeyboard(Picture& picture);
// The red disc marks a key, the white one takes the mark away again.
void MarkKey(Picture& picture, StaffPosition p, bool mark);
// The same for any key; a black key's disc is taken away in black.
void MarkAnyKey(Picture& picture, ItemCode key, bool mark);

class KeyboardToNoteDrill final : public AccidentalNamingHooks {
public:
    DrillKind kind() const override { return DrillKind::KeyboardToNote; }
    int pictureId() const override { return kKeyboardPicture; }
    PixelSize pictureSize() const override { return kKeyboardPictureSize; }
    // All 29 keys whatever Range says.
    ItemRange range(int) const override { return {0, kWhiteKeys}; }
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    StaffPosition positionOf(ItemCode item) const override { return ToStaffPosition(WhiteKeyOf(item)); }
    AnswerCode expectedAnswer(ItemCode item, const Settings& s) const override;
    bool answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const override;
    Pitch pitchOf(ItemCode item) const override;
    void paintPicture(Picture& picture) const override { PaintKeyboard(picture); }
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    void drawItem(Picture& picture, StaffPosition p, StaffPosition previous, bool erasePrevious) const override;
    std::string describeItem(ItemCode item) const override { return DescribeKeyMark(item); }
    std::string describePosition(StaffPosition p) const override { return DescribeKeyDisc(p); }
    std::string pictureName(int) const override { return TONALIS_TEXT("Descriptions", "Keyboard"); }
    ResultLineRules resultLine() const override { return {true, true, false}; }
};

class NoteToKeyboardDrill final : public DrillKindHooks {
public:
    DrillKind kind() const override { return DrillKind::NoteToKeyboard; }
    int pictureId() const override { return kKeyboardPicture; }
    PixelSize pictureSize() const override { return kKeyboardPictureSize; }
    std::vector<int> pictureIds() const override;
    ItemRange range(int rangeSetting) const override;
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    // The grand staff's notes of the content that a key plays.
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    void paintBackground(PictureSet& pictures) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
    int describedPicture() const override;
    std::string pictureName(int controlId) const override;
    StaffPosition positionOf(ItemCode item) const override;
    Pitch pitchOf(ItemCode item) const override;

    int answerButtonCount() const override { return 0; }
    ResultLineRules resultLine() const override { return {true, true, true}; }
    int pointingControl() const override { return kKeyboardPicture; }
    std::optional<PointedAnswer> answerAt(int x, int y) const override { return KeyboardAnswerAt(x, y); }
    bool overTarget(int x, int y) const override { return OverKeyboard(x, y); }
    std::optional<PointedAnswer> answerAt(int x, int y, const Settings& s) const override;
    bool overTarget(int x, int y, const Settings& s) const override;
    std::optional<PointedAnswer> placeOfPitch(int noteNumber) const override;
    int pointingCursor() const override;
    Verdict judgePointed(PointedAnswer answer, ItemCode item) const override;
    KeyAnswering keyAnswering() const override { return KeyAnswering::ByPitch; }
    void markAnswer(PictureSet& pictures, ItemCode item, bool mark) const override;
    std::vector<PointingTarget> pointingTargets() const override;
    std::vector<PointingTarget> pointingTargets(const Settings& s) const override;
    int disableStopFocus() const override { return kStatusLine; }
};

// Dialogs 135 and 163.
DialogTemplate KeyboardToNoteDialogTemplate();
DialogTemplate NoteToKeyboardDialogTemplate();

}  // namespace tonalis
