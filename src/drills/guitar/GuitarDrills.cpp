#include "drills/guitar/GuitarDrills.h"

#include <algorithm>

#include "drills/Enharmonics.h"
#include "drills/clef/StaffCells.h"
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

const FretboardTraits& GuitarTraits() { return kGuitar; }
const FretboardTraits& BassGuitarTraits() { return kBass; }

Pitch FretPitch(StaffPosition p, int semitonesBelowWritten) {
    const int start = (p - kSlotLow) * kSlotMs;
    return {NoteNumber(static_cast<NaturalIndex>(p + kMiddleC)) - semitonesBelowWritten, start, start + kSlotLength};
}

Pitch PlacePitch(FretCode c, int semitonesBelowWritten) {
    if (!IsSharpFret(c)) return FretPitch(FretPosition(c), semitonesBelowWritten);
    return {*PlaceNote(c) - semitonesBelowWritten, 0, 0};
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

int GuitarToNoteDrill::pitchWaveStringId() const { return kIdsGuitarWave; }

std::span<const FretCode> GuitarToNoteDrill::places(int rangeSetting) const {
    return rangeSetting == 0 ? t_.allPlaces : t_.firstPlaces;
}

ItemRange GuitarToNoteDrill::range(int rangeSetting) const {
    return {0, static_cast<int>(places(rangeSetting).size())};
}

std::vector<FretCode> GuitarToNoteDrill::places(const Settings& s) const {
    const std::span<const FretCode> naturals = places(s.Range);
    if (!AsksAccidentals(s, kind_)) return {naturals.begin(), naturals.end()};
    // Every string up to the highest fret of the range's naturals.
    int last = -1;
    for (const FretCode c : naturals) last = std::max(last, FretOf(c));
    std::vector<FretCode> every;
    for (int string = t_.firstString + t_.stringCount - 1; string >= t_.firstString; --string)
        for (int f = 0; f <= last; ++f) every.push_back(MakeFretCode(string, f));
    return every;
}

std::vector<DrawnItem> GuitarToNoteDrill::itemPool(const Settings& s) const {
    // Compared by fret code, so that the neighbouring frets of a string stay
    // apart; the content's notes are the written ones.
    const int writtenBelowTables = t_.semitonesBelowWritten - GuitarTraits().semitonesBelowWritten;
    std::vector<std::pair<DrawnItem, int>> out;
    for (const FretCode c : places(s)) out.push_back({{c, c}, *PlaceNote(c) - writtenBelowTables});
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
    return MarkerRect(StringOf(code) - t_.firstString + 1, FretOf(code));
}

void GuitarToNoteDrill::paintBackground(PictureSet& pictures) const {
    pictures.pictureOf(t_.fretboardControl).blitAtOffset(t_.fretboardBitmap, 8, 8, Copy);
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

Pitch GuitarToNoteDrill::pitchOf(ItemCode item) const { return PlacePitch(item, t_.semitonesBelowWritten); }

AnswerCode GuitarToNoteDrill::expectedAnswer(ItemCode item, const Settings& s) const {
    if (!IsSharpFret(item)) return DrillKindHooks::expectedAnswer(item, s);
    return SpeltAbove(positionOf(item), s, kind_);
}

bool GuitarToNoteDrill::answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const {
    // A sharp fret has two names, and both are right.
    if (IsSharpFret(item)) return NamesAbove(code, positionOf(item), s.NoteNameStyle);
    return code == expected;
}

// ---- Note-to: the staff and the fingering chart ------------------------------

int NoteToGuitarDrill::pitchWaveStringId() const { return kIdsGuitarWave; }

std::string NoteToGuitarDrill::pictureName(int controlId) const {
    return controlId == t_.staffControl ? "Staff" : "Fingering chart";
}

void NoteToGuitarDrill::paintBackground(PictureSet& pictures) const {
    pictures.pictureOf(t_.staffControl).blitAtOffset(t_.staffBitmap, 8, 8, Copy);
    Picture& chart = pictures.pictureOf(t_.chartControl);
    chart.blitAtOffset(t_.chartBitmap, 32, 15, Copy);
    // Every cell shows its outline, the dead ones too.
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            Put(chart, column == 0 ? bmp::kChartCell : bmp::kChartStringCell, AnswerCell(row, column), Copy);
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
    const int octaves = (t_.semitonesBelowWritten - GuitarTraits().semitonesBelowWritten) / 12;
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
    // A sharp or flat no cell of the chart plays (E flat below the open
    // string) is never asked.
    std::vector<int> playable;
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            if (const auto note = PlaceNote(MakeFretCode(t_.firstString + row, column))) playable.push_back(*note);
    std::erase_if(pool, [&](const DrawnItem& d) {
        return std::find(playable.begin(), playable.end(), *writtenNote(d.code)) == playable.end();
    });
    return pool.empty() ? DrillKindHooks::itemPool(s) : pool;
}

std::optional<int> NoteToGuitarDrill::writtenNote(ItemCode item) const {
    const std::optional<int> natural = ChartAnswerNote(positionOf(item));
    if (!natural) return std::nullopt;
    return *natural + ItemAlter(item);
}

std::string NoteToGuitarDrill::describeItem(ItemCode item) const {
    return DescribeStep(staffStep(positionOf(item)), "staff", lowestStep());
}

Pitch NoteToGuitarDrill::pitchOf(ItemCode item) const {
    const Pitch natural = FretPitch(positionOf(item), t_.semitonesBelowWritten);
    // A sharp or flat has no slot in the recording and is heard over MIDI.
    if (ItemAlter(item) != 0) return {natural.noteNumber + ItemAlter(item), 0, 0};
    return natural;
}

std::optional<std::pair<int, int>> NoteToGuitarDrill::cellAt(int x, int y) const {
    // From the top string down and, within a string, from the open string on:
    // the first cell that holds the point.
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column)
            if (AnswerCell(row, column).contains(x, y)) return std::pair(row, column);
    return std::nullopt;
}

StaffPosition NoteToGuitarDrill::cellPosition(int row, int column) const {
    return FretPosition(MakeFretCode(t_.firstString + row, column));
}

std::optional<PointedAnswer> NoteToGuitarDrill::cellAnswer(int row, int column, bool withSharps) const {
    const FretCode c = MakeFretCode(t_.firstString + row, column);
    if (FretPosition(c) != kNoItem) return FretPosition(c);
    // A sharp or flat fret is dead unless the drill asks them: like a press
    // beside the cells.
    if (!withSharps || !IsSharpFret(c)) return std::nullopt;
    return kSharpCellBase + *PlaceNote(c);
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
    if (ItemAlter(item) == 0) return FirstPositionFingering(positionOf(item));
    // A sharp or flat: its cell on the chart, from the lowest string up.
    for (int row = t_.stringCount - 1; row >= 0; --row)
        for (int column = 0; column < kChartFrets; ++column) {
            const FretCode c = MakeFretCode(t_.firstString + row, column);
            if (PlaceNote(c) == writtenNote(item)) return c;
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
    Put(pictures.pictureOf(t_.chartControl), glyph, AnswerCell(row, column), Copy);
}

std::vector<PointingTarget> NoteToGuitarDrill::cellTargets(bool withSharps) const {
    std::vector<PointingTarget> cells;
    for (int row = 0; row < t_.stringCount; ++row)
        for (int column = 0; column < kChartFrets; ++column) {
            const std::optional<PointedAnswer> answer = cellAnswer(row, column, withSharps);
            if (!answer) continue;
            // Framed just outside the cell, so that its own dotted outline
            // and the error marker stay in sight.
            const Rect r = AnswerCell(row, column);
            cells.push_back({*answer, r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2, PlaceText(row + 1, column), row});
        }
    return cells;
}

std::vector<PointingTarget> NoteToGuitarDrill::pointingTargets() const { return cellTargets(false); }

std::vector<PointingTarget> NoteToGuitarDrill::pointingTargets(const Settings& s) const {
    return cellTargets(AsksAccidentals(s, kind_));
}

}  // namespace tonalis
