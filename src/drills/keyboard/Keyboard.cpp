#include "drills/keyboard/Keyboard.h"

#include "drill/PracticeHooks.h"
#include "drills/Enharmonics.h"
#include "drills/grandstaff/GrandStaff.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
std::string KeyPlace(StaffPosition p) {
    return FillArgs(Tr("Descriptions", "white key %1 of %2, counted from the left"),
                    {std::to_string(p + 14 + 1), std::to_string(kWhiteKeys)});
}

// The black keys of an octave from its C, left columns and widths as the
// keyboard bitmap draws them, by the letter of the white key to their left.
constexpr int kOctaveWidth = 7 * kKeyPitch;
constexpr int kBlackKeyWidth = 15;
constexpr int BlackKeyLeft(char letter) {
    switch (letter) {
        case 'C': return 15;
        case 'D': return 43;
        case 'F': return 87;
        case 'G': return 113;
        default: return 139;  // A
    }
}

// The number of the black key right of a white key, 1 for C#2.
int BlackKeyNumber(int white) {
    int n = 0;
    for (int i = 0; i <= white; ++i) n += HasBlackKeyRight(i) ? 1 : 0;
    return n;
}

std::string BlackKeyPlaceText(int white) {
    return FillArgs(Tr("Descriptions", "black key %1 of %2, counted from the left"),
                    {std::to_string(BlackKeyNumber(white)), std::to_string(kBlackKeys)});
}

// The black key under (x, y) of the picture, by the white key to its left.
std::optional<int> BlackKeyAt(int x, int y) {
    if (y < kBlackKeysTop || y >= kBlackKeysBottom || x < kKeysLeft) return std::nullopt;
    const int white = KeyAtX(x) + kMiddleC;
    // The black key over a white key's left edge belongs to the key before.
    for (const int w : {white - 1, white}) {
        if (!HasBlackKeyRight(w)) continue;
        const KeySpan span = BlackKeySpan(w);
        if (x >= span.x1 && x < span.x2) return w;
    }
    return std::nullopt;
}
}  // namespace

int KeyNoteNumber(ItemCode key) { return NoteNumber(WhiteKeyOf(key)) + (IsBlackKey(key) ? 1 : 0); }

std::optional<ItemCode> KeyOfNoteNumber(int noteNumber) {
    for (const ItemCode key : AllKeys(true))
        if (KeyNoteNumber(key) == noteNumber) return key;
    return std::nullopt;
}

std::vector<ItemCode> AllKeys(bool withBlack) {
    std::vector<ItemCode> keys;
    for (int white = 0; white < kWhiteKeys; ++white) {
        keys.push_back(white);
        if (withBlack && HasBlackKeyRight(white)) keys.push_back(BlackKeyRightOf(white));
    }
    return keys;
}

KeySpan BlackKeySpan(int white) {
    const int left = kKeyboardX + kOctaveWidth * (white / 7) + BlackKeyLeft(NoteLetter(white - kMiddleC));
    return {left, left + kBlackKeyWidth};
}

DiscBox BlackKeyDisc(int white) {
    // Between the grey border's columns 2 and 12 of the key, above its lower
    // grey line.
    const KeySpan span = BlackKeySpan(white);
    return {span.x1 + 3, kKeyboardY + 62, span.x1 + 12, kKeyboardY + 71};
}

std::optional<int> KeyPlaceNoteNumber(PointedAnswer place) {
    if (place >= -kMiddleC && place <= kMiddleC) return NoteNumber(static_cast<NaturalIndex>(place + kMiddleC));
    const int white = place - kBlackKeyPlace;
    if (HasBlackKeyRight(white)) return KeyNoteNumber(BlackKeyRightOf(white));
    return std::nullopt;
}

std::optional<PointedAnswer> KeyboardAnswerAt(int x, int y, bool withBlack) {
    if (x < 0 || x >= kKeyboardPictureSize.width || y < 0 || y >= kKeyboardPictureSize.height) return std::nullopt;
    if (withBlack && y >= kBlackKeysTop && y <= kWhiteBandTop) {
        if (const auto black = BlackKeyAt(x, y)) return BlackKeyPlace(*black);
        if (x >= kKeysLeft && x < kKeysRight) return KeyAtX(x);
        return std::nullopt;
    }
    if (y <= kWhiteBandTop || y >= kWhiteBandBottom) return std::nullopt;
    return KeyAtX(x);
}

