#include "drills/guitar/GuitarPractice.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace fret;

namespace {

// The drill's own painting, with its pictures sent where the map wants them.
class MapPictures final : public PictureSet {
public:
    MapPictures(Picture& map, int mapControl) : map_(map), mapControl_(mapControl) {}
    Picture& pictureOf(int controlId) override { return controlId == mapControl_ ? map_ : discard_; }

private:
    class Discard final : public Picture {
    public:
        void blitToRect(int, int, int, int, int, RasterOp) override {}
        void blitAtOffset(int, int, int, RasterOp) override {}
        void blitCentred(int, RasterOp) override {}
        void fillEllipse(int, int, int, int, Rgb) override {}
    };
    Picture& map_;
    int mapControl_;
    Discard discard_;
};

// A written note of the tables' numbering, as the instrument writes it.
std::string WrittenNoteName(const FretboardTraits& t, int tableNote) {
    return MidiPitchName(tableNote + WrittenShift(t));
}

std::optional<std::string> WrittenGiven(const FretboardTraits& t, const AnswerEvent& a) {
    // A key sounds its own pitch, written as the instrument is (the guitar's
    // an octave higher).
    if (a.input == AnswerInput::Midi || a.input == AnswerInput::Microphone)
        return MidiPitchName(a.given + t.writtenAboveSounding);
    if (a.input == AnswerInput::Click || a.input == AnswerInput::Outline) {
        if (a.given >= kSharpCellBase) return WrittenNoteName(t, a.given - kSharpCellBase);
        return WrittenName(t, a.given);
    }
    return std::nullopt;
}

}  // namespace

std::string WrittenName(const FretboardTraits& t, StaffPosition p) {
    // The tables give the guitar's written notes; an instrument that sounds
    // further below them is written as many octaves lower.
    return MidiPitchName(FretPitch(p, t.semitonesBelowWritten).noteNumber + t.writtenAboveSounding);
}

// ---- To-note ------------------------------------------------------------------

std::string GuitarToNotePractice::itemText(const DrillKindHooks&, ItemCode item) const { return placeText(item); }

std::string GuitarToNotePractice::placeText(FretCode c) const {
    return "string " + std::to_string(StringOf(c) - t_.firstString + 1) + " fret " + std::to_string(FretOf(c));
}

std::string GuitarToNotePractice::expectedText(const DrillKindHooks& kind, ItemCode item) const {
    // The place's note under the drill's own tuning; a sharp fret's as its
    // sharp.
    const auto* fretted = dynamic_cast<const Fretted*>(&kind);
    const FretboardTraits& t = fretted ? fretted->traits() : t_;
    if (IsSharpFret(t, item)) return WrittenNoteName(t, *PlaceNote(t, item));
    return WrittenName(t_, kind.positionOf(item));
}

std::optional<std::string> GuitarToNotePractice::givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                                           const Settings& s) const {
    if (answer.input == AnswerInput::Midi || answer.input == AnswerInput::Microphone) return WrittenGiven(t_, answer);
    return PracticeHooks::givenText(kind, answer, s);
}

std::vector<DrawnItem> GuitarToNotePractice::practiceCandidates(const DrillKindHooks&, const Settings& s) const {
    // As the drill draws: the places of the range, compared by fret code.
    GuitarToNoteDrill drill(t_, kind_);
    if (!ContentOf(s, DrillKindName(kind_)).isDefault()) {
        drill.setSetup(s.Fretboards);
        return drill.itemPool(s);
    }
    std::vector<DrawnItem> out;
    for (const FretCode c : drill.places(s.Range)) out.push_back({c, c});
    return out;
}

std::vector<FretCode> GuitarToNotePractice::heldSharpFrets(const std::set<std::string>& held) const {
    // A sharp fret's item names its place, so either spelling of the answer counts into it.
    std::vector<FretCode> out;
    for (int string = t_.firstString + t_.stringCount - 1; string >= t_.firstString; --string)
        for (int f = 0; f < kFrets; ++f)
            if (const FretCode c = MakeFretCode(string, f); IsSharpFret(t_, c) && held.count(placeText(c)))
                out.push_back(c);
    return out;
}

