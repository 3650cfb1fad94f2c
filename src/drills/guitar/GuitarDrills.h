#pragma once

// The guitar and bass-guitar drills: a string and fret named with the letter
// buttons (to-note), or a written note answered on the fingering chart
// (note-to). One pair of hook classes serves both instruments; what differs
// is a row of FretboardTraits.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drills/Enharmonics.h"
#include "drills/clef/StaffCells.h"
#include "drills/guitar/FretTables.h"
#include "resources/DialogLayouts.h"
#include "settings/FretboardSetup.h"

namespace tonalis {

struct ChoiceStore;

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

    // The tuning: the open notes of FretCode strings 1, 2 ... as MIDI notes
    // counted as the table positions count (the guitar's written pitch).
    std::span<const int> openNotes = fret::kStandardTuning;
    // The lowest note of the first position, a table position.
    StaffPosition firstLow = fret::kFirstPositionLow;
    // The written note sounds this many semitones above the sounding pitch.
    int writtenAboveSounding = 12;
    // Whether the guitar recording plays its notes; the synthesiser if not.
    bool recorded = true;
    // Whether the guitar's Tuning setting retunes it.
    bool tunable = true;
    // The staff drawn with the guitar clef (treble with 8 below) when the
    // setting asks for it; 0: none.
    int octaveStaffBitmap = 0;
    // Whether the Strings setting can add a low string below the others.
    bool fiveStrings = false;
};

const FretboardTraits& GuitarTraits();
const FretboardTraits& BassGuitarTraits();

// Re-entrant G4 C4 E4 A4, written as it sounds on the treble staff, on the
// bass's four-string pictures; beyond the twelve kinds.
inline constexpr DrillKind kUkuleleToNote = static_cast<DrillKind>(kDrillKindCount + 3);
inline constexpr DrillKind kNoteToUkulele = static_cast<DrillKind>(kDrillKindCount + 4);
// Their commands, kept with the kinds so that a kind is its row and its folder.
inline constexpr int kCmdUkuleleToNote = 32863;
inline constexpr int kCmdNoteToUkulele = 32864;
const FretboardTraits& UkuleleTraits();

// A place's table position under the instrument's tuning; kNoItem for a
// sharp or flat fret and for any code off its fretboard.
StaffPosition PlacePosition(const FretboardTraits& t, fret::FretCode code);
// The first-position fingering of table position p: the lowest of frets 0
// to 3 that plays it, on the instrument's strings.
std::optional<fret::FretCode> Fingering(const FretboardTraits& t, StaffPosition p);
// The written note of a place under the instrument's tuning, its open
// string's note and the fret, as a MIDI number of the tables' numbering
// (as openNotes counts); nothing for a code off its fretboard.
std::optional<int> PlaceNote(const FretboardTraits& t, fret::FretCode code);
// A fret between two naturals under the tuning: a sharp or flat, spelt from
// the natural a semitone below it (an open string too, tuned half a step
// down).
bool IsSharpFret(const FretboardTraits& t, fret::FretCode code);
// The semitones from the tables' numbering to the note as the instrument
// writes it: 0 for the guitar and ukulele, -12 for the bass.
int WrittenShift(const FretboardTraits& t);

// The sounding pitch of written position p: MIDI note and its slot of the
// guitar recording (one slot per written position from -5, 250 ms apart).
Pitch FretPitch(StaffPosition p, int semitonesBelowWritten);
// The same for any place: a sharp fret has no slot and is heard over MIDI.
Pitch PlacePitch(const FretboardTraits& t, fret::FretCode c);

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

// The instrument as the Fretboards settings string it: the row's traits,
// retuned, and the places they give. Made at the row's traits, as the
// drills always were.
class Fretted {
public:
    explicit Fretted(const FretboardTraits& t) : base_(t), t_(t) {}
    Fretted(const Fretted&) = delete;
    Fretted& operator=(const Fretted&) = delete;
    virtual ~Fretted() = default;

    const FretboardTraits& traits() const { return t_; }
    void setSetup(const FretboardSetup& setup);
    // The strings' labels beside a picture's strings at (x, y of the first
    // string's label, rows apart): the open notes of a retuned instrument;
    // the picture's own numbers otherwise.
    void labelStrings(Picture& picture, int x, int y, int rows) const;
    // A box on the fretboard or the chart control, where the picture as set
    // up shows it: turned left for right for a left-handed player.
    fret::Rect onBoard(fret::Rect r) const;
    fret::Rect onChart(fret::Rect r) const;
    bool leftHanded() const { return leftHanded_; }

protected:
    const FretboardTraits& base_;
    FretboardTraits t_;

private:
    void restring(const FretboardSetup& setup, bool fifth);

