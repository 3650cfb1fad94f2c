#pragma once

// What the practice history needs of a drill kind: the texts it stores for
// an item and an answer, the candidates weak-note practice may weight, and
// the instrument the Progress window colours. Each row of the kind table
// names its hooks; the defaults suit a kind whose items are natural notes
// drawn from its range, and give no map, so the window lists the items
// instead.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drill/Random.h"
#include "drill/RunObserver.h"

namespace tonalis {

struct Settings;

// One item's place on the instrument of the Progress window.
struct PracticeCell {
    std::string item;  // the item text the statistics are kept under
    // Further items counted into the same cell: a key that answers the
    // same note written on either staff.
    std::vector<std::string> moreItems;
    std::string name;                                        // what the map writes for it, "C4"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;                      // coloured by its error rate
    int labelX1 = 0, labelY1 = 0, labelX2 = 0, labelY2 = 0;  // its name and mean time
};

class PracticeHooks {
public:
    virtual ~PracticeHooks() = default;

    // The item as a person reads it: "C4 treble". By default the pitch.
    virtual std::string itemText(const DrillKindHooks& kind, ItemCode item) const;
    // The right answer as a pitch with its octave, "E4", whatever the
    // naming system.
    virtual std::string expectedText(const DrillKindHooks& kind, ItemCode item) const;
    // What was given, in the same terms; nothing for a time-out. A letter
    // button gives the letter alone.
    virtual std::optional<std::string> givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                                 const Settings& s) const;
    // The clef and mode columns, for the kinds that have them: the ones
    // the open drill shows.
    virtual std::optional<std::pair<std::string, std::string>> clefAndMode(const DrillKindHooks&,
                                                                           const Settings&) const {
        return std::nullopt;
    }
    // The items weak-note practice draws from under these settings, with
    // the note the no-repeat rules compare; empty: the kind is not weighted.
    // By default the natural notes of the kind's range.
    virtual std::vector<DrawnItem> practiceCandidates(const DrillKindHooks& kind, const Settings& s) const;
    // count items from candidates, each as likely as its weight (at least
    // 1), under the kind's own no-repeat rules; nothing when those rules
    // cannot always be kept, and the kind draws its list as always. By
    // default the rules of the notes (GenerateWeightedItems).
    virtual std::optional<std::vector<ItemCode>> drawWeighted(const DrillKindHooks& kind, DrillRandom& random,
                                                              std::span<const DrawnItem> candidates,
                                                              std::span<const int> weights, const Settings& s) const;

    // The instrument with every item of the full range in its place, as the
    // drill draws it under these settings (a clef or mode of the kind's
    // own): its pixel size (0 x 0: no map), then the drawing, which gives
    // the cells. `held`: the items the history holds; a note with a sharp
    // or flat gets its cell only when held, so a history of naturals keeps
    // the map it always had.
    virtual PixelSize mapSize(const std::set<std::string>& held = {}) const {
        (void)held;
        return {};
    }
    virtual std::vector<PracticeCell> drawMap(Picture&, const Settings&, const std::set<std::string>& held = {}) const {
        (void)held;
        return {};
    }
};

// A picture seen through an offset: a family's own drawing of one item,
// made for its dialog's picture, lands at (dx, dy) of a larger map.
class ShiftedPicture final : public Picture {
public:
    ShiftedPicture(Picture& to, int dx, int dy) : to_(to), dx_(dx), dy_(dy) {}
    void blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) override {
        to_.blitToRect(bitmap, x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, op);
    }
    void stretchToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) override {
        to_.stretchToRect(bitmap, x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, op);
    }
    void blitAtOffset(int bitmap, int x, int y, RasterOp op) override {
        to_.blitAtOffset(bitmap, x + dx_, y + dy_, op);
    }
    // Centred in the whole map: no item drawing centres a bitmap.
    void blitCentred(int bitmap, RasterOp op) override { to_.blitCentred(bitmap, op); }
    void fillEllipse(int x1, int y1, int x2, int y2, Rgb colour) override {
        to_.fillEllipse(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, colour);
    }

private:
    Picture& to_;
    int dx_, dy_;
};

const PracticeHooks& DefaultPracticeHooks();

// "C4": the letter and octave of a natural note.
std::string PitchName(NaturalIndex v);
// "C#4": a MIDI note, sharps for the black keys.
std::string MidiPitchName(int noteNumber);

// count items from candidates, each drawn with its weight (at least 1), under
// the no-repeat rules of GenerateItemsBy on the candidates' indices.
// Reproducible from the generator's seed. The candidates must hold at least
// six different indices, so that one is always acceptable.
std::vector<ItemCode> GenerateWeightedItems(DrillRandom& random, std::span<const DrawnItem> candidates,
                                            std::span<const int> weights, int count);
// Whether the no-repeat rules of GenerateItemsBy can always be kept on
// these candidates.
bool KeepsNoRepeatRules(std::span<const DrawnItem> candidates);

// One random value (0 .. 32767) to the index of a weighted choice: each
// weight unit owns about 32768 / total of the values.
class WeightedChoice {
public:
    explicit WeightedChoice(std::span<const int> weights);
    std::size_t pick(int r) const;

private:
    std::vector<int> cumulative_;
    int total_ = 0;
};

}  // namespace tonalis