namespace {
std::vector<FretCode> LowerRowPlaces(const GuitarToNoteDrill& drill, const std::vector<FretCode>& sharps) {
    // The sharps, and a natural standing too close to the natural a fret
    // below it to share its row (frets 11 and 12 of a string tuned to C).
    std::vector<FretCode> out = sharps;
    const auto& naturals = drill.places(0);
    for (const FretCode c : naturals) {
        if (FretOf(c) == 0 || std::ranges::find(naturals, c - 1) == naturals.end()) continue;
        const Rect here = drill.markerOf(c), below = drill.markerOf(c - 1);
        if (std::abs((here.x1 + here.x2) - (below.x1 + below.x2)) / 2 < kFretMapLabelWidth) out.push_back(c);
    }
    return out;
}

// The first of a string's rows in the table of names: a string holding a
// place of the lower row has a second row under its own.
std::vector<int> LabelRows(const FretboardTraits& t, const std::vector<FretCode>& lower) {
    std::vector<int> first(static_cast<std::size_t>(t.stringCount) + 1);
    for (int row = 0; row < t.stringCount; ++row) {
        const bool second = std::ranges::any_of(lower, [&](FretCode c) { return StringOf(c) - t.firstString == row; });
        first[static_cast<std::size_t>(row) + 1] = first[static_cast<std::size_t>(row)] + (second ? 2 : 1);
    }
    return first;
}
}  // namespace

PixelSize GuitarToNotePractice::mapSize(const std::set<std::string>& held) const {
    const GuitarToNoteDrill drill(t_, kind_);
    const int rows = LabelRows(t_, LowerRowPlaces(drill, heldSharpFrets(held))).back();
    return {t_.fretboardSize.width, t_.fretboardSize.height + rows * kFretMapLabelHeight + 4};
}

std::vector<PracticeCell> GuitarToNotePractice::drawMap(Picture& picture, const Settings&,
                                                        const std::set<std::string>& held) const {
    const GuitarToNoteDrill drill(t_, kind_);
    MapPictures pictures(picture, t_.fretboardControl);
    drill.paintBackground(pictures);
    std::vector<FretCode> places(drill.places(0).begin(), drill.places(0).end());
    const std::vector<FretCode> sharps = heldSharpFrets(held);
    places.insert(places.end(), sharps.begin(), sharps.end());
    const std::vector<FretCode> lower = LowerRowPlaces(drill, sharps);
    const std::vector<int> rows = LabelRows(t_, lower);
    std::vector<PracticeCell> cells;
    for (const FretCode c : places) {
        const Rect m = drill.markerOf(c);
        const int row = rows[static_cast<std::size_t>(StringOf(c) - t_.firstString)] +
                        (std::ranges::find(lower, c) != lower.end() ? 1 : 0);
        const int centre = (m.x1 + m.x2) / 2;
        const int labelTop = t_.fretboardSize.height + row * kFretMapLabelHeight;
        cells.push_back({itemText(drill, c),
                         {},
                         expectedText(drill, c),
                         m.x1 - 4,
                         m.y1 - 3,
                         m.x2 + 4,
                         m.y2 + 3,
                         centre - kFretMapLabelWidth / 2,
                         labelTop,
                         centre + kFretMapLabelWidth / 2,
                         labelTop + kFretMapLabelHeight});
    }
    return cells;
}

// ---- Note-to ------------------------------------------------------------------

std::string NoteToGuitarPractice::expectedText(const DrillKindHooks&, ItemCode item) const {
    // A sharp or flat keeps its accidental, spelt as it is written.
    if (ItemAlter(item) != 0)
        return SpelledNoteText(SpellingOf(ItemNatural(item) + 7 * WrittenShift(t_) / 12, ItemAlter(item)));
    return WrittenName(t_, ToStaffPosition(static_cast<NaturalIndex>(item)));
}

std::optional<std::string> NoteToGuitarPractice::givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                                           const Settings& s) const {
    if (const auto written = WrittenGiven(t_, answer)) return written;
    return PracticeHooks::givenText(kind, answer, s);
}

namespace {
// Room on the left for the names of the open strings' cells, which have the
// nut to their right.
constexpr int kChartMapMargin = 64;
}  // namespace