    bool leftHanded_ = false;
    bool retuned_ = false;
    bool flatNames_ = false;
    std::vector<int> open_;
    std::vector<fret::FretCode> all_, first_;
};

// The dialog grown by rows dialog units under the picture control frameId,
// for a picture that many units taller.
DialogTemplate Heightened(DialogTemplate layout, int frameId, int rows);
// Dialog units of one more string on the fretboard (24 pixels) and on the
// chart (45 pixels).
inline constexpr int kFretboardStringUnits = 12;
inline constexpr int kChartStringUnits = 22;

// Gives the hooks the profile's Fretboards settings before the dialog runs.
void LaunchWithFretboardSetup(DrillKindHooks& hooks, ChoiceStore& store, const std::function<void()>& run);
// Gives a fretboard kind's hooks the student's tuning and hand; other kinds
// are left as they are.
void UseFretboardSetup(DrillKindHooks& hooks, const FretboardSetup& setup);

// The open notes of a guitar tuning, strings 1 to 6 and a five-string
// bass's low string, as kStandardTuning counts them.
std::span<const int, 7> TuningOpenNotes(GuitarTuning tuning);

class GuitarToNoteDrill final : public AccidentalNamingHooks, public Fretted {
public:
    // The kind is the row's: one instrument's traits serve both directions.
    GuitarToNoteDrill(const FretboardTraits& t, DrillKind kind) : Fretted(t), kind_(kind) {}

    DrillKind kind() const override { return kind_; }
    int pictureId() const override { return t_.fretboardControl; }
    PixelSize pictureSize() const override { return t_.fretboardSize; }
    DialogTemplate fitLayout(DialogTemplate layout) const override;
    std::string pictureName(int) const override {
        return leftHanded() ? TONALIS_TEXT("Descriptions", "Fretboard, left-handed")
                            : TONALIS_TEXT("Descriptions", "Fretboard");
    }
    Instrument instrument() const override { return {.program = kGuitarProgram}; }
    int pitchWaveStringId() const override;
    ItemRange range(int rangeSetting) const override;
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    void paintBackground(PictureSet& pictures) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
    // A sharp fret stands at the natural below it.
    StaffPosition positionOf(ItemCode item) const override;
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
    DrillKind kind_;
};

class NoteToGuitarDrill final : public DrillKindHooks, public Fretted {
public:
    NoteToGuitarDrill(const FretboardTraits& t, DrillKind kind) : Fretted(t), kind_(kind) {}

    DrillKind kind() const override { return kind_; }
    int pictureId() const override { return t_.chartControl; }
    PixelSize pictureSize() const override { return t_.chartSize; }
    DialogTemplate fitLayout(DialogTemplate layout) const override;
    std::vector<int> pictureIds() const override { return {t_.chartControl, t_.staffControl}; }
    int describedPicture() const override { return t_.staffControl; }
    std::string pictureName(int controlId) const override;
    Instrument instrument() const override { return {.program = GuitarToNoteDrill::kGuitarProgram}; }
    int pitchWaveStringId() const override;
    ItemRange range(int) const override { return {kMiddleC + t_.firstLow, t_.noteCandidates}; }
    // The range's notes that the first position plays: a tuning may leave
    // one out.
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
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
    int lowestStep() const { return staffStep(t_.firstLow); }

    // The written note of an item, its sharp or flat included, in the
    // tables' numbering; and the cell marked after a wrong answer.
    std::optional<int> writtenNote(ItemCode item) const;
    std::optional<fret::FretCode> fingeringOf(ItemCode item) const;

private:
    std::vector<PointingTarget> cellTargets(bool withSharps) const;

    DrillKind kind_;
};

DialogTemplate GuitarToNoteTemplate();
DialogTemplate BassGuitarToNoteTemplate();
DialogTemplate NoteToGuitarTemplate();
DialogTemplate NoteToBassGuitarTemplate();
DialogTemplate UkuleleToNoteTemplate();
DialogTemplate NoteToUkuleleTemplate();

}  // namespace tonalis
