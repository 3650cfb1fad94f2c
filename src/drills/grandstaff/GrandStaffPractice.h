#pragma once

// The practice history of the two drills whose items are notes on the grand
// staff, Grand Staff and Note-to-Keyboard: "C4 treble" and "C4 bass" items,
// both staves' notes as weak-note candidates under the drill's own rules,
// and a grand staff with every note of the full range of each staff in its
// column. Note-to-Keyboard adds the keyboard it is answered on, each key
// counting the notes of both staves it answers.

#include "drill/PracticeHooks.h"

namespace tonalis {

class GrandStaffPractice final : public PracticeHooks {
public:
    explicit GrandStaffPractice(bool withKeyboard) : keyboard_(withKeyboard) {}

    std::string itemText(const DrillKindHooks& kind, ItemCode item) const override;
    std::string expectedText(const DrillKindHooks& kind, ItemCode item) const override;
    std::optional<std::string> givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                         const Settings& s) const override;
    std::vector<DrawnItem> practiceCandidates(const DrillKindHooks& kind, const Settings& s) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;

private:
    bool keyboard_;
};

// "C4 treble", "C4 bass".
std::string GrandStaffItemText(ItemCode item);

// The map's geometry: one column per note of a staff's full range, the
// treble staff's names above the staves and the bass staff's below; the
// keyboard under them.
inline constexpr int kGrandMapFirstColumn = 150;
inline constexpr int kGrandMapColumnWidth = 40;
inline constexpr int kGrandMapLabelHeight = 36;
inline constexpr int kGrandMapKeyboardTop = 2 * kGrandMapLabelHeight + 304 + 8;

const PracticeHooks& GrandStaffPracticeHooks();
const PracticeHooks& NoteToKeyboardPractice();

}  // namespace tonalis