PixelSize NoteToGuitarPractice::mapSize(const std::set<std::string>&) const {
    return {t_.chartSize.width + kChartMapMargin, t_.chartSize.height};
}

std::vector<PracticeCell> NoteToGuitarPractice::drawMap(Picture& picture, const Settings&,
                                                        const std::set<std::string>& held) const {
    const NoteToGuitarDrill drill(t_, kind_);
    ShiftedPicture chart(picture, kChartMapMargin, 0);
    MapPictures pictures(chart, t_.chartControl);
    drill.paintBackground(pictures);
    std::vector<PracticeCell> cells;
    // Named in the gap after its cell, before the next fret; an open
    // string's cell in the margin before it. The first item names it.
    const auto add = [&](int row, int column, std::vector<std::string> items) {
        const Rect c = AnswerCell(row, column);
        const int x1 = c.x1 + kChartMapMargin, x2 = c.x2 + kChartMapMargin;
        const int labelX = column == 0 ? x1 - 2 - 60 : x2 + 2;
        const std::string name = items.front();
        cells.push_back({name,
                         {items.begin() + 1, items.end()},
                         name,
                         x1 + 2,
                         c.y1 + 2,
                         x2 - 2,
                         c.y2 - 2,
                         labelX,
                         c.y1 - 4,
                         labelX + 60,
                         c.y2 + 4});
    };
    const ItemRange r = drill.range(0);
    for (int i = 0; i < r.candidates; ++i) {
        const ItemCode item = r.first + i;
        const auto fingering = Fingering(t_, ToStaffPosition(static_cast<NaturalIndex>(item)));
        if (!fingering) continue;
        const int row = StringOf(*fingering) - t_.firstString;
        if (row < 0 || row >= t_.stringCount) continue;
        add(row, FretOf(*fingering), {expectedText(drill, item)});
    }
    // The sharp and flat cells of the notes the history holds, either
    // spelling counted in and the sharp named when it holds both. No
    // natural's name takes the gap after one: a fret plays one note of its
    // string.
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column) {
            const FretCode place = MakeFretCode(t_.firstString + row, column);
            if (!IsSharpFret(t_, place)) continue;
            const int note = *PlaceNote(t_, place);
            const ItemCode sharp = WithAlter(kMiddleC + NaturalPosition(note - 1), 1);
            const ItemCode flat = WithAlter(kMiddleC + NaturalPosition(note + 1), -1);
            // Only at the cell the drill marks for the note, which the chart
            // may play on two strings.
            if (drill.fingeringOf(sharp) != place) continue;
            std::vector<std::string> items;
            for (const ItemCode spelling : {sharp, flat})
                if (held.count(itemText(drill, spelling))) items.push_back(itemText(drill, spelling));
            if (!items.empty()) add(row, column, std::move(items));
        }
    return cells;
}

namespace {
const GuitarToNotePractice kGuitarToNote(GuitarTraits(), DrillKind::GuitarToNote);
const NoteToGuitarPractice kNoteToGuitar(GuitarTraits(), DrillKind::NoteToGuitar);
const GuitarToNotePractice kBassToNote(BassGuitarTraits(), DrillKind::BassGuitarToNote);
const NoteToGuitarPractice kNoteToBass(BassGuitarTraits(), DrillKind::NoteToBassGuitar);
}  // namespace

const PracticeHooks& UkuleleToNotePracticeHooks() {
    static const GuitarToNotePractice hooks(UkuleleTraits(), kUkuleleToNote);
    return hooks;
}
const PracticeHooks& NoteToUkulelePracticeHooks() {
    static const NoteToGuitarPractice hooks(UkuleleTraits(), kNoteToUkulele);
    return hooks;
}

const PracticeHooks& GuitarToNotePracticeHooks() { return kGuitarToNote; }
const PracticeHooks& NoteToGuitarPracticeHooks() { return kNoteToGuitar; }
const PracticeHooks& BassGuitarToNotePracticeHooks() { return kBassToNote; }
const PracticeHooks& NoteToBassGuitarPracticeHooks() { return kNoteToBass; }

}  // namespace tonalis
