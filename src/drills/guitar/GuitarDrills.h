#pragma once

// The guitar and bass-guitar drills: a string and fret named with the letter
// buttons (to-note), or a written note answered on the fingering chart
// (note-to). One pair of hook classes serves both instruments; what differs
// is a row of FretboardTraits.

#include <span>
#include <string>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drills/Enharmonics.h"
#include "drills/clef/StaffCells.h"
#include "drills/guitar/FretTables.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

struct FretboardTraits {
    const char* instrument;  // "guitar", "bass guitar"
    // FretCode string of the top string of the pictures: the bass's G is the
    // guitar's string 3.
    int firstString;
    int stringCount;
    // The written note sounds this many semitones higher than it plays.
    int semitonesBelowWritten;

    // To-note: a red marker on the fretboard.
    int fretboardControl;
    PixelSize fretboardSize;
    int fretboardBitmap;
    std::span<const fret::FretCode> allPlaces;    // Range 0
    std::span<const fret::FretCode> firstPlaces;  // any other Range

    // Note-to: the note on a staff, answered on the chart.
    int chartControl;
    PixelSize chartSize;
    int chartBitmap;
    int staffControl;
    int staffBitmap;
    int noteCandidates;        // written positions -5 on
    StaffPosition bottomLine;  // written position of the staff's bottom line
    fret::Rect pointerArea;    // where the ring cursor shows, on the chart
};

const FretboardTraits& GuitarTraits();
const FretboardTraits& BassGuitarTraits();

// The sounding pitch of written position p: MIDI note and its slot of the
// guitar recording (one slot per written position from -5, 250 ms apart).
Pitch FretPitch(StaffPosition p, int semitonesBelowWritten);
// The same for any place: a sharp fret has no slot and is heard over MIDI.
Pitch PlacePitch(fret::FretCode c, int semitonesBelowWritten);

// A chart cell of a sharp or flat fret, as a pointed answer: its written
// note (PlaceNote) over this base. The natural cells answer their written
// positions.
inline constexpr PointedAnswer kSharpCellBase = 1000;
// The written note of a pointed chart answer; nothing for none.
std::optional<int> ChartAnswerNote(PointedAnswer answer);

// Staff drawing of the note-to drills, by staff step s (0 = bottom line):
// note cells 32 x 16 at x 148, their top at 96 - 8 s, reaching down to
// lowestStep.
fret::Rect StaffCell(int step);
StaffCellArt StaffArt(int lowestStep);

class GuitarToNoteDrill final : public AccidentalNamingHooks {
public:
    // The kind is the row's: one instrument's traits serve both directions.
    GuitarToNoteDrill(const FretboardTraits& t, DrillKind kind) : t_(t), kind_(kind) {}
    const FretboardTraits& traits() const { return t_; }

    DrillKind kind() const override { return kind_; }
    int pictureId() const override { return t_.fretboardControl; }
    PixelSize pictureSize() const override { return t_.fretboardSize; }
    std::string pictureName(int) const override { return "Fretboard"; }
    Instrument instrument() const override { return {.program = kGuitarProgram}; }
    int pitchWaveStringId() const override;
    ItemRange range(int rangeSetting) const override;
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    void paintBackground(PictureSet& pictures) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
    // A sharp fret stands at the natural below it.
    StaffPosition positionOf(ItemCode item) const override {
        return fret::FretPosition(fret::IsSharpFret(item) ? item - 1 : item);
    }
    Pitch pitchOf(ItemCode item) const override;
    AnswerCode expectedAnswer(ItemCode item, const Settings& s) const override;
    bool answerMatches(AnswerCode code, AnswerCode expected, ItemCode item, const Settings& s) const override;
    ResultLineRules resultLine() const override { return {true, true, false}; }

