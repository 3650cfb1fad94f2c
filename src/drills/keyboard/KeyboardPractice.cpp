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

std::string KeyboardToNotePractice::itemText(const DrillKindHooks& kind, ItemCode item) const {
    return expectedText(kind, item) + " key";
}

std::string KeyboardToNotePractice::expectedText(const DrillKindHooks&, ItemCode item) const {
    // A black key by its sharp, as a MIDI key is named.
    if (IsBlackKey(item)) return MidiPitchName(KeyNoteNumber(item));
    return PitchName(static_cast<NaturalIndex>(item));
}

PixelSize KeyboardToNotePractice::mapSize() const { return {kKeyboardPictureSize.width, kKeyboardMapHeight}; }

std::vector<PracticeCell> KeyboardToNotePractice::drawMap(Picture& picture, const Settings&) const {
    const KeyboardToNoteDrill drill;
    return DrawKeyboardMap(picture, 0, [&](NaturalIndex v) { return std::vector<std::string>{itemText(drill, v)}; });
}

const PracticeHooks& KeyboardToNotePracticeHooks() {
    static const KeyboardToNotePractice hooks;
    return hooks;
}

}  // namespace tonalis
