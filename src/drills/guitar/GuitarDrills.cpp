#include "drills/guitar/GuitarDrills.h"

#include <algorithm>

#include "drills/KindTable.h"
#include "drills/clef/StaffCells.h"
#include "drills/guitar/GuitarBitmaps.h"
#include "resources/BitmapIds.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace fret;

namespace {

constexpr auto Copy = RasterOp::Copy;
constexpr auto And = RasterOp::And;

const FretboardTraits kGuitar{
    "guitar",
    1,
    6,
    12,
    1074,
    {688, 168},
    bmp::kGuitarFretboard,
    std::span<const FretCode>(kAllNaturals),
    std::span<const FretCode>(kFirstPosition),
    1013,
    {528, 285},
    bmp::kGuitarChart,
    1053,
    bmp::kGuitarStaff,
    17,
    2,
    {16, 15, 448, 270},
};

// The bass's strings are the guitar's 3 to 6: its lists are the guitar's
// first 32 and first 11 entries.
const FretboardTraits kBass{
    "bass guitar",
    3,
    4,
    24,
    1103,
    {688, 120},
    bmp::kBassFretboard,
    std::span<const FretCode>(kAllNaturals).first(32),
    std::span<const FretCode>(kFirstPosition).first(11),
    1105,
    {528, 198},
    bmp::kBassChart,
    1104,
    bmp::kBassGuitarStaff,
    11,
    -3,
    {16, 15, 448, 183},
};

// Every natural place on frets 0 to 12, from the bottom string of the
// pictures up, and the first position in the order of its notes.
std::vector<FretCode> NaturalPlaces(const FretboardTraits& t) {
    std::vector<FretCode> out;
    for (int s = t.firstString + t.stringCount - 1; s >= t.firstString; --s)
        for (int f = 0; f < kFrets; ++f)
            if (PlacePosition(t, MakeFretCode(s, f)) != kNone) out.push_back(MakeFretCode(s, f));
    return out;
}

// Every table position a fretboard reaches lies well within these.
constexpr StaffPosition kLowestReach = -21, kHighestReach = 21;

std::vector<FretCode> FirstPositionPlaces(const FretboardTraits& t) {
    std::vector<FretCode> out;
    for (StaffPosition p = kLowestReach; p <= kHighestReach; ++p)
        if (const auto c = Fingering(t, p)) out.push_back(*c);
    return out;
}

// The open notes of each tuning, strings 1 to 6 and then the low string of
// a five-string bass, a fourth below string 6 as tuned in standard.
constexpr std::array<std::array<int, 7>, kGuitarTuningCount> kTunings = {{
    {76, 71, 67, 62, 57, 52, 47},  // standard: E A D G B E
    {76, 71, 67, 62, 57, 50, 47},  // drop D: D A D G B E
    {74, 69, 67, 62, 57, 50, 47},  // DADGAD
    {74, 71, 67, 62, 55, 50, 47},  // open G: D G D G B D
    {74, 69, 66, 62, 57, 50, 47},  // open D: D A D F# A D
    {75, 70, 66, 61, 56, 51, 46},  // half a step down: Eb Ab Db Gb Bb Eb
}};

void Put(Picture& pic, int bitmap, Rect r, RasterOp op) { pic.blitToRect(bitmap, r.x1, r.y1, r.x2, r.y2, op); }

std::string PlaceText(int pictureString, int fretNumber) {
    std::string s = "string " + std::to_string(pictureString);
    return fretNumber == 0 ? s + ", open" : s + ", fret " + std::to_string(fretNumber);
}

// The wave recording's slots: one per written position from -5, 250 ms apart.
constexpr int kSlotLow = -5;
constexpr int kSlotMs = 250;
constexpr int kSlotLength = 200;

}  // namespace

const FretboardTraits& GuitarTraits() {
    static const FretboardTraits traits = [] {
        FretboardTraits t = kGuitar;
        t.octaveStaffBitmap = bmp::kGuitarOctaveStaff;
        return t;
    }();
    return traits;
}
const FretboardTraits& BassGuitarTraits() {
    static const FretboardTraits traits = [] {
        FretboardTraits t = kBass;
        t.fiveStrings = true;
        return t;
    }();
    return traits;
}

const FretboardTraits& UkuleleTraits() {
    static constexpr std::array<int, 4> kOpen = {69, 64, 60, 67};
    static const FretboardTraits traits = [] {
        FretboardTraits t = kBass;
        t.instrument = "ukulele";
        t.firstString = 1;
        t.semitonesBelowWritten = 0;
        t.staffBitmap = bmp::kGuitarStaff;
        t.bottomLine = 2;
        t.openNotes = kOpen;
        t.firstLow = 0;
        t.writtenAboveSounding = 0;
        t.recorded = false;
        t.tunable = false;
        static const std::vector<FretCode> all = NaturalPlaces(t);
        static const std::vector<FretCode> first = FirstPositionPlaces(t);
        t.allPlaces = all;
        t.firstPlaces = first;
        t.noteCandidates = static_cast<int>(first.size());
        return t;
    }();
    return traits;
}