    // The marker's box of a place, for probes and the gallery.
    fret::Rect markerOf(fret::FretCode code) const;
    // The places Range chooses from.
    std::span<const fret::FretCode> places(int rangeSetting) const;
    // The same under the content in force: with sharps and flats, every
    // fret of those strings up to the last fret Range takes.
    std::vector<fret::FretCode> places(const Settings& s) const;

    static constexpr int kGuitarProgram = 24;

private:
    const FretboardTraits& t_;
    DrillKind kind_;
};

class NoteToGuitarDrill final : public DrillKindHooks {
public:
    NoteToGuitarDrill(const FretboardTraits& t, DrillKind kind) : t_(t), kind_(kind) {}
    const FretboardTraits& traits() const { return t_; }

    DrillKind kind() const override { return kind_; }
    int pictureId() const override { return t_.chartControl; }
    PixelSize pictureSize() const override { return t_.chartSize; }
    std::vector<int> pictureIds() const override { return {t_.chartControl, t_.staffControl}; }
    int describedPicture() const override { return t_.staffControl; }
    std::string pictureName(int controlId) const override;
    Instrument instrument() const override { return {.program = GuitarToNoteDrill::kGuitarProgram}; }
    int pitchWaveStringId() const override;
    ItemRange range(int) const override { return {kMiddleC + fret::kFirstPositionLow, t_.noteCandidates}; }
    void paintBackground(PictureSet& pictures) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
    Pitch pitchOf(ItemCode item) const override;
    // The content's notes that a chart cell plays; the bass's names are
    // read an octave above, as its tables count.
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    int answerButtonCount() const override { return 0; }
    // Written down, and never cleared by Start or Stop.
    ResultLineRules resultLine() const override { return {true, false, false, false}; }

    int pointingControl() const override { return t_.chartControl; }
    std::optional<PointedAnswer> answerAt(int x, int y) const override;
    std::optional<PointedAnswer> answerAt(int x, int y, const Settings& s) const override;
    bool overTarget(int x, int y) const override { return t_.pointerArea.contains(x, y); }
    int pointingCursor() const override;
    Verdict judgePointed(PointedAnswer answer, ItemCode item) const override;
    KeyAnswering keyAnswering() const override { return KeyAnswering::ByPitch; }
    // The written place: the instrument sounds below it.
    std::optional<PointedAnswer> placeOfPitch(int noteNumber) const override;
    void markAnswer(PictureSet& pictures, ItemCode item, bool mark) const override;
    int disableStopFocus() const override { return kStatusLine; }
    std::vector<PointingTarget> pointingTargets() const override;
    std::vector<PointingTarget> pointingTargets(const Settings& s) const override;

    // The chart cell at (x, y), row and column, dead ones included.
    std::optional<std::pair<int, int>> cellAt(int x, int y) const;
    // The written position a chart cell plays (kNoItem: a dead cell).
    StaffPosition cellPosition(int row, int column) const;
    // What a chart cell answers: its written position, or with sharps and
    // flats a sharp cell's note over kSharpCellBase; nothing for a dead cell.
    std::optional<PointedAnswer> cellAnswer(int row, int column, bool withSharps) const;
    int staffStep(StaffPosition p) const { return p - t_.bottomLine; }
    // The lowest note's step: E3 below the treble staff's third leger line,
    // E2 on the bass staff's first.
    int lowestStep() const { return staffStep(fret::kFirstPositionLow); }

    // The written note of an item, its sharp or flat included, in the
    // tables' numbering; and the cell marked after a wrong answer.
    std::optional<int> writtenNote(ItemCode item) const;
    std::optional<fret::FretCode> fingeringOf(ItemCode item) const;

private:
    std::vector<PointingTarget> cellTargets(bool withSharps) const;

    const FretboardTraits& t_;
    DrillKind kind_;
};

DialogTemplate GuitarToNoteTemplate();
DialogTemplate BassGuitarToNoteTemplate();
DialogTemplate NoteToGuitarTemplate();
DialogTemplate NoteToBassGuitarTemplate();

}  // namespace tonalis
