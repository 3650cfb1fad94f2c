#include "drills/guitar/GuitarDrills.h"

#include <algorithm>

#include "drills/Enharmonics.h"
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
    "bass guitar",  // untranslated: a name for the code, never shown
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
    if (fretNumber == 0) return FillArgs(Tr("Descriptions", "string %1, open"), {std::to_string(pictureString)});
    return FillArgs(Tr("Descriptions", "string %1, fret %2"),
                    {std::to_string(pictureString), std::to_string(fretNumber)});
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

void UseFretboardSetup(DrillKindHooks& hooks, const FretboardSetup& setup) {
    if (auto* fretted = dynamic_cast<Fretted*>(&hooks)) fretted->setSetup(setup);
}

void LaunchWithFretboardSetup(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run) {
    UseFretboardSetup(hooks, store.settings.Fretboards);
    run();
}

std::optional<int> PlaceNote(const FretboardTraits& t, FretCode code) {
    const int s = StringOf(code), f = FretOf(code);
    if (code < 0 || s < 1 || s > static_cast<int>(t.openNotes.size()) || f >= kFrets) return std::nullopt;
    return t.openNotes[static_cast<std::size_t>(s - 1)] + f;
}

StaffPosition PlacePosition(const FretboardTraits& t, FretCode code) {
    const std::optional<int> note = PlaceNote(t, code);
    return note ? NaturalPosition(*note) : kNone;
}

bool IsSharpFret(const FretboardTraits& t, FretCode code) {
    const std::optional<int> note = PlaceNote(t, code);
    return note && NaturalPosition(*note) == kNone;
}

int WrittenShift(const FretboardTraits& t) { return t.writtenAboveSounding - t.semitonesBelowWritten; }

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

Pitch PlacePitch(const FretboardTraits& t, FretCode c) {
    if (!IsSharpFret(t, c)) return FretPitch(PlacePosition(t, c), t.semitonesBelowWritten);
    return {*PlaceNote(t, c) - t.semitonesBelowWritten, 0, 0};
}

std::optional<int> ChartAnswerNote(PointedAnswer answer) {
    if (answer >= kSharpCellBase) return answer - kSharpCellBase;
    if (answer < -kMiddleC) return std::nullopt;
    const int note = NoteNumber(static_cast<NaturalIndex>(answer + kMiddleC));
    return note > 0 ? std::optional(note) : std::nullopt;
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
// The sharp or flat of the note-to drills' staff, left of its note cells;
// the staff's lines at rows 40 to 104 of the control.
constexpr int kStaffLineRows[] = {40, 56, 72, 88, 104};
const AccidentalBand kStaffBand{130, 146, 16, bmp::kGrandLineCell, bmp::kGrandBlank, kStaffLineRows};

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

std::vector<FretCode> GuitarToNoteDrill::places(const Settings& s) const {
    const std::span<const FretCode> naturals = places(s.Range);
    if (!AsksAccidentals(s, kind_)) return {naturals.begin(), naturals.end()};
    // Every fret of every string up to the range's last: a tuning may leave
    // that fret without a natural (fret 12 tuned half a step down).
    const int last = s.Range == 0 ? kFrets - 1 : kFirstPositionFrets - 1;
    std::vector<FretCode> every;
    for (int string = t_.firstString + t_.stringCount - 1; string >= t_.firstString; --string)
        for (int f = 0; f <= last; ++f) every.push_back(MakeFretCode(string, f));
    return every;
}

std::vector<DrawnItem> GuitarToNoteDrill::itemPool(const Settings& s) const {
    // Compared by fret code, so that the neighbouring frets of a string stay
    // apart; the content's notes are the written ones.
    std::vector<std::pair<DrawnItem, int>> out;
    for (const FretCode c : places(s)) out.push_back({{c, c}, *PlaceNote(t_, c) + WrittenShift(t_)});
    return PoolByPitch(ContentOf(s, DrillKindName(kind_)), out);
}

std::vector<ItemCode> GuitarToNoteDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind_)).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
    const std::vector<FretCode> codes = places(s);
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
    return DescribeMarkOn(PlaceText(StringOf(item) - t_.firstString + 1, FretOf(item)));
}

StaffPosition GuitarToNoteDrill::positionOf(ItemCode item) const {
    const std::optional<int> note = PlaceNote(t_, item);
    if (!note) return kNone;
    return IsSharpFret(t_, item) ? NaturalPosition(*note - 1) : NaturalPosition(*note);
}