std::span<const int, 7> TuningOpenNotes(GuitarTuning tuning) {
    const auto i = static_cast<std::size_t>(tuning);
    return kTunings[i < kTunings.size() ? i : 0];
}

void Fretted::setSetup(const FretboardSetup& setup) {
    t_ = base_;
    if (setup.GuitarClef && base_.octaveStaffBitmap) t_.staffBitmap = base_.octaveStaffBitmap;
    retuned_ = base_.tunable && setup.tuning() != GuitarTuning::Standard;
    flatNames_ = setup.tuning() == GuitarTuning::HalfStepDown;
    const bool fifth = base_.fiveStrings && setup.BassStrings == 5;
    if (retuned_ || fifth) restring(setup, fifth);
    leftHanded_ = setup.LeftHanded != 0;
    if (!leftHanded_) return;
    t_.fretboardBitmap = bmp::MirroredBitmap(t_.fretboardBitmap);
    t_.chartBitmap = bmp::MirroredBitmap(t_.chartBitmap);
    t_.pointerArea = onChart(t_.pointerArea);
}

// Left for right about the middle of the picture drawn on the control: the
// fretboard at x 8, the chart at x 32, each as wide as its control less
// twice that.
Rect Fretted::onBoard(Rect r) const {
    const int w = t_.fretboardSize.width;
    return leftHanded_ ? Rect{w - r.x2, r.y1, w - r.x1, r.y2} : r;
}

Rect Fretted::onChart(Rect r) const {
    const int w = t_.chartSize.width + 16;
    return leftHanded_ ? Rect{w - r.x2, r.y1, w - r.x1, r.y2} : r;
}

void Fretted::restring(const FretboardSetup& setup, bool fifth) {
    const std::span<const int, 7> open = TuningOpenNotes(base_.tunable ? setup.tuning() : GuitarTuning::Standard);
    open_.assign(open.begin(), open.end());
    t_.openNotes = open_;
    if (fifth) {
        // The low B below string 6, a string lower on both pictures.
        t_.stringCount += 1;
        t_.fretboardSize.height += 24;
        t_.fretboardBitmap = bmp::kBass5Fretboard;
        t_.chartSize.height += 45;
        t_.chartBitmap = bmp::kBass5Chart;
        t_.pointerArea.y2 += 45;
    }
    all_ = NaturalPlaces(t_);
    first_ = FirstPositionPlaces(t_);
    t_.allPlaces = all_;
    t_.firstPlaces = first_;
    if (first_.empty()) return;
    t_.firstLow = PlacePosition(t_, first_.front());
    t_.noteCandidates = PlacePosition(t_, first_.back()) - t_.firstLow + 1;
}

void Fretted::labelStrings(Picture& picture, int x, int y, int rows) const {
    if (!retuned_) return;
    static constexpr std::array<int, 12> kSharpNames = {0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16};
    static constexpr std::array<int, 12> kFlatNames = {0, 2, 3, 5, 6, 7, 9, 10, 12, 13, 15, 16};
    for (int row = 0; row < t_.stringCount; ++row) {
        const int note = t_.openNotes[static_cast<std::size_t>(t_.firstString + row - 1)];
        const int name = (flatNames_ ? kFlatNames : kSharpNames)[static_cast<std::size_t>(note % 12)];
        const int top = y + row * rows;
        picture.blitToRect(bmp::kStringLabelFirst + name, x, top, x + 22, top + 16, Copy);
    }
}

DialogTemplate Heightened(DialogTemplate layout, int frameId, int rows) {
    if (rows == 0) return layout;
    const auto frame = std::find_if(layout.controls.begin(), layout.controls.end(),
                                    [&](const ControlRow& c) { return c.id == frameId; });
    if (frame == layout.controls.end()) return layout;
    const int below = frame->y + frame->height;
    for (ControlRow& c : layout.controls)
        if (c.y >= below) c.y += rows;
    frame->height += rows;
    layout.height += rows;
    return layout;
}

DialogTemplate GuitarToNoteDrill::fitLayout(DialogTemplate layout) const {
    return Heightened(std::move(layout), t_.fretboardControl,
                      (t_.stringCount - base_.stringCount) * kFretboardStringUnits);
}

DialogTemplate NoteToGuitarDrill::fitLayout(DialogTemplate layout) const {
    return Heightened(std::move(layout), t_.chartControl, (t_.stringCount - base_.stringCount) * kChartStringUnits);
}

