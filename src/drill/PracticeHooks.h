#pragma once

// What the practice history needs of a drill kind: the texts it stores for
// an item and an answer, the candidates weak-note practice may weight, and
// the instrument the Progress window colours. Each row of the kind table
// names its hooks; the defaults suit a kind whose items are natural notes
// and give no map, so the window lists the items instead.

#include <optional>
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
    std::string item;          // the item text the statistics are kept under
    std::string name;          // what the map writes for it, "C4"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // coloured by its error rate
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
    // The clef and mode columns, for the kinds that have them.
    virtual std::optional<std::pair<std::string, std::string>> clefAndMode(const Settings&) const {
        return std::nullopt;
    }
    // The items weak-note practice draws from under these settings, with
    // the note the no-repeat rules compare; empty: the kind is not weighted.
    virtual std::vector<DrawnItem> practiceCandidates(const DrillKindHooks&, const Settings&) const { return {}; }

    // The instrument with every item of the full range in its place: its
    // pixel size (0 x 0: no map), then the drawing, which gives the cells.
    virtual PixelSize mapSize() const { return {}; }
    virtual std::vector<PracticeCell> drawMap(Picture&) const { return {}; }
};

const PracticeHooks& DefaultPracticeHooks();

// "C4": the letter and octave of a natural note.
std::string PitchName(NaturalIndex v);
// "C#4": a MIDI note, sharps for the black keys.
std::string MidiPitchName(int noteNumber);

}  // namespace tonalis