Pitch GuitarToNoteDrill::pitchOf(ItemCode item) const { return PlacePitch(t_, item); }

AnswerCode GuitarToNoteDrill::expectedAnswer(ItemCode item, const Settings& s) const {
    if (!IsSharpFret(t_, item)) return DrillKindHooks::expectedAnswer(item, s);
    return SpeltAbove(positionOf(item), s, kind_);
}

bool GuitarToNoteDrill::answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const {
    // A sharp fret has two names, and both are right.
    if (IsSharpFret(t_, item)) return NamesAbove(code, positionOf(item), s.NoteNameStyle);
    return code == expected;
}

// ---- Note-to: the staff and the fingering chart ------------------------------

int NoteToGuitarDrill::pitchWaveStringId() const { return t_.recorded ? kIdsGuitarWave : 0; }

std::string NoteToGuitarDrill::pictureName(int controlId) const {
    if (controlId == t_.staffControl) return TONALIS_TEXT("Descriptions", "Staff");
    return leftHanded() ? TONALIS_TEXT("Descriptions", "Fingering chart, left-handed")
                        : TONALIS_TEXT("Descriptions", "Fingering chart");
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
    const auto rowOf = [&](ItemCode i) { return StaffCell(staffStep(positionOf(i))).y1 + 8; };
    if (previous != kNoItemCode) {
        Apply(staff, EraseStep(staffStep(positionOf(previous)), art));
        if (ItemWritesAccidental(previous)) EraseAccidental(staff, kStaffBand, rowOf(previous));
    }
    Apply(staff, DrawStep(staffStep(positionOf(item)), art));
    if (ItemWritesAccidental(item)) DrawAccidental(staff, kStaffBand, rowOf(item), ItemAlter(item));
}

std::vector<DrawnItem> NoteToGuitarDrill::itemPool(const Settings& s) const {
    const DrillContent& c = ContentOf(s, DrillKindName(kind_));
    if (c.isDefault()) return DrillKindHooks::itemPool(s);
    // Written names to the tables' numbering.
    const int octaves = -WrittenShift(t_) / 12;
    const auto up = [&](const std::string& names) {
        auto notes = ParseNoteList(names);
        if (!notes) return names;
        for (SpelledNote& n : *notes) n.octave += octaves;
        return NoteListText(*notes);
    };
    Settings tables = s;
    DrillContent& own = tables.Content[std::string(DrillKindName(kind_))];
    own = c;
    own.Lowest = up(c.Lowest);
    own.Highest = up(c.Highest);
    own.Notes = up(c.Notes);
    std::vector<DrawnItem> pool = DrillKindHooks::itemPool(tables);
    // A note no cell of the chart plays under the tuning (E flat below the
    // open string) is never asked.
    std::vector<int> playable;
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            if (const auto note = PlaceNote(t_, MakeFretCode(t_.firstString + row, column))) playable.push_back(*note);
    std::erase_if(pool, [&](const DrawnItem& d) {
        const std::optional<int> note = writtenNote(d.code);
        return !note || std::find(playable.begin(), playable.end(), *note) == playable.end();
    });
    return pool.empty() ? DrillKindHooks::itemPool(s) : pool;
}

std::optional<int> NoteToGuitarDrill::writtenNote(ItemCode item) const {
    const std::optional<int> natural = ChartAnswerNote(positionOf(item));
    if (!natural) return std::nullopt;
    return *natural + ItemAlter(item);
}

std::string NoteToGuitarDrill::describeItem(ItemCode item) const {
    return DescribeStep(staffStep(positionOf(item)), TONALIS_TEXT("Descriptions", "staff"), lowestStep());
}

Pitch NoteToGuitarDrill::pitchOf(ItemCode item) const {
    const Pitch natural = FretPitch(positionOf(item), t_.semitonesBelowWritten);
    // A sharp or flat has no slot in the recording and is heard over MIDI.
    if (ItemAlter(item) != 0) return {natural.noteNumber + ItemAlter(item), 0, 0};
    return natural;
}

