#pragma once

// The practice history of the clef drills: "C4 treble" items, and the staff
// of the Progress window with every note of the full range side by side,
// each drawn as the drill draws it. The range's notes are the weak-note
// candidates, as by default.

#include "drill/PracticeHooks.h"
#include "drills/clef/ClefDrill.h"

namespace tonalis {

class ClefPractice final : public PracticeHooks {
public:
    explicit ClefPractice(const ClefTraits& traits) : t_(traits) {}

    std::string itemText(const DrillKindHooks& kind, ItemCode item) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;

    // "treble", "bass", "alto", "tenor", "mezzo-soprano" ...
    std::string clefWord() const;

private:
    const ClefTraits& t_;
};

// The staff map's geometry: the column of the i-th note of the full range,
// a note cell wide and a little more, so that leger lines of neighbouring
// columns stay apart.
inline constexpr int kClefMapFirstColumn = 150;
inline constexpr int kClefMapColumnWidth = 72;
inline constexpr int kClefMapHeight = 360;

const PracticeHooks& TrebleClefPractice();
const PracticeHooks& BassClefPractice();
const PracticeHooks& AltoClefPractice();
const PracticeHooks& TenorClefPractice();
const PracticeHooks& SopranoClefPractice();
const PracticeHooks& MezzoSopranoClefPractice();
const PracticeHooks& BaritoneClefPractice();

}  // namespace tonalis
