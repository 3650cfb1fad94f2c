#pragma once

// The practice history of Keyboard-to-Note: "C4 key" items, and the keyboard
// of the Progress window with each white key coloured. The keyboard part of
// the map serves Note-to-Keyboard too.

#include <functional>
#include <string>
#include <vector>

#include "drill/PracticeHooks.h"
#include "drills/keyboard/Keyboard.h"

namespace tonalis {

class KeyboardToNotePractice final : public PracticeHooks {
public:
    std::string itemText(const DrillKindHooks& kind, ItemCode item) const override;
    std::string expectedText(const DrillKindHooks& kind, ItemCode item) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;
};

// The height of the keyboard's part of a map: the picture, then two rows of
// names, every other key's in the second so that neighbours never overlap.
inline constexpr int kKeyboardMapLabelHeight = 36;
inline constexpr int kKeyboardMapHeight = 160 + 2 * kKeyboardMapLabelHeight + 4;

// The keyboard as the drill paints it, at row top of the map, and a cell for
// each white key over the band where a click answers it, counting the items
// itemsOf gives for its note (none: the key gets no cell). The bitmap is
// stretched across [left, right) so that it can line up with a wider staff.
std::vector<PracticeCell> DrawKeyboardMap(Picture& picture, int top,
                                          const std::function<std::vector<std::string>(NaturalIndex)>& itemsOf,
                                          int left = kKeysLeft, int right = kKeysLeft + kKeyboardBitmapWidth);

// "C#4": the black key right of white key i by its sharp; empty where
// there is none (right of E, B and the last key).
std::string BlackKeyName(int i);

// Two rows of black keys' names, over a keyboard that has them.
inline constexpr int kBlackKeyLabelsHeight = 2 * kKeyboardMapLabelHeight;

// A cell for each black key of a keyboard DrawKeyboardMap drew at row top
// across [left, right), counting the items itemsOf gives for the black key
// right of white key i (none: the key gets no cell), named in the two rows
// from row labelsTop.
std::vector<PracticeCell> DrawBlackKeyCells(Picture& picture, int top, int labelsTop,
                                            const std::function<std::vector<std::string>(int)>& itemsOf,
                                            int left = kKeysLeft, int right = kKeysLeft + kKeyboardBitmapWidth);

const PracticeHooks& KeyboardToNotePracticeHooks();

}  // namespace tonalis