std::vector<ItemCode> NoteToGuitarDrill::generateItems(DrillRandom& random, const Settings& s) const {
    if (!ContentOf(s, DrillKindName(kind_)).isDefault())
        return GeneratePoolItems(random, itemPool(s), s.DrillItemCount);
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

std::optional<PointedAnswer> NoteToGuitarDrill::cellAnswer(int row, int column, bool withSharps) const {
    const FretCode c = MakeFretCode(t_.firstString + row, column);
    if (const StaffPosition q = PlacePosition(t_, c); q != kNoItem) return q;
    // A sharp or flat fret is dead unless the drill asks them: like a press
    // beside the cells.
    if (!withSharps || !IsSharpFret(t_, c)) return std::nullopt;
    return kSharpCellBase + *PlaceNote(t_, c);
}

std::optional<PointedAnswer> NoteToGuitarDrill::answerAt(int x, int y) const {
    const auto cell = cellAt(x, y);
    if (!cell) return std::nullopt;
    return cellAnswer(cell->first, cell->second, false);
}

std::optional<PointedAnswer> NoteToGuitarDrill::answerAt(int x, int y, const Settings& s) const {
    const auto cell = cellAt(x, y);
    if (!cell) return std::nullopt;
    return cellAnswer(cell->first, cell->second, AsksAccidentals(s, kind_));
}

std::optional<PointedAnswer> NoteToGuitarDrill::placeOfPitch(int noteNumber) const {
    // The written place: the instrument sounds below it. A note between the
    // naturals is a sharp cell's, which no natural item matches.
    const int written = noteNumber + t_.semitonesBelowWritten;
    if (const auto natural = DrillKindHooks::placeOfPitch(written)) return natural;
    return kSharpCellBase + written;
}

int NoteToGuitarDrill::pointingCursor() const { return bmp::kCursorRing; }

Verdict NoteToGuitarDrill::judgePointed(PointedAnswer answer, ItemCode item) const {
    // By the written note, so that a sharp cell answers a sharp; for the
    // naturals this is the comparison of positions. The flash-card time-out
    // answers no place at all.
    const std::optional<int> given = answer == kNoPointedAnswer ? std::nullopt : ChartAnswerNote(answer);
    const std::optional<int> wanted = writtenNote(item);
    if (!given || !wanted) return Verdict::Wrong;
    if (*given == *wanted) return Verdict::Right;
    return (*given - *wanted) % 12 == 0 ? Verdict::WrongOctave : Verdict::Wrong;
}

std::optional<FretCode> NoteToGuitarDrill::fingeringOf(ItemCode item) const {
    if (ItemAlter(item) == 0)
        if (const auto first = Fingering(t_, positionOf(item))) return first;
    // A sharp or flat, or a note the first position leaves out: its cell on
    // the chart, from the lowest string up.
    const std::optional<int> wanted = writtenNote(item);
    for (int row = t_.stringCount - 1; row >= 0; --row)
        for (int column = 0; column < kChartFrets; ++column) {
            const FretCode c = MakeFretCode(t_.firstString + row, column);
            if (wanted && PlaceNote(t_, c) == wanted) return c;
        }
    return std::nullopt;
}

void NoteToGuitarDrill::markAnswer(PictureSet& pictures, ItemCode item, bool mark) const {
    const auto fingering = fingeringOf(item);
    if (!fingering) return;
    const int row = StringOf(*fingering) - t_.firstString;
    const int column = FretOf(*fingering);
    if (row < 0 || row >= t_.stringCount) return;
    const int glyph = mark ? bmp::kChartMarker : column == 0 ? bmp::kChartCell : bmp::kChartStringCell;
    Put(pictures.pictureOf(t_.chartControl), glyph, onChart(AnswerCell(row, column)), Copy);
}

std::vector<PointingTarget> NoteToGuitarDrill::cellTargets(bool withSharps) const {
    std::vector<PointingTarget> cells;
    for (int row = 0; row < t_.stringCount; ++row)
        for (int i = 0; i < kChartFrets; ++i) {
            // Left to right as shown, so that the arrow keys go the way
            // they point on a left-handed chart too.
            const int column = leftHanded() ? kChartFrets - 1 - i : i;
            const std::optional<PointedAnswer> answer = cellAnswer(row, column, withSharps);
            if (!answer) continue;
            // Framed just outside the cell, so that its own dotted outline
            // and the error marker stay in sight.
            const Rect r = onChart(AnswerCell(row, column));
            cells.push_back({*answer, r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2, PlaceText(row + 1, column), row});
        }
    return cells;
}

std::vector<PointingTarget> NoteToGuitarDrill::pointingTargets() const { return cellTargets(false); }

std::vector<PointingTarget> NoteToGuitarDrill::pointingTargets(const Settings& s) const {
    return cellTargets(AsksAccidentals(s, kind_));
}

}  // namespace tonalis