void LaunchWithFretboardSetup(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run) {
    if (auto* fretted = dynamic_cast<Fretted*>(&hooks)) fretted->setSetup(store.settings.Fretboards);
    run();
}

StaffPosition PlacePosition(const FretboardTraits& t, FretCode code) {
    const int s = StringOf(code), f = FretOf(code);
    if (code < 0 || s < 1 || s > static_cast<int>(t.openNotes.size()) || f >= kFrets) return kNone;
    return NaturalPosition(t.openNotes[static_cast<std::size_t>(s - 1)] + f);
}

std::optional<FretCode> Fingering(const FretboardTraits& t, StaffPosition p) {
    std::optional<FretCode> best;
    for (int s = t.firstString; s < t.firstString + t.stringCount; ++s)
        for (int f = 0; f < kFirstPositionFrets && (!best || f < FretOf(*best)); ++f)
            if (PlacePosition(t, MakeFretCode(s, f)) == p) best = MakeFretCode(s, f);
    return best;
}

Pitch FretPitch(StaffPosition p, int semitonesBelowWritten) {
    const int start = (p - kSlotLow) * kSlotMs;
    return {NoteNumber(static_cast<NaturalIndex>(p + kMiddleC)) - semitonesBelowWritten, start, start + kSlotLength};
}

// ---- The staff of the note-to drills ---------------------------------------

Rect StaffCell(int step) {
    const int top = 96 - 8 * step;
    return {148, top, 180, top + 16};
}

StaffCellArt StaffArt(int lowestStep) {
    // The grand staff's cells: its lines are as thin and as far apart.
    return {bmp::kGrandNoteHead, bmp::kGrandNoteHeadLeger, bmp::kGrandLineCell, bmp::kGrandLineAbove,
            bmp::kGrandBlank,    bmp::kGrandLineAbove,     bmp::kGrandBlank,    lowestStep};
}

namespace {
void Apply(Picture& pic, const CellOps& ops) {
    for (const CellOp& op : ops) Put(pic, op.bitmap, StaffCell(op.step), op.op);
}
}  // namespace

// ---- To-note: the marker on the fretboard ------------------------------------

int GuitarToNoteDrill::pitchWaveStringId() const { return t_.recorded ? kIdsGuitarWave : 0; }

std::span<const FretCode> GuitarToNoteDrill::places(int rangeSetting) const {
    return rangeSetting == 0 ? t_.allPlaces : t_.firstPlaces;
}

ItemRange GuitarToNoteDrill::range(int rangeSetting) const {
    return {0, static_cast<int>(places(rangeSetting).size())};
}

std::vector<ItemCode> GuitarToNoteDrill::generateItems(DrillRandom& random, const Settings& s) const {
    const std::span<const FretCode> codes = places(s.Range);
    if (codes.empty()) return {};
    return GenerateItemsBy(random, s.DrillItemCount, [&](int r) {
        const FretCode c = codes[static_cast<std::size_t>(r) % codes.size()];
        return DrawnItem{c, c};
    });
}

Rect GuitarToNoteDrill::markerOf(FretCode code) const {
    return onBoard(MarkerRect(StringOf(code) - t_.firstString + 1, FretOf(code)));
}

void GuitarToNoteDrill::paintBackground(PictureSet& pictures) const {
    Picture& board = pictures.pictureOf(t_.fretboardControl);
    board.blitAtOffset(t_.fretboardBitmap, 8, 8, Copy);
    // Over the numbers drawn from column 645 of the bitmap, on each string.
    labelStrings(board, onBoard({8 + 645, 0, 8 + 667, 0}).x1, 8 + 8, 24);
}

void GuitarToNoteDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    Picture& board = pictures.pictureOf(t_.fretboardControl);
    if (previous != kNoItemCode)
        Put(board, FretOf(previous) == 0 ? bmp::kFretBlankRestore : bmp::kFretStringRestore, markerOf(previous), Copy);
    Put(board, bmp::kFretMarker, markerOf(item), Copy);
}

std::string GuitarToNoteDrill::describeItem(ItemCode item) const {
    return "Red dot on " + PlaceText(StringOf(item) - t_.firstString + 1, FretOf(item));
}

Pitch GuitarToNoteDrill::pitchOf(ItemCode item) const { return FretPitch(positionOf(item), t_.semitonesBelowWritten); }

// ---- Note-to: the staff and the fingering chart ------------------------------

int NoteToGuitarDrill::pitchWaveStringId() const { return t_.recorded ? kIdsGuitarWave : 0; }

std::string NoteToGuitarDrill::pictureName(int controlId) const {
    if (controlId == t_.staffControl) return "Staff";
    return leftHanded() ? "Fingering chart, left-handed" : "Fingering chart";
}