bool OverKeyboard(int x, int y, bool withBlack) {
    const int top = withBlack ? kBlackKeysTop : kWhiteBandTop;
    return x >= kKeysLeft && x < kKeysRight && y >= top && y < kWhiteBandBottom;
}

Verdict JudgeKeyByPitch(PointedAnswer clicked, std::optional<int> itemNote) {
    const std::optional<int> note = KeyPlaceNoteNumber(clicked);
    if (!note || !itemNote) return Verdict::Wrong;
    if (*note == *itemNote) return Verdict::Right;
    return (*note - *itemNote) % 12 == 0 ? Verdict::WrongOctave : Verdict::Wrong;
}

Verdict JudgeKey(PointedAnswer clicked, StaffPosition item) {
    if (clicked == item) return Verdict::Right;
    const bool onKeyboard = clicked >= -14 && clicked <= 14;
    if (onKeyboard && item != kNoItem && (clicked - item) % 7 == 0) return Verdict::WrongOctave;
    return Verdict::Wrong;
}

std::string DescribeKeyDisc(StaffPosition p) { return DescribeMarkOn(KeyPlace(p)); }

std::string DescribeKeyMark(ItemCode key) {
    if (IsBlackKey(key)) return DescribeMarkOn(BlackKeyPlaceText(WhiteKeyOf(key)));
    return DescribeKeyDisc(ToStaffPosition(WhiteKeyOf(key)));
}

void PaintKeyboard(Picture& picture) { picture.blitAtOffset(bmp::kKeyboard, kKeyboardX, kKeyboardY, RasterOp::Copy); }

void MarkKey(Picture& picture, StaffPosition p, bool mark) {
    const DiscBox d = KeyDisc(p);
    picture.fillEllipse(d.x1, d.y1, d.x2, d.y2, mark ? kRed : Rgb{255, 255, 255});
}

void MarkAnyKey(Picture& picture, ItemCode key, bool mark) {
    if (!IsBlackKey(key)) return MarkKey(picture, ToStaffPosition(WhiteKeyOf(key)), mark);
    const DiscBox d = BlackKeyDisc(WhiteKeyOf(key));
    picture.fillEllipse(d.x1, d.y1, d.x2, d.y2, mark ? kRed : kBlack);
}

void KeyboardToNoteDrill::drawItem(Picture& picture, StaffPosition p, StaffPosition previous, bool) const {
    if (previous != kNoItem) MarkKey(picture, previous, false);
    if (p != kNoItem) MarkKey(picture, p, true);
}

std::vector<ItemCode> KeyboardToNoteDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (ContentOf(s, DrillKindName(kind())).isDefault()) return DrillKindHooks::generateItems(random, s);
    return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
}

std::vector<DrawnItem> KeyboardToNoteDrill::itemPool(const Settings& s) const {
    // The keys, compared by pitch: a neighbour is a semitone away.
    std::vector<std::pair<DrawnItem, int>> keys;
    for (const ItemCode key : AllKeys(AsksAccidentals(s, kind())))
        keys.push_back({{KeyNoteNumber(key), key}, KeyNoteNumber(key)});
    return PoolByPitch(ContentOf(s, DrillKindName(kind())), keys);
}

AnswerCode KeyboardToNoteDrill::expectedAnswer(ItemCode item, const Settings& s) const {
    if (!IsBlackKey(item)) return DrillKindHooks::expectedAnswer(item, s);
    return SpeltAbove(positionOf(item), s, kind());
}

bool KeyboardToNoteDrill::answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const {
    // A black key has two names, and both are right.
    if (IsBlackKey(item)) return NamesAbove(code, positionOf(item), s.NoteNameStyle);
    return code == expected;
}

Pitch KeyboardToNoteDrill::pitchOf(ItemCode item) const {
    // The piano recording holds the white keys only: a black key is heard
    // over MIDI alone.
    if (IsBlackKey(item)) return {KeyNoteNumber(item), 0, 0};
    return DrillKindHooks::pitchOf(item);
}

void KeyboardToNoteDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    Picture& picture = pictures.pictureOf(pictureId());
    if (previous != kNoItemCode) MarkAnyKey(picture, previous, false);
    MarkAnyKey(picture, item, true);
}

