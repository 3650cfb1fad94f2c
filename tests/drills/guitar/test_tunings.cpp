#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "../../support/Fakes.h"
#include "drill/PracticeHooks.h"
#include "drill/Random.h"
#include "drills/guitar/GuitarBitmaps.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/guitar/GuitarPractice.h"
#include "settings/DrillContent.h"
#include "settings/FretboardSetup.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using namespace fret;

// MIDI note of a name such as "G4" or "Eb2".
int NoteOf(const std::string& name) {
    constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = kLetter[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') ++n, ++i;
    if (name[i] == 'b') --n, ++i;
    return n + 12 * (std::stoi(name.substr(i)) + 1);
}

// The written name of a MIDI note, or "" for a sharp or flat.
std::string WrittenName(int midi) {
    constexpr const char* kNames[12] = {"C", "", "D", "", "E", "F", "", "G", "", "A", "", "B"};
    const std::string letter = kNames[midi % 12];
    return letter.empty() ? letter : letter + std::to_string(midi / 12 - 1);
}

struct Instrument {
    std::string what;
    const FretboardTraits& traits;
    DrillKind toNote, noteTo;
    // The open strings as they sound, from the top string of the pictures.
    std::vector<std::string> open;
    int writtenAbove;  // semitones
    const PracticeHooks& history;
    FretboardSetup setup{};
};

std::vector<Instrument> Instruments() {
    std::vector<Instrument> out = {
        {"ukulele",
         UkuleleTraits(),
         kUkuleleToNote,
         kNoteToUkulele,
         {"A4", "E4", "C4", "G4"},
         0,
         UkuleleToNotePracticeHooks()},
    };
    // Every guitar tuning, and the bass's four strings tuned as the guitar's
    // lowest four.
    const struct {
        GuitarTuning tuning;
        const char* name;
        std::vector<std::string> open;
    } tunings[] = {
        {GuitarTuning::Standard, "standard", {"E4", "B3", "G3", "D3", "A2", "E2"}},
        {GuitarTuning::DropD, "drop D", {"E4", "B3", "G3", "D3", "A2", "D2"}},
        {GuitarTuning::Dadgad, "DADGAD", {"D4", "A3", "G3", "D3", "A2", "D2"}},
        {GuitarTuning::OpenG, "open G", {"D4", "B3", "G3", "D3", "G2", "D2"}},
        {GuitarTuning::OpenD, "open D", {"D4", "A3", "F#3", "D3", "A2", "D2"}},
        {GuitarTuning::HalfStepDown, "half a step down", {"Eb4", "Bb3", "Gb3", "Db3", "Ab2", "Eb2"}},
    };
    for (const auto& t : tunings) {
        FretboardSetup setup;
        setup.Tuning = static_cast<std::int32_t>(t.tuning);
        out.push_back({std::string("guitar, ") + t.name, GuitarTraits(), DrillKind::GuitarToNote,
                       DrillKind::NoteToGuitar, t.open, 12, GuitarToNotePracticeHooks(), setup});
        std::vector<std::string> bass(t.open.begin() + 2, t.open.end());
        for (std::string& note : bass) note.back() = static_cast<char>(note.back() - 1);
        out.push_back({std::string("bass, ") + t.name, BassGuitarTraits(), DrillKind::BassGuitarToNote,
                       DrillKind::NoteToBassGuitar, bass, 12, BassGuitarToNotePracticeHooks(), setup});
    }
    // The five-string bass: a low B below, standard and tuned down.
    out.push_back({"bass, five strings",
                   BassGuitarTraits(),
                   DrillKind::BassGuitarToNote,
                   DrillKind::NoteToBassGuitar,
                   {"G2", "D2", "A1", "E1", "B0"},
                   12,
                   BassGuitarToNotePracticeHooks(),
                   {.BassStrings = 5}});
    out.push_back({"bass, five strings half a step down",
                   BassGuitarTraits(),
                   DrillKind::BassGuitarToNote,
                   DrillKind::NoteToBassGuitar,
                   {"Gb2", "Db2", "Ab1", "Eb1", "Bb0"},
                   12,
                   BassGuitarToNotePracticeHooks(),
                   {.Tuning = static_cast<std::int32_t>(GuitarTuning::HalfStepDown), .BassStrings = 5}});
    // Only the bass takes a fifth string.
    out.push_back({"guitar, five strings asked",
                   GuitarTraits(),
                   DrillKind::GuitarToNote,
                   DrillKind::NoteToGuitar,
                   {"E4", "B3", "G3", "D3", "A2", "E2"},
                   12,
                   GuitarToNotePracticeHooks(),
                   {.BassStrings = 5}});
    return out;
}

// Every string and fret names its written note (none for a sharp or flat)
// on the fretboard, in the history and on the chart; the places asked are
// every natural one, and the chart's cells are live exactly where a natural
// note is.
TEST(Tunings, EveryPlacePlaysTheNoteOfItsOpenStringAndFret) {
    for (const Instrument& in : Instruments()) {
        SCOPED_TRACE(in.what);
        GuitarToNoteDrill toNote(in.traits, in.toNote);
        NoteToGuitarDrill noteTo(in.traits, in.noteTo);
        toNote.setSetup(in.setup);
        noteTo.setSetup(in.setup);
        const FretboardTraits& t = toNote.traits();
        ASSERT_EQ(static_cast<int>(in.open.size()), t.stringCount);
        const PracticeHooks& history = in.history;
        std::vector<FretCode> naturals;
        for (int row = t.stringCount - 1; row >= 0; --row)
            for (int f = 0; f < kFrets; ++f) {
                const FretCode code = MakeFretCode(t.firstString + row, f);
                const std::string name =
                    WrittenName(NoteOf(in.open[static_cast<std::size_t>(row)]) + in.writtenAbove + f);
                SCOPED_TRACE(::testing::Message() << "string " << row + 1 << " fret " << f);
                EXPECT_EQ(PlacePosition(t, code) == kNoItem, name.empty());
                if (name.empty()) continue;
                naturals.push_back(code);
                EXPECT_EQ(history.expectedText(toNote, code), name);
                if (f >= kChartFrets) continue;
                const Rect cell = AnswerCell(row, f);
                const auto answer = noteTo.answerAt((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
                ASSERT_TRUE(answer.has_value()) << "a live cell";
                EXPECT_EQ(*answer, toNote.positionOf(code));
            }
        EXPECT_EQ(std::vector<FretCode>(t.allPlaces.begin(), t.allPlaces.end()), naturals);
        for (int row = 0; row < t.stringCount; ++row)
            for (int f = 0; f < kChartFrets; ++f)
                if (WrittenName(NoteOf(in.open[static_cast<std::size_t>(row)]) + f).empty()) {
                    const Rect cell = AnswerCell(row, f);
                    EXPECT_FALSE(noteTo.answerAt(cell.x1 + 1, cell.y1 + 1)) << "a dead cell " << row << f;
                }
    }
}

// With sharps and flats on, every fret plays the note of its open string
// and fret under each setup: a to-note item answers to both spellings and
// is kept as its sharp; a chart cell between the naturals answers its note
// (on a left-handed chart at its mirrored place) and is dead with them off.
TEST(Tunings, WithSharpsAndFlatsEveryFretPlaysItsOpenStringsNote) {
    constexpr const char* kSharpNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (const Instrument& in : Instruments()) {
        SCOPED_TRACE(in.what);
        FretboardSetup leftSetup = in.setup;
        leftSetup.LeftHanded = 1;
        GuitarToNoteDrill toNote(in.traits, in.toNote);
        NoteToGuitarDrill noteTo(in.traits, in.noteTo), left(in.traits, in.noteTo);
        toNote.setSetup(in.setup);
        noteTo.setSetup(in.setup);
        left.setSetup(leftSetup);
        const FretboardTraits& t = toNote.traits();
        Settings off, on;
        for (const DrillKind k : {in.toNote, in.noteTo})
            on.Content[std::string(DrillKindName(k))].Accidentals = static_cast<int>(AccidentalChoice::Both);
        const std::vector<FretCode> asked = toNote.places(on);
        const int chartWidth = t.chartSize.width + 16;
        for (int row = 0; row < t.stringCount; ++row)
            for (int f = 0; f < kFrets; ++f) {
                const FretCode code = MakeFretCode(t.firstString + row, f);
                const int sounding = NoteOf(in.open[static_cast<std::size_t>(row)]) + f;
                const int written = sounding + in.writtenAbove;
                SCOPED_TRACE(::testing::Message() << "string " << row + 1 << " fret " << f);
                EXPECT_NE(std::find(asked.begin(), asked.end(), code), asked.end()) << "asked";
                EXPECT_EQ(toNote.pitchOf(code).noteNumber, sounding);
                const bool sharp = WrittenName(written).empty();
                EXPECT_EQ(IsSharpFret(t, code), sharp);
                if (!sharp) continue;
                EXPECT_EQ(in.history.expectedText(toNote, code),
                          kSharpNames[written % 12] + std::to_string(written / 12 - 1));
                // Named from the natural below, sharpened, or the one above, flattened.
                const char below = WrittenName(written - 1)[0], above = WrittenName(written + 1)[0];
                const AnswerCode expected = toNote.expectedAnswer(code, on);
                EXPECT_TRUE(toNote.answerMatches(WithAccidental(below, 1), expected, code, on));
                EXPECT_TRUE(toNote.answerMatches(WithAccidental(above, -1), expected, code, on));
                EXPECT_FALSE(toNote.answerMatches(below, expected, code, on));
                if (f >= kChartFrets) continue;
                const Rect cell = AnswerCell(row, f);
                const int x = (cell.x1 + cell.x2) / 2, y = (cell.y1 + cell.y2) / 2;
                const int tableNote = sounding + t.semitonesBelowWritten;
                EXPECT_FALSE(noteTo.answerAt(x, y, off)) << "dead without sharps and flats";
                EXPECT_EQ(noteTo.answerAt(x, y, on), kSharpCellBase + tableNote);
                EXPECT_EQ(left.answerAt(chartWidth - 1 - x, y, on), kSharpCellBase + tableNote);
                // The written sharp and its flat are both this cell's note.
                const ItemCode asSharp = WithAlter(kMiddleC + NaturalPosition(tableNote - 1), 1, false);
                const ItemCode asFlat = WithAlter(kMiddleC + NaturalPosition(tableNote + 1), -1, false);
                EXPECT_EQ(noteTo.judgePointed(kSharpCellBase + tableNote, asSharp), Verdict::Right);
                EXPECT_EQ(noteTo.judgePointed(kSharpCellBase + tableNote, asFlat), Verdict::Right);
                EXPECT_EQ(noteTo.pitchOf(asSharp).noteNumber, sounding);
            }
    }
}

// The first position asks each note that frets 0 to 3 play, fingered at
// the lowest fret; a tuning may leave a note out, and then the drill never
// asks it. The to-note drill's first-position places are those fingerings.
TEST(Tunings, FirstPositionFingeringIsTheLowestFretThatPlaysTheNote) {
    for (const Instrument& in : Instruments()) {
        SCOPED_TRACE(in.what);
        NoteToGuitarDrill noteTo(in.traits, in.noteTo);
        noteTo.setSetup(in.setup);
        const FretboardTraits& t = noteTo.traits();
        const ItemRange range = noteTo.range(0);
        std::vector<FretCode> fingerings;
        std::vector<ItemCode> playable;
        for (int i = -3; i < range.candidates + 3; ++i) {
            const StaffPosition p = ToStaffPosition(static_cast<NaturalIndex>(range.first + i));
            std::optional<FretCode> best;
            for (int f = 0; f < kFirstPositionFrets && !best; ++f)
                for (int row = 0; row < t.stringCount && !best; ++row) {
                    const FretCode code = MakeFretCode(t.firstString + row, f);
                    if (PlacePosition(t, code) == p) best = code;
                }
            EXPECT_EQ(Fingering(t, p), best) << p;
            if (!best) continue;
            EXPECT_TRUE(i >= 0 && i < range.candidates) << p << " is outside the range";
            fingerings.push_back(*best);
            playable.push_back(range.first + i);
        }
        EXPECT_EQ(std::vector<FretCode>(t.firstPlaces.begin(), t.firstPlaces.end()), fingerings);
        // The lowest note sounds as the lowest natural the open strings and
        // frets 1 to 3 give.
        int lowest = 1000;
        for (const std::string& s : in.open)
            for (int f = 0; f < kFirstPositionFrets; ++f)
                if (!WrittenName(NoteOf(s) + f).empty()) lowest = std::min(lowest, NoteOf(s) + f);
        EXPECT_EQ(noteTo.pitchOf(range.first).noteNumber, lowest);
        Settings s;
        s.DrillItemCount = 200;
        DrillRandom random;
        random.seed(3);
        for (const ItemCode item : noteTo.generateItems(random, s))
            EXPECT_NE(std::find(playable.begin(), playable.end(), item), playable.end()) << item;
    }
}

// The guitar clef draws the guitar's staff with its octave clef and
// changes nothing else: not the chart, not the notes asked; the bass and
// the ukulele keep their staves.
TEST(FretboardSetup, TheGuitarClefRedrawsOnlyTheGuitarsStaff) {
    const FretboardSetup octave{.GuitarClef = 1};
    for (const auto& [traits, kind] :
         {std::pair{&GuitarTraits(), DrillKind::NoteToGuitar},
          std::pair{&BassGuitarTraits(), DrillKind::NoteToBassGuitar}, std::pair{&UkuleleTraits(), kNoteToUkulele}}) {
        NoteToGuitarDrill plain(*traits, kind), clef(*traits, kind);
        clef.setSetup(octave);
        testing::RecordingSurface a, b;
        a.picturesByControl = b.picturesByControl = true;
        plain.paintBackground(a);
        clef.paintBackground(b);
        const bool guitar = kind == DrillKind::NoteToGuitar;
        const std::string staff = "copy " + std::to_string(bmp::kGuitarOctaveStaff) + " at 8,8";
        EXPECT_EQ(b.controls[traits->staffControl].ops == std::vector<std::string>{staff}, guitar);
        EXPECT_EQ(a.controls[traits->staffControl].ops == b.controls[traits->staffControl].ops, !guitar);
        EXPECT_EQ(a.controls[traits->chartControl].ops, b.controls[traits->chartControl].ops);
        Settings s;
        DrillRandom r1, r2;
        r1.seed(9);
        r2.seed(9);
        EXPECT_EQ(plain.generateItems(r1, s), clef.generateItems(r2, s));
    }
}

// The five-string pictures are a string taller, and so are their dialogs
// under them; four strings keep the row's layout as it is.
TEST(FretboardSetup, FiveStringsGrowThePicturesAndTheDialogUnderThem) {
    for (const int strings : {4, 5}) {
        SCOPED_TRACE(strings);
        GuitarToNoteDrill toNote(BassGuitarTraits(), DrillKind::BassGuitarToNote);
        NoteToGuitarDrill noteTo(BassGuitarTraits(), DrillKind::NoteToBassGuitar);
        toNote.setSetup({.BassStrings = strings});
        noteTo.setSetup({.BassStrings = strings});
        const int more = strings - 4;
        EXPECT_EQ(toNote.pictureSize().height, BassGuitarTraits().fretboardSize.height + 24 * more);
        EXPECT_EQ(noteTo.pictureSize().height, BassGuitarTraits().chartSize.height + 45 * more);
        for (const auto& [hooks, layout, frame, units] :
             {std::tuple{static_cast<const DrillKindHooks*>(&toNote), BassGuitarToNoteTemplate(),
                         BassGuitarTraits().fretboardControl, kFretboardStringUnits},
              std::tuple{static_cast<const DrillKindHooks*>(&noteTo), NoteToBassGuitarTemplate(),
                         BassGuitarTraits().chartControl, kChartStringUnits}}) {
            const DialogTemplate fitted = hooks->fitLayout(layout);
            EXPECT_EQ(fitted.height, layout.height + units * more);
            ASSERT_EQ(fitted.controls.size(), layout.controls.size());
            int bottom = 0;
            for (const ControlRow& c : layout.controls)
                if (c.id == frame) bottom = c.y + c.height;
            for (std::size_t i = 0; i < layout.controls.size(); ++i) {
                const ControlRow &was = layout.controls[i], &now = fitted.controls[i];
                EXPECT_EQ(now.y, was.y + (was.y >= bottom ? units * more : 0)) << was.id;
                EXPECT_EQ(now.height, was.height + (was.id == frame ? units * more : 0)) << was.id;
            }
        }
    }
}

// A box of a control turned left for right about the control's width w.
Rect Mirrored(Rect r, int w) { return {w - r.x2, r.y1, w - r.x1, r.y2}; }

// A recorded blit turned left for right about w, its bitmap the mirrored one.
std::string MirroredOp(const std::string& op, int w) {
    char what[8];
    int bitmap = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(op.c_str(), "%7s %d at %d,%d", what, &bitmap, &x1, &y1) == 4)
        return std::string(what) + " " + std::to_string(bmp::MirroredBitmap(bitmap)) + " at " + std::to_string(x1) +
               "," + std::to_string(y1);
    if (std::sscanf(op.c_str(), "%7s %d %d,%d-%d,%d", what, &bitmap, &x1, &y1, &x2, &y2) != 6) return "?" + op;
    return std::string(what) + " " + std::to_string(bitmap) + " " + std::to_string(w - x2) + "," + std::to_string(y1) +
           "-" + std::to_string(w - x1) + "," + std::to_string(y2);
}

// Left-handed fretboards and charts are the right-handed ones turned left
// for right: each cell answers and each marker shows at its mirrored place,
// the pictures are the mirrored bitmaps, the arrow keys go the way they
// point, and the pictures' names say so.
TEST(FretboardSetup, LeftHandedMirrorsPointingDrawingAndTheArrowKeys) {
    const struct {
        const char* what;
        const FretboardTraits& traits;
        DrillKind toNote, noteTo;
        int strings;
    } cases[] = {
        {"guitar", GuitarTraits(), DrillKind::GuitarToNote, DrillKind::NoteToGuitar, 4},
        {"bass", BassGuitarTraits(), DrillKind::BassGuitarToNote, DrillKind::NoteToBassGuitar, 4},
        {"five-string bass", BassGuitarTraits(), DrillKind::BassGuitarToNote, DrillKind::NoteToBassGuitar, 5},
        {"ukulele", UkuleleTraits(), kUkuleleToNote, kNoteToUkulele, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NoteToGuitarDrill right(c.traits, c.noteTo), left(c.traits, c.noteTo);
        right.setSetup({.BassStrings = c.strings});
        left.setSetup({.BassStrings = c.strings, .LeftHanded = 1});
        const FretboardTraits& t = right.traits();
        const int chartWidth = t.chartSize.width + 16;
        for (int row = 0; row < t.stringCount; ++row)
            for (int f = 0; f < kChartFrets; ++f) {
                const Rect cell = AnswerCell(row, f);
                for (const auto& [x, y] : {std::pair{cell.x1, cell.y1}, std::pair{cell.x2 - 1, cell.y2 - 1},
                                           std::pair{cell.x1 - 1, cell.y1}, std::pair{cell.x2, cell.y2 - 1}}) {
                    EXPECT_EQ(left.answerAt(chartWidth - 1 - x, y), right.answerAt(x, y)) << x << "," << y;
                    EXPECT_EQ(left.overTarget(chartWidth - 1 - x, y), right.overTarget(x, y)) << x << "," << y;
                }
            }
        testing::RecordingSurface a, b;
        a.picturesByControl = b.picturesByControl = true;
        right.paintBackground(a);
        left.paintBackground(b);
        right.markAnswer(a, kMiddleC + t.firstLow, true);
        left.markAnswer(b, kMiddleC + t.firstLow, true);
        std::vector<std::string> expected;
        for (const std::string& op : a.controls[t.chartControl].ops) expected.push_back(MirroredOp(op, chartWidth));
        EXPECT_EQ(b.controls[t.chartControl].ops, expected);
        EXPECT_EQ(b.controls[t.staffControl].ops, a.controls[t.staffControl].ops);

        // Each row's places run left to right as shown; the open string,
        // right of the nut, is the row's last.
        const std::vector<PointingTarget> targets = left.pointingTargets();
        for (std::size_t i = 1; i < targets.size(); ++i)
            if (targets[i].row == targets[i - 1].row) {
                EXPECT_LT(targets[i - 1].x1, targets[i].x1) << i;
            }
        const auto first = MoveTarget(targets, 0, TargetMove::End);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(targets[*first].place, "string 1, open");
        EXPECT_EQ(left.pictureName(t.chartControl), "Fingering chart, left-handed");

        GuitarToNoteDrill board(c.traits, c.toNote), mirrored(c.traits, c.toNote);
        board.setSetup({.BassStrings = c.strings});
        mirrored.setSetup({.BassStrings = c.strings, .LeftHanded = 1});
        for (const FretCode code : board.traits().allPlaces)
            EXPECT_EQ(mirrored.markerOf(code), Mirrored(board.markerOf(code), t.fretboardSize.width)) << code;
        testing::RecordingSurface p, q;
        board.paintBackground(p);
        mirrored.paintBackground(q);
        Settings s;
        board.showItem(p, board.traits().allPlaces[3], board.traits().allPlaces[0], s);
        mirrored.showItem(q, board.traits().allPlaces[3], board.traits().allPlaces[0], s);
        std::vector<std::string> shown;
        for (const std::string& op : p.pic.ops) shown.push_back(MirroredOp(op, t.fretboardSize.width));
        EXPECT_EQ(q.pic.ops, shown);
        EXPECT_EQ(mirrored.pictureName(t.fretboardControl), "Fretboard, left-handed");
    }
}

// A hand-edited value the setting does not have falls back to its default;
// the flags read any other number as on.
TEST(FretboardSetup, BadProfileValuesFallBackToTheDefaults) {
    const struct {
        const char* key;
        int stored;
        FretboardSetup expected;
    } cases[] = {
        {"Tuning", 5, {.Tuning = 5}},
        {"Tuning", 6, {}},
        {"Tuning", -1, {}},
        {"BassStrings", 5, {.BassStrings = 5}},
        {"BassStrings", 6, {}},
        {"BassStrings", 0, {}},
        {"LeftHanded", 7, {.LeftHanded = 1}},
        {"GuitarClef", -2, {.GuitarClef = 1}},
    };
    for (const auto& c : cases) {
        testing::MemoryProfileStore store;
        store.writeInteger("Fretboards", c.key, c.stored);
        FretboardSetup read;
        LoadFretboardSetup(store, read);
        EXPECT_EQ(read, c.expected) << c.key << "=" << c.stored;
    }
}

}  // namespace
}  // namespace tonalis