void NoteToGuitarDrill::paintBackground(PictureSet& pictures) const {
    pictures.pictureOf(t_.staffControl).blitAtOffset(t_.staffBitmap, 8, 8, Copy);
    Picture& chart = pictures.pictureOf(t_.chartControl);
    chart.blitAtOffset(t_.chartBitmap, 32, 15, Copy);
    labelStrings(chart, onChart({32 + 454, 0, 32 + 476, 0}).x1, 15 + 7, 45);
    // Every cell shows its outline, the dead ones too.
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            Put(chart, column == 0 ? bmp::kChartCell : bmp::kChartStringCell, onChart(AnswerCell(row, column)), Copy);
}

void NoteToGuitarDrill::showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const {
    if (!itemShown(s)) return;
    Picture& staff = pictures.pictureOf(t_.staffControl);
    const StaffCellArt art = StaffArt(lowestStep());
    if (previous != kNoItemCode) Apply(staff, EraseStep(staffStep(positionOf(previous)), art));
    Apply(staff, DrawStep(staffStep(positionOf(item)), art));
}

std::string NoteToGuitarDrill::describeItem(ItemCode item) const {
    return DescribeStep(staffStep(positionOf(item)), "staff", lowestStep());
}

Pitch NoteToGuitarDrill::pitchOf(ItemCode item) const { return FretPitch(positionOf(item), t_.semitonesBelowWritten); }

std::vector<ItemCode> NoteToGuitarDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (static_cast<int>(t_.firstPlaces.size()) == t_.noteCandidates) return DrillKindHooks::generateItems(random, s);
    const std::span<const FretCode> places = t_.firstPlaces;
    return GenerateItemsBy(random, s.DrillItemCount, [&](int r) {
        const ItemCode note = kMiddleC + PlacePosition(t_, places[static_cast<std::size_t>(r) % places.size()]);
        return DrawnItem{note, note};
    });
}

std::optional<std::pair<int, int>> NoteToGuitarDrill::cellAt(int x, int y) const {
    // From the top string down and, within a string, from the open string on:
    // the first cell that holds the point.
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            if (onChart(AnswerCell(row, column)).contains(x, y)) return std::pair(row, column);
    return std::nullopt;
}

StaffPosition NoteToGuitarDrill::cellPosition(int row, int column) const {
    return PlacePosition(t_, MakeFretCode(t_.firstString + row, column));
}

std::optional<PointedAnswer> NoteToGuitarDrill::answerAt(int x, int y) const {
    const auto cell = cellAt(x, y);
    if (!cell) return std::nullopt;
    const StaffPosition q = cellPosition(cell->first, cell->second);
    // A sharp or flat fret is dead: like a press beside the cells.
    if (q == kNoItem) return std::nullopt;
    return q;
}

int NoteToGuitarDrill::pointingCursor() const { return bmp::kCursorRing; }

Verdict NoteToGuitarDrill::judgePointed(PointedAnswer answer, ItemCode item) const {
    const StaffPosition p = positionOf(item);
    if (answer == p) return Verdict::Right;
    // The flash-card time-out answers no place at all.
    if (answer != kNoPointedAnswer && (answer - p) % 7 == 0) return Verdict::WrongOctave;
    return Verdict::Wrong;
}

void NoteToGuitarDrill::markAnswer(PictureSet& pictures, ItemCode item, bool mark) const {
    const auto fingering = Fingering(t_, positionOf(item));
    if (!fingering) return;
    const int row = StringOf(*fingering) - t_.firstString;
    const int column = FretOf(*fingering);
    if (row < 0 || row >= t_.stringCount) return;
    const int glyph = mark ? bmp::kChartMarker : column == 0 ? bmp::kChartCell : bmp::kChartStringCell;
    Put(pictures.pictureOf(t_.chartControl), glyph, onChart(AnswerCell(row, column)), Copy);
}

std::vector<PointingTarget> NoteToGuitarDrill::pointingTargets() const {
    std::vector<PointingTarget> cells;
    for (int row = 0; row < t_.stringCount; ++row)
        for (int i = 0; i < kChartFrets; ++i) {
            // Left to right as shown, so that the arrow keys go the way
            // they point on a left-handed chart too.
            const int column = leftHanded() ? kChartFrets - 1 - i : i;
            const StaffPosition q = cellPosition(row, column);
            if (q == kNoItem) continue;
            // Framed just outside the cell, so that its own dotted outline
            // and the error marker stay in sight.
            const Rect r = onChart(AnswerCell(row, column));
            cells.push_back({q, r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2, PlaceText(row + 1, column), row});
        }
    return cells;
}

}  // namespace tonalis
