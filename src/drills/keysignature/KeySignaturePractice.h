#pragma once

// The practice history of the Key Signature drill: "3 flats major" items,
// keys named as "Eb major", the clef and mode columns, weak-note practice
// under the drill's own rules, and every signature of the chosen clef and
// mode on two staves, sharps above and flats below.

#include "drill/PracticeHooks.h"

namespace tonalis {

class KeySignaturePractice final : public PracticeHooks {
public:
    std::string itemText(const DrillKindHooks& kind, ItemCode item) const override;
    std::string expectedText(const DrillKindHooks& kind, ItemCode item) const override;
    std::optional<std::string> givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                         const Settings& s) const override;
    std::optional<std::pair<std::string, std::string>> clefAndMode(const DrillKindHooks& kind,
                                                                   const Settings& s) const override;
    std::vector<DrawnItem> practiceCandidates(const DrillKindHooks& kind, const Settings& s) const override;
    std::optional<std::vector<ItemCode>> drawWeighted(const DrillKindHooks& kind, DrillRandom& random,
                                                      std::span<const DrawnItem> candidates,
                                                      std::span<const int> weights, const Settings& s) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;
};

// "no sharps or flats", "1 sharp", "3 flats".
std::string SignatureText(int index);

const PracticeHooks& KeySignaturePracticeHooks();

}  // namespace tonalis
