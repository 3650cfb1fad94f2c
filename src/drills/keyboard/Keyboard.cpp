#include "drills/keyboard/Keyboard.h"

#include "drills/grandstaff/GrandStaff.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
std::string KeyPlace(StaffPosition p) {
    return "white key " + std::to_string(p + 14 + 1) + " of " + std::to_string(kWhiteKeys) + ", counted from the left";
}
}  // namespace

std::optional<PointedAnswer> KeyboardAnswerAt(int x, int y) {
    if (x < 0 || x >= kKeyboardPictureSize.width || y < 0 || y >= kKeyboardPictureSize.height) return std::nullopt;
    if (y <= kWhiteBandTop || y >= kWhiteBandBottom) return std::nullopt;
    return KeyAtX(x);
}

bool OverKeyboard(int x, int y) {
    return x >= kKeysLeft && x < kKeysRight && y >= kWhiteBandTop && y < kWhiteBandBottom;
}

Verdict JudgeKey(PointedAnswer clicked, StaffPosition item) {
    if (clicked == item) return Verdict::Right;
    const bool onKeyboard = clicked >= -14 && clicked <= 14;
    if (onKeyboard && item != kNoItem && (clicked - item) % 7 == 0) return Verdict::WrongOctave;
    return Verdict::Wrong;
}

std::string DescribeKeyDisc(StaffPosition p) { return "Red dot on " + KeyPlace(p); }

void PaintKeyboard(Picture& picture) { picture.blitAtOffset(bmp::kKeyboard, kKeyboardX, kKeyboardY, RasterOp::Copy); }

void MarkKey(Picture& picture, StaffPosition p, bool mark) {
    const DiscBox d = KeyDisc(p);
    picture.fillEllipse(d.x1, d.y1, d.x2, d.y2, mark ? kRed : Rgb{255, 255, 255});
}

void KeyboardToNoteDrill::drawItem(Picture& picture, StaffPosition p, StaffPosition previous, bool) const {
    if (previous != kNoItem) MarkKey(picture, previous, false);
    if (p != kNoItem) MarkKey(picture, p, true);
}

std::vector<int> NoteToKeyboardDrill::pictureIds() const { return {kKeyboardPicture, kGrandStaffPicture}; }

ItemRange NoteToKeyboardDrill::range(int rangeSetting) const { return GrandStaffRange(Staff::Treble, rangeSetting); }

std::vector<ItemCode> NoteToKeyboardDrill::generateItems(DrillRandom& random, const Settings& s) const {
    return GenerateGrandStaffItems(random, s.Range, s.DrillItemCount);
}

void NoteToKeyboardDrill::paintBackground(PictureSet& pictures) const {
    PaintGrandStaff(pictures.pictureOf(kGrandStaffPicture));
    PaintKeyboard(pictures.pictureOf(kKeyboardPicture));
}

void NoteToKeyboardDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    ShowOnGrandStaff(pictures.pictureOf(kGrandStaffPicture), item, previous, s.ShowNote != 0);
}

std::string NoteToKeyboardDrill::describeItem(ItemCode item) const { return DescribeGrandStaffItem(item); }

int NoteToKeyboardDrill::describedPicture() const { return kGrandStaffPicture; }

std::string NoteToKeyboardDrill::pictureName(int controlId) const {
    return controlId == kGrandStaffPicture ? "Grand staff" : "Keyboard";
}

StaffPosition NoteToKeyboardDrill::positionOf(ItemCode item) const { return ToStaffPosition(IndexOf(item)); }

Pitch NoteToKeyboardDrill::pitchOf(ItemCode item) const { return DrillKindHooks::pitchOf(IndexOf(item)); }

int NoteToKeyboardDrill::pointingCursor() const { return bmp::kCursorKeyHand; }

Verdict NoteToKeyboardDrill::judgePointed(PointedAnswer answer, ItemCode item) const {
    return JudgeKey(answer, item == kNoItemCode ? kNoItem : positionOf(item));
}

void NoteToKeyboardDrill::markAnswer(PictureSet& pictures, ItemCode item, bool mark) const {
    if (item == kNoItemCode) return;
    const StaffPosition p = positionOf(item);
    MarkKey(pictures.pictureOf(kKeyboardPicture), p, mark);
    pictures.describe(kKeyboardPicture, mark ? DescribeKeyDisc(p) : std::string());
}

std::vector<PointingTarget> NoteToKeyboardDrill::pointingTargets() const {
    // The white-only band of each key: exactly where a click answers it.
    std::vector<PointingTarget> keys;
    for (int i = 0; i < kWhiteKeys; ++i) {
        const int x = kKeysLeft + kKeyPitch * i;
        keys.push_back({i - 14, x, kWhiteBandTop + 1, x + kKeyPitch, kWhiteBandBottom, KeyPlace(i - 14)});
    }
    return keys;
}

}  // namespace tonalis
