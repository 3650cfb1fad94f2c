#include "drills/keyboard/KeyboardPractice.h"

#include <algorithm>
#include <cmath>

#include "drills/keyboard/Keyboard.h"
#include "resources/BitmapIds.h"

namespace tonalis {

std::vector<PracticeCell> DrawKeyboardMap(Picture& picture, int top,
                                          const std::function<std::vector<std::string>(NaturalIndex)>& itemsOf,
                                          int left, int right) {
    // A column of the bitmap, as it lands in the map.
    auto mapX = [&](int bitmapX) {
        return left + static_cast<int>(std::lround(double(bitmapX) * (right - left) / kKeyboardBitmapWidth));
    };
    picture.stretchToRect(bmp::kKeyboard, left, top + kKeyboardY, right, top + kKeyboardY + kKeyboardBitmapHeight,
                          RasterOp::Copy);
    std::vector<PracticeCell> cells;
    for (int i = 0; i < kWhiteKeys; ++i) {
        const auto v = static_cast<NaturalIndex>(i);
        std::vector<std::string> items = itemsOf(v);
        if (items.empty()) continue;
        const int x = mapX(kKeyPitch * i), next = mapX(kKeyPitch * (i + 1));
        // Two keys wide, centred under the key; odd keys on the second row.
        const int labelTop = top + kKeyboardPictureSize.height + (i % 2) * kKeyboardMapLabelHeight;
        PracticeCell c;
        c.item = items.front();
        c.moreItems.assign(items.begin() + 1, items.end());
        c.name = PitchName(v);
        c.x1 = x + 1;
        c.y1 = top + kWhiteBandTop + 1;
        c.x2 = next;
        c.y2 = top + kWhiteBandBottom;
        // Kept within the keyboard's margins, as wide as the drill's picture has.
        c.labelX1 = std::max(mapX(kKeyPitch * i - kKeyPitch / 2), left - kKeysLeft);
        c.labelY1 = labelTop;
        c.labelX2 = std::min(mapX(kKeyPitch * (i + 1) + kKeyPitch / 2), right + kKeysLeft);
        c.labelY2 = labelTop + kKeyboardMapLabelHeight;
        cells.push_back(std::move(c));
    }
    return cells;
}

std::string BlackKeyName(int i) {
    return HasBlackKeyRight(i) ? MidiPitchName(KeyNoteNumber(BlackKeyRightOf(i))) : std::string();
}

std::vector<PracticeCell> DrawBlackKeyCells(Picture& picture, int top, int labelsTop,
                                            const std::function<std::vector<std::string>(int)>& itemsOf, int left,
                                            int right) {
    auto mapX = [&](int bitmapX) {
        return left + static_cast<int>(std::lround(double(bitmapX) * (right - left) / kKeyboardBitmapWidth));
    };
    std::vector<PracticeCell> cells;
    for (int i = 0; i < kWhiteKeys; ++i) {
        std::vector<std::string> items = itemsOf(i);
        if (BlackKeyName(i).empty() || items.empty()) continue;
        // A white slot low on the key takes the colour (a colour multiplied
        // into black would not show); its name stands above the keys.
        const int x = mapX(kKeyPitch * (i + 1));
        PracticeCell c;
        c.item = items.front();
        c.moreItems.assign(items.begin() + 1, items.end());
        c.name = BlackKeyName(i);
        c.x1 = x - 4;
        c.y1 = top + kWhiteBandTop - 40;
        c.x2 = x + 5;
        c.y2 = top + kWhiteBandTop - 8;
        picture.fillEllipse(c.x1, c.y1, c.x2, c.y2, Rgb{255, 255, 255});
        c.labelX1 = std::max(mapX(kKeyPitch * i), left - kKeysLeft);
        c.labelY1 = labelsTop + (i % 2) * kKeyboardMapLabelHeight;
        c.labelX2 = std::min(mapX(kKeyPitch * (i + 2)), right + kKeysLeft);
        c.labelY2 = c.labelY1 + kKeyboardMapLabelHeight;
        cells.push_back(std::move(c));
    }
    return cells;
}

std::string KeyboardToNotePractice::itemText(const DrillKindHooks& kind, ItemCode item) const {
    return expectedText(kind, item) + " key";
}

std::string KeyboardToNotePractice::expectedText(const DrillKindHooks&, ItemCode item) const {
    // A black key by its sharp, as a MIDI key is named.
    if (IsBlackKey(item)) return MidiPitchName(KeyNoteNumber(item));
    return PitchName(static_cast<NaturalIndex>(item));
}

namespace {
// The black key right of white key i, as the history names it, the sharp
// first; none right of E, B and the last key.
std::vector<std::string> BlackKeyItems(int i) {
    const std::string sharp = BlackKeyName(i);
    if (sharp.empty()) return {};
    const std::string next = PitchName(static_cast<NaturalIndex>(i + 1));
    return {sharp + " key", next.substr(0, 1) + "b" + next.substr(1) + " key"};
}

bool HoldsBlackKeys(const std::set<std::string>& held) {
    for (int i = 0; i < kWhiteKeys; ++i)
        for (const std::string& item : BlackKeyItems(i))
            if (held.count(item)) return true;
    return false;
}
}  // namespace

PixelSize KeyboardToNotePractice::mapSize(const std::set<std::string>& held) const {
    return {kKeyboardPictureSize.width, kKeyboardMapHeight + (HoldsBlackKeys(held) ? kBlackKeyLabelsHeight : 0)};
}

std::vector<PracticeCell> KeyboardToNotePractice::drawMap(Picture& picture, const Settings&,
                                                          const std::set<std::string>& held) const {
    const KeyboardToNoteDrill drill;
    const int top = HoldsBlackKeys(held) ? kBlackKeyLabelsHeight : 0;
    std::vector<PracticeCell> cells =
        DrawKeyboardMap(picture, top, [&](NaturalIndex v) { return std::vector<std::string>{itemText(drill, v)}; });
    if (top == 0) return cells;
    const std::vector<PracticeCell> black = DrawBlackKeyCells(picture, top, 0, BlackKeyItems);
    cells.insert(cells.end(), black.begin(), black.end());
    return cells;
}

const PracticeHooks& KeyboardToNotePracticeHooks() {
    static const KeyboardToNotePractice hooks;
    return hooks;
}

}  // namespace tonalis