std::vector<int> NoteToKeyboardDrill::pictureIds() const { return {kKeyboardPicture, kGrandStaffPicture}; }

ItemRange NoteToKeyboardDrill::range(int rangeSetting) const { return GrandStaffRange(Staff::Treble, rangeSetting); }

std::vector<ItemCode> NoteToKeyboardDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind())).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
    return GenerateGrandStaffItems(random, s.Range, s.DrillItemCount);
}

std::vector<DrawnItem> NoteToKeyboardDrill::itemPool(const Settings& s) const {
    std::vector<DrawnItem> pool = GrandStaffPool(s, DrillKindName(kind()));
    // A leger-line note beyond C2 or C6 has no key to answer it.
    std::erase_if(pool, [&](const DrawnItem& d) { return !KeyOfNoteNumber(pitchOf(d.code).noteNumber); });
    if (pool.empty()) {
        Settings plain = s;
        plain.Content.erase(std::string(DrillKindName(kind())));
        return GrandStaffPool(plain, DrillKindName(kind()));
    }
    return pool;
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
    return controlId == kGrandStaffPicture ? TONALIS_TEXT("Descriptions", "Grand staff")
                                           : TONALIS_TEXT("Descriptions", "Keyboard");
}

StaffPosition NoteToKeyboardDrill::positionOf(ItemCode item) const { return ToStaffPosition(IndexOf(item)); }

Pitch NoteToKeyboardDrill::pitchOf(ItemCode item) const {
    // The natural and its sharp or flat, without the staff.
    return DrillKindHooks::pitchOf(item == kNoItemCode ? item : item & ~0xFF00);
}

int NoteToKeyboardDrill::pointingCursor() const { return bmp::kCursorKeyHand; }

std::optional<PointedAnswer> NoteToKeyboardDrill::answerAt(int x, int y, const Settings& s) const {
    return KeyboardAnswerAt(x, y, AsksAccidentals(s, kind()));
}

bool NoteToKeyboardDrill::overTarget(int x, int y, const Settings& s) const {
    return OverKeyboard(x, y, AsksAccidentals(s, kind()));
}

std::optional<PointedAnswer> NoteToKeyboardDrill::placeOfPitch(int noteNumber) const {
    // A black key is a place only on the keyboard; anywhere else the note
    // answers as before, which no item matches.
    const std::optional<ItemCode> key = KeyOfNoteNumber(noteNumber);
    if (key && IsBlackKey(*key)) return BlackKeyPlace(WhiteKeyOf(*key));
    return DrillKindHooks::placeOfPitch(noteNumber);
}

Verdict NoteToKeyboardDrill::judgePointed(PointedAnswer answer, ItemCode item) const {
    // By pitch, so a sharp on the staff is answered by its black key; for
    // the natural notes this is the comparison of positions.
    if (item == kNoItemCode) return Verdict::Wrong;
    return JudgeKeyByPitch(answer, pitchOf(item).noteNumber);
}

void NoteToKeyboardDrill::markAnswer(PictureSet& pictures, ItemCode item, bool mark) const {
    if (item == kNoItemCode) return;
    const std::optional<ItemCode> key = KeyOfNoteNumber(pitchOf(item).noteNumber);
    if (!key) return;
    MarkAnyKey(pictures.pictureOf(kKeyboardPicture), *key, mark);
    pictures.describe(kKeyboardPicture, mark ? DescribeKeyMark(*key) : std::string());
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

std::vector<PointingTarget> NoteToKeyboardDrill::pointingTargets(const Settings& s) const {
    if (!AsksAccidentals(s, kind())) return pointingTargets();
    // The black keys between the white ones, in the order of the pitches.
    std::vector<PointingTarget> keys;
    for (const PointingTarget& white : pointingTargets()) {
        keys.push_back(white);
        const int w = white.answer + kMiddleC;
        if (!HasBlackKeyRight(w)) continue;
        const KeySpan span = BlackKeySpan(w);
        keys.push_back({BlackKeyPlace(w), span.x1, kBlackKeysTop, span.x2, kBlackKeysBottom, BlackKeyPlaceText(w)});
    }
    return keys;
}

}  // namespace tonalis
