/*
 * Checks the guitar and bass drills in layers, from the fret tables through the clickable chart
 * and the item lists to whole runs. The tables are compared with positions worked out from MIDI
 * numbers; the layers above are judged by the places, drawing operations and sound messages they
 * produce. Runs go through Rig, which joins a drill's hooks to an engine with fake time, sound and
 * surface. Both instruments share one numbering: a place is string times 100 plus fret, and the
 * bass uses strings 3 to 6 of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drills/KindTable.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/guitar/GuitarPractice.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using namespace fret;
using Strings = std::vector<std::string>;

// ---- The tables, against the instrument ---------------------------------------

// MIDI note of the written note of each open string: standard tuning, one
// octave above its sound.
constexpr int kWrittenOpen[6] = {76, 71, 67, 62, 57, 52};

// The written position of a written MIDI note, or kNoItem for a sharp or flat.
StaffPosition WrittenPosition(int midi) {
    constexpr int kStep[12] = {0, kNoItem, 1, kNoItem, 2, 3, kNoItem, 4, kNoItem, 5, kNoItem, 6};
    const int step = kStep[midi % 12];
    // Position 0 is middle C and each octave adds 7. For note 52, 52 / 12 is 4 and 52 % 12 is 4,
    // so the step is 2 and the result is (4 - 5) * 7 + 2 = -5, the open low E string.
    return step == kNoItem ? kNoItem : (midi / 12 - 5) * 7 + step;
}

// The expected position is the open string's note plus one semitone per fret, so the table is
// checked against arithmetic. String 1 fret 1 gives 76 + 1 = 77, which is position 10.
TEST(FretTables, EveryStringAndFretPlaysItsWrittenNote) {
    for (int string = 1; string <= 6; ++string)
        for (int f = 0; f <= 12; ++f)
            EXPECT_EQ(FretPosition(MakeFretCode(string, f)), WrittenPosition(kWrittenOpen[string - 1] + f))
                << string << " " << f;
    // Codes outside strings 1 to 6 and frets 0 to 12 must not give a neighbour's note: 113 is
    // string 1 fret 13, and 700 would be a seventh string.
    for (FretCode off : {0, 99, 113, 700, -100, 613}) EXPECT_EQ(FretPosition(off), kNoItem) << off;
}

TEST(FretTables, ItemListsHoldEveryNaturalPlaceOnce) {
    std::set<FretCode> naturals;
    std::set<FretCode> firstPosition;
    for (int string = 1; string <= 6; ++string)
        for (int f = 0; f <= 12; ++f)
            if (FretPosition(MakeFretCode(string, f)) != kNoItem) {
                naturals.insert(MakeFretCode(string, f));
                if (f <= 3) firstPosition.insert(MakeFretCode(string, f));
            }
    EXPECT_EQ(std::set<FretCode>(kAllNaturals.begin(), kAllNaturals.end()), naturals);
    EXPECT_EQ(std::set<FretCode>(kFirstPosition.begin(), kFirstPosition.end()), firstPosition);
    // The sets above would hide a place listed twice, so the sizes are checked too. Each string
    // has 8 naturals from fret 0 to 12, as the open note returns at fret 12, and 6 * 8 = 48. Frets
    // 0 to 3 hold 3 naturals on each string but string 3, which has 2, so 17.
    EXPECT_EQ(kAllNaturals.size(), 48u);
    EXPECT_EQ(kFirstPosition.size(), 17u);
}

// The 17 positions from -5 to 11 each have one place within frets 0 to 3. The ASSERT must come
// before the dereference, because the result is empty for a note out of reach, as -6 and 12 show
// below.
TEST(FretTables, FirstPositionFingeringPlaysEachNoteFromE3ToG5) {
    for (StaffPosition p = -5; p <= 11; ++p) {
        const auto code = FirstPositionFingering(p);
        ASSERT_TRUE(code) << p;
        EXPECT_EQ(FretPosition(*code), p);
        EXPECT_LE(FretOf(*code), 3);
    }
    EXPECT_EQ(FirstPositionFingering(6), 200) << "B4 on string 2 open, not string 3 fret 4";
    EXPECT_FALSE(FirstPositionFingering(-6));
    EXPECT_FALSE(FirstPositionFingering(12));
}

TEST(FretTables, PitchesAndWaveSlotsOfBothInstruments) {
    // Written p -5 (E3) to 16 (E6) sound an octave lower on the guitar and
    // two lower on the bass; one 250 ms slot per written position.
    const int guitar[] = {40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
    GuitarToNoteDrill six(GuitarTraits(), DrillKind::GuitarToNote);
    GuitarToNoteDrill four(BassGuitarTraits(), DrillKind::BassGuitarToNote);
    for (FretCode code : kAllNaturals) {
        const StaffPosition p = FretPosition(code);
        // The slot counts written positions from the lowest, so -5 becomes 0 and 16 becomes 21,
        // the last index of the guitar array. A slot starts every 250 ms and its note ends after
        // 200: slot 3 plays from 750 to 950.
        const int slot = p + 5;
        const Pitch g = six.pitchOf(code);
        EXPECT_EQ(g.noteNumber, guitar[slot]) << code;
        EXPECT_EQ(g.segmentStart, slot * 250);
        EXPECT_EQ(g.segmentEnd, slot * 250 + 200);
        const Pitch b = four.pitchOf(code);
        EXPECT_EQ(b.noteNumber, guitar[slot] - 12) << code;
        EXPECT_EQ(b.segmentStart, g.segmentStart);
    }
    EXPECT_EQ(six.pitchOf(112).noteNumber, 76);
    EXPECT_EQ(four.pitchOf(412).noteNumber, 50);
    EXPECT_EQ(four.pitchOf(600).noteNumber, 28);
    EXPECT_EQ(four.pitchOf(600).segmentStart, 0);
    NoteToGuitarDrill chart(GuitarTraits(), DrillKind::NoteToGuitar);
    // A chart drill's item is the staff position plus 14, so 9 stands for -5. The bass uses the
    // same numbers for notes an octave lower.
    EXPECT_EQ(chart.pitchOf(9).noteNumber, 40) << "E3 written";
    NoteToGuitarDrill bassChart(BassGuitarTraits(), DrillKind::NoteToBassGuitar);
    EXPECT_EQ(bassChart.pitchOf(9).noteNumber, 28) << "E2 written";
}

// ---- The chart ---------------------------------------------------------------

// The picture string (1 at the top) and fret of the cell a keyboard target
// frames, found by the hit-test at its centre; its row must be that string's.
std::pair<int, int> CellOf(const NoteToGuitarDrill& kind, const PointingTarget& t) {
    // The centre is used because a cell's right and bottom edges are excluded. A miss or a wrong
    // row gives {0, -1}, which is no real cell, so it shows up as a mismatch in the sets built
    // from it.
    const auto cell = kind.cellAt((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2);
    if (!cell || cell->first != t.row) return {0, -1};
    return {cell->first + 1, cell->second};
}

std::set<std::pair<int, int>> LiveCells(const NoteToGuitarDrill& kind) {
    std::set<std::pair<int, int>> cells;
    for (const PointingTarget& t : kind.pointingTargets()) cells.insert(CellOf(kind, t));
    return cells;
}

// Strings count from the top of the picture here, so the bass's string 1 is string 3 of the fret
// codes. Fret 4 gives a natural on the G string alone, hence {3, 4} on the guitar and {1, 4} on
// the bass.
TEST(FingeringChart, LiveCellsOfBothCharts) {
    const std::set<std::pair<int, int>> guitar = {{6, 0}, {6, 1}, {6, 3}, {5, 0}, {5, 2}, {5, 3},
                                                  {4, 0}, {4, 2}, {4, 3}, {3, 0}, {3, 2}, {3, 4},
                                                  {2, 0}, {2, 1}, {2, 3}, {1, 0}, {1, 1}, {1, 3}};
    EXPECT_EQ(LiveCells(NoteToGuitarDrill(GuitarTraits(), DrillKind::NoteToGuitar)), guitar);
    const std::set<std::pair<int, int>> bass = {{1, 0}, {1, 2}, {1, 4}, {2, 0}, {2, 2}, {2, 3},
                                                {3, 0}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 3}};
    EXPECT_EQ(LiveCells(NoteToGuitarDrill(BassGuitarTraits(), DrillKind::NoteToBassGuitar)), bass);
}

// Cells are 32 wide and 31 high; columns step by 96 from x 16 and rows by 45 from y 15. String 3
// fret 4 is therefore centred at x = 16 + 4 * 96 + 16 = 416, and its row covers y 105 to 135.
TEST(FingeringChart, HitTestAtCellEdgesDeadCellsAndBetween) {
    const NoteToGuitarDrill guitar(GuitarTraits(), DrillKind::NoteToGuitar);
    const NoteToGuitarDrill bass(BassGuitarTraits(), DrillKind::NoteToBassGuitar);
    struct Case {
        const NoteToGuitarDrill& kind;
        int x, y;
        std::optional<int> answer;
        const char* what;
    } cases[] = {
        {guitar, 16, 15, 9, "string 1 open, top-left corner"},
        {guitar, 47, 45, 9, "its bottom-right pixel"},
        {guitar, 48, 30, std::nullopt, "right edge excluded"},
        {guitar, 30, 46, std::nullopt, "bottom edge excluded: between strings"},
        {guitar, 15, 30, std::nullopt, "left of the cell"},
        {guitar, 16, 14, std::nullopt, "above the chart's cells"},
        {guitar, 128, 30, 10, "string 1 fret 1 (F5)"},
        {guitar, 224, 30, std::nullopt, "string 1 fret 2 is F sharp"},
        {guitar, 75, 30, std::nullopt, "on the nut"},
        {guitar, 128, 75, 7, "string 2 fret 1 (C5)"},
        {guitar, 416, 120, 6, "string 3 fret 4 (B4)"},
        {guitar, 32, 255, -5, "string 6 open (E3)"},
        {guitar, 224, 255, std::nullopt, "string 6 fret 2 is F sharp"},
        {guitar, 32, 290, std::nullopt, "below string 6"},
        {guitar, 500, 30, std::nullopt, "right of the cells"},
        {bass, 32, 30, 4, "G open (G3)"},
        {bass, 128, 30, std::nullopt, "G fret 1 is G sharp"},
        {bass, 416, 30, 6, "G fret 4 (B3)"},
        {bass, 224, 75, 2, "D fret 2 (E3)"},
        {bass, 32, 165, -5, "E open (E2)"},
        {bass, 32, 210, std::nullopt, "no fifth string on the bass"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kind.answerAt(c.x, c.y), c.answer) << c.what;
    // overTarget asks about the chart's area, not about a live cell: (447, 269) counts as inside
    // although no answer lies there. The bass has four strings, so its area ends higher, with 182
    // still inside.
    EXPECT_TRUE(guitar.overTarget(16, 15));
    EXPECT_FALSE(guitar.overTarget(448, 100));
    EXPECT_TRUE(guitar.overTarget(447, 269));
    EXPECT_FALSE(guitar.overTarget(447, 270));
    EXPECT_TRUE(bass.overTarget(447, 182));
    EXPECT_FALSE(bass.overTarget(447, 183));
}

TEST(FingeringChart, ArrowKeysMoveOverLiveCellsOnly) {
    const NoteToGuitarDrill kind(GuitarTraits(), DrillKind::NoteToGuitar);
    const std::vector<PointingTarget> targets = kind.pointingTargets();
    // Finds a target's index by its cell, so the cases do not depend on the list's order. A cell
    // without a target gives targets.size(), which the ASSERT in the loop below catches for the
    // starting cell.
    auto at = [&](int string, int f) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (CellOf(kind, targets[i]) == std::pair(string, f)) return i;
        return targets.size();
    };
    struct Case {
        int fromString, fromFret;
        TargetMove move;
        int toString, toFret;
    } cases[] = {
        {1, 1, TargetMove::Right, 1, 3},  // over the dead fret 2
        {1, 3, TargetMove::Right, 1, 3},  // nothing further
        {1, 0, TargetMove::Left, 1, 0},  {1, 0, TargetMove::Up, 1, 0},   {1, 1, TargetMove::Down, 2, 1},
        {2, 1, TargetMove::Down, 3, 0},  // fret 1 of string 3 is dead: nearest, the lower on a tie
        {3, 4, TargetMove::Up, 2, 3},    {3, 4, TargetMove::Down, 4, 3}, {6, 3, TargetMove::Down, 6, 3},
        {3, 2, TargetMove::Home, 3, 0},  // along the string, not the whole chart
        {3, 0, TargetMove::End, 3, 4},
    };
    // A move with nowhere to go, such as Up from string 1, must return the starting index. Between
    // strings the nearest live fret counts: from string 3 fret 4 that is fret 3 on both
    // neighbours.
    for (const Case& c : cases) {
        const std::size_t from = at(c.fromString, c.fromFret);
        ASSERT_LT(from, targets.size());
        EXPECT_EQ(MoveTarget(targets, from, c.move), at(c.toString, c.toFret))
            << c.fromString << "/" << c.fromFret << " move " << static_cast<int>(c.move);
    }
    EXPECT_EQ(targets[0].place, "string 1, open");
    EXPECT_EQ(targets[at(3, 4)].place, "string 3, fret 4");
}

TEST(PointingTargets, OneRowLeavesUpAndDownAlone) {
    // A keyboard's keys: one row, stepped through in the list's order.
    const std::vector<PointingTarget> keys = {{0, 0, 0, 10, 10, "a"}, {1, 10, 0, 20, 10, "b"}, {2, 20, 0, 30, 10, "c"}};
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::Left), 0u);
    EXPECT_EQ(MoveTarget(keys, 0, TargetMove::Left), 0u);
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::Right), 2u);
    EXPECT_EQ(MoveTarget(keys, 2, TargetMove::Right), 2u);
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::Home), 0u);
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::End), 2u);
    // With a single row Up and Down give an empty result, unlike the chart's edges, where the
    // index stays. Index 3 is past the three targets and is empty as well.
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::Up), std::nullopt);
    EXPECT_EQ(MoveTarget(keys, 1, TargetMove::Down), std::nullopt);
    EXPECT_EQ(MoveTarget(keys, 3, TargetMove::Right), std::nullopt);
}

// ---- Items --------------------------------------------------------------------

TEST(GuitarItems, GeneratorsDrawEachRangesPlacesUnderTheNoRepeatRules) {
    struct Case {
        DrillKind kind;
        int range;
        // The bass rows take the front of the shared lists: strings 3 to 6 supply 4 * 8 = 32
        // naturals over the neck and 2 + 3 * 3 = 11 in first position. This holds only while the
        // lists put those strings first. For the chart kinds the range makes no difference in
        // these cases.
        std::set<int> values;
    } cases[] = {
        {DrillKind::GuitarToNote, 0, {kAllNaturals.begin(), kAllNaturals.end()}},
        {DrillKind::GuitarToNote, 1, {kFirstPosition.begin(), kFirstPosition.end()}},
        {DrillKind::BassGuitarToNote, 0, {kAllNaturals.begin(), kAllNaturals.begin() + 32}},
        {DrillKind::BassGuitarToNote, 1, {kFirstPosition.begin(), kFirstPosition.begin() + 11}},
        {DrillKind::NoteToGuitar, 0, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {DrillKind::NoteToGuitar, 1, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {DrillKind::NoteToBassGuitar, 0, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {DrillKind::NoteToBassGuitar, 3, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        const auto kind = FindKind(c.kind)->makeHooks();
        Settings s;
        s.Range = c.range;
        s.DrillItemCount = 300;
        std::set<int> seen;
        bool firstWas100 = false;
        // Forty seeds of 300 items give 12,000 draws per case, so that each place of the pool
        // turns up. The equality after the loop fails on a missing place and on a stray one alike.
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            DrillRandom r;
            r.seed(seed);
            const std::vector<ItemCode> items = kind->generateItems(r, s);
            ASSERT_EQ(items.size(), 300u);
            firstWas100 |= items.front() == 100;
            for (std::size_t i = 0; i < items.size(); ++i) {
                seen.insert(items[i]);
                // An item must differ from the three before it and may return as the fourth after
                // itself. The test on i keeps the index from going below zero at the start of the
                // list.
                for (std::size_t back = 1; back <= 3 && back <= i; ++back)
                    ASSERT_NE(items[i], items[i - back]) << "repeat within four";
                if (i > 0) {
                    // Neighbouring frets of one string differ by 1, such as 302 and 303, and so do
                    // neighbouring staff positions. The same fret on the next string differs by
                    // 100 and may follow.
                    ASSERT_NE(std::abs(items[i] - items[i - 1]), 1) << "neighbouring fret or note";
                }
            }
        }
        EXPECT_EQ(seen, c.values) << DrillKindName(c.kind) << " range " << c.range;
        if (c.kind == DrillKind::GuitarToNote) {
            EXPECT_TRUE(firstWas100) << "string 1 open can start a run";
        }
    }
}

// ---- Runs --------------------------------------------------------------------

struct Rig : testing::FakePorts {
    // The order matters: the test's changes come before ApplyStartupSettings and initDialog so
    // that both see them, the hooks exist before the engine that is given them, and the timer sink
    // is in place before the dialog is set up. A pause of "0:00" lets a wrong answer go straight
    // on to the next item.
    explicit Rig(DrillKind k, const std::function<void(Settings&)>& configure = {}) {
        s.DrillItems = "10";
        s.ErrorPause = "0:00";
        if (configure) configure(s);
        ApplyStartupSettings(s);
        kind = FindKind(k)->makeHooks();
        surface.picturesByControl = true;
        engine = std::make_unique<DrillEngine>(*kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    // Starts with a seed whose first item is `first`.
    void startWith(ItemCode first) {
        // The engine must build the same list from the same seed and settings, so a scratch
        // generator is searched first and only the matching seed goes to start. The run shows its
        // list from the back, hence back(). With no match FAIL leaves this function only, and the
        // calling test goes on.
        for (std::uint32_t seed = 1; seed < 20000; ++seed) {
            DrillRandom r;
            r.seed(seed);
            if (kind->generateItems(r, s).back() == first) {
                engine->start(seed);
                return;
            }
        }
        FAIL() << "no seed starts with " << first;
    }
    // A press in the middle of the chart cell of picture string n and fret f.
    bool press(int n, int f) {
        const Rect c = AnswerCell(n - 1, f);
        return engine->submit(Answer::Click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2));
    }
    // A press on a live place of another letter than the item's.
    void pressWrong() {
        // Positions of the same letter differ by a multiple of 7, in either direction, since -7 %
        // 7 is 0 too. Skipping them rules out a wrong-octave press as well as a right one. The
        // first target that fits is pressed.
        for (const PointingTarget& t : kind->pointingTargets())
            if ((t.answer - engine->currentPosition()) % 7 != 0) {
                engine->submit(Answer::Click((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2));
                return;
            }
    }
    std::string line() { return surface.text[kResultLine]; }
    Strings& ops(int control) { return surface.controls[control].ops; }

    // Declared before the engine, as members are destroyed in reverse: the engine goes first,
    // while the hooks and the surface it was given still exist.
    std::unique_ptr<DrillKindHooks> kind;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

// A press is judged by the note it plays, not by its place: B4 is right on either string that has
// it. The same letter in another octave gets its own line but still counts as incorrect.
TEST(NoteToGuitarRun, VerdictsByPositionAcrossStrings) {
    struct Case {
        DrillKind kind;
        ItemCode shown;
        int string, fret;
        int line;  // 0: the press does nothing at all
    } cases[] = {
        {DrillKind::NoteToGuitar, 9, 4, 2, kIdsWrongOctave},  // E3 shown, E4 clicked
        {DrillKind::NoteToGuitar, 9, 6, 0, kIdsCorrect},
        {DrillKind::NoteToGuitar, 9, 6, 2, 0},                     // F sharp: dead
        {DrillKind::NoteToGuitar, 20, 2, 0, kIdsCorrect},          // B4 on string 2 open
        {DrillKind::NoteToGuitar, 20, 3, 4, kIdsCorrect},          // and on string 3 fret 4
        {DrillKind::NoteToGuitar, 20, 3, 2, kIdsIncorrect},        // A4
        {DrillKind::NoteToGuitar, 13, 3, 4, kIdsWrongOctave},      // B3 shown, B4 clicked
        {DrillKind::NoteToBassGuitar, 9, 2, 2, kIdsWrongOctave},   // E2 shown, D string fret 2 (E3)
        {DrillKind::NoteToBassGuitar, 9, 1, 1, 0},                 // G sharp: dead
        {DrillKind::NoteToBassGuitar, 13, 1, 4, kIdsWrongOctave},  // B2 shown, G fret 4 (B3)
        {DrillKind::NoteToBassGuitar, 9, 4, 0, kIdsCorrect},
    };
    for (const Case& c : cases) {
        Rig rig(c.kind);
        rig.startWith(c.shown);
        rig.soundLog.log.clear();
        const int remaining = rig.engine->remaining();
        const bool answered = rig.press(c.string, c.fret);
        SCOPED_TRACE(std::string(DrillKindName(c.kind)) + " string " + std::to_string(c.string) + " fret " +
                     std::to_string(c.fret));
        EXPECT_EQ(answered, c.line != 0);
        // A dead cell must leave no trace: submit returns false, the number of remaining items
        // stands, and nothing is logged or shown.
        if (c.line == 0) {
            EXPECT_TRUE(rig.soundLog.log.empty()) << "no sound reset";
            EXPECT_EQ(rig.engine->remaining(), remaining);
            EXPECT_EQ(rig.line(), "");
            continue;
        }
        EXPECT_EQ(rig.line(), LoadString(c.line));
        EXPECT_EQ(rig.engine->correct(), c.line == kIdsCorrect ? 1 : 0);
        EXPECT_EQ(rig.engine->incorrect(), c.line == kIdsCorrect ? 0 : 1);
        // An answer first silences the instrument, then selects it: b0 7b is the MIDI message for
        // all notes off on channel 1, and c0 selects program 0x18, which is 24.
        EXPECT_EQ(rig.soundLog.log.front(), "midi b0 7b 00");
        EXPECT_EQ(rig.soundLog.log[1], "midi c0 18 00") << "program 24";
    }
}

// The mark goes to the first-position fingering, wherever the wrong press fell, so B4 is marked on
// string 2 and not at string 3 fret 4. Its rectangle follows from the cell: F3 is row 5, column 1,
// so x is 16 + 96 = 112 and y is 15 + 5 * 45 = 240.
TEST(NoteToGuitarRun, ErrorPauseMarksTheFirstPositionFingeringUntilItEnds) {
    struct Case {
        DrillKind kind;
        ItemCode shown;
        const char* mark;
        const char* restore;
    } cases[] = {
        // B4: string 2 open, row 1 column 0.
        {DrillKind::NoteToGuitar, 20, "copy 149 16,60-48,91", "copy 170 16,60-48,91"},
        // F3: string 6 fret 1.
        {DrillKind::NoteToGuitar, 10, "copy 149 112,240-144,271", "copy 171 112,240-144,271"},
        // The bass's A3 on the G string fret 2: the top row.
        {DrillKind::NoteToBassGuitar, 19, "copy 149 208,15-240,46", "copy 171 208,15-240,46"},
    };
    for (const Case& c : cases) {
        Rig rig(c.kind, [](Settings& s) {
            s.ErrorPause = "0:01";
            s.TimeDrills = 0;
        });
        const int chart = rig.kind->pointingControl();
        rig.startWith(c.shown);
        rig.ops(chart).clear();
        rig.pressWrong();
        ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
        EXPECT_EQ(rig.ops(chart), Strings{c.mark});
        EXPECT_FALSE(rig.press(1, 0)) << "no answer during the pause";
        // The pause of "0:01" must be over after 980 ms of fake time. The bitmap that restores the
        // cell depends on the column: 170 for the open string, 171 for the two fretted cases.
        rig.time.advance(2 * 490);
        EXPECT_EQ(rig.engine->state(), DrillState::Running);
        EXPECT_EQ(rig.ops(chart), (Strings{c.mark, c.restore}));
    }
}

TEST(NoteToGuitarRun, KeyboardAnswerAfterAPauseGivesTheFocusBackToTheChart) {
    Rig rig(DrillKind::NoteToGuitar, [](Settings& s) {
        s.ErrorPause = "0:01";
        s.TimeDrills = 0;
    });
    rig.engine->start(9);
    // 1013 is the guitar chart's own control, so the test begins with the focus on the chart, as
    // it is for a keyboard answer.
    rig.surface.focus = 1013;
    const int p = rig.engine->currentPosition();
    // Positions 9 and 10 are E5 and F5. Taking the one that is not the item's makes the answer
    // wrong for any seed, and a wrong answer is needed to start the pause.
    EXPECT_TRUE(rig.engine->submit(Answer::Outline(p == 9 ? 10 : 9)));
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_EQ(rig.surface.focus, 1013);
    rig.time.advance(2 * 490);
    EXPECT_EQ(rig.surface.focus, 1013);
    // A mouse answer's pause ends on Stop, as ever.
    rig.pressWrong();
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    rig.time.advance(2 * 490);
    EXPECT_EQ(rig.surface.focus, kStopButton);
}

TEST(GuitarRun, ResultLineRules) {
    // Guitar-to-Note: cleared by Stop, and by Start when it says "Press STOP".
    {
        Rig rig(DrillKind::GuitarToNote);
        rig.engine->start(1);
        // Slots 0 to 6 stand for the letters A to G, so the expected letter minus 'A' is the right
        // button. Adding 1 modulo 7 gives a wrong one and wraps G round to A.
        rig.engine->submit(Answer::Slot(rig.engine->expectedAnswer() - 'A'));
        EXPECT_EQ(rig.line(), LoadString(kIdsCorrect));
        rig.engine->stop();
        EXPECT_EQ(rig.line(), "");
        rig.engine->start(2);
        rig.engine->submit(Answer::Slot((rig.engine->expectedAnswer() - 'A' + 1) % 7));
        EXPECT_EQ(rig.line(), LoadString(kIdsIncorrect));
        rig.engine->stop();
        // Stop has already emptied the line, so a planted text is needed to show that Start clears
        // it as well.
        rig.surface.text[kResultLine] = "x";
        rig.engine->start(3);
        EXPECT_EQ(rig.line(), "");
    }
    // Note-to-Guitar: never cleared, neither by Stop nor by Start.
    for (DrillKind k : {DrillKind::NoteToGuitar, DrillKind::NoteToBassGuitar}) {
        Rig rig(k);
        rig.startWith(9);
        // Fret 2 of the D string, string 4 on the guitar and 2 on the bass, plays the shown E an
        // octave too high.
        rig.press(k == DrillKind::NoteToGuitar ? 4 : 2, 2);
        EXPECT_EQ(rig.line(), LoadString(kIdsWrongOctave));
        rig.engine->stop();
        rig.engine->start(4);
        EXPECT_EQ(rig.line(), LoadString(kIdsWrongOctave));
    }
}

// Markers are 16 pixels square. Strings lie 24 apart from y 16, so string 6 is at 16 + 5 * 24 =
// 136. The bass's four strings start again at 16, which puts code 412 on the second row at 40. The
// restoring bitmap is 208 at the open string and 207 at fret 12.
TEST(GuitarRun, MarkersOnTheFretboardAndTheirRestoration) {
    struct Case {
        DrillKind kind;
        ItemCode first;
        const char* drawn;
        const char* restored;
    } cases[] = {
        {DrillKind::GuitarToNote, 600, "copy 206 16,136-32,152", "copy 208 16,136-32,152"},
        {DrillKind::GuitarToNote, 112, "copy 206 626,16-642,32", "copy 207 626,16-642,32"},
        // The bass's G string is its top string.
        {DrillKind::BassGuitarToNote, 300, "copy 206 16,16-32,32", "copy 208 16,16-32,32"},
        {DrillKind::BassGuitarToNote, 412, "copy 206 626,40-642,56", "copy 207 626,40-642,56"},
    };
    for (const Case& c : cases) {
        Rig rig(c.kind);
        const int board = rig.kind->pictureId();
        rig.startWith(c.first);
        ASSERT_EQ(rig.ops(board).size(), 1u);
        EXPECT_EQ(rig.ops(board)[0], c.drawn);
        EXPECT_EQ(rig.surface.pictureText.rfind("Red dot on string ", 0), 0u);
        // With no error pause the next item follows whether slot 0 is right or wrong. The old
        // marker has to be covered before the new one is drawn, or the cover could wipe out part
        // of the new dot.
        rig.engine->submit(Answer::Slot(0));
        ASSERT_EQ(rig.ops(board).size(), 3u);
        EXPECT_EQ(rig.ops(board)[1], c.restored);
        EXPECT_EQ(rig.ops(board)[2].substr(0, 9), "copy 206 ");
    }
    Rig rig(DrillKind::BassGuitarToNote);
    // In the spoken text the bass strings are renumbered from 1, so code 302 reads as string 1.
    rig.startWith(302);
    EXPECT_EQ(rig.surface.pictureText, "Red dot on string 1, fret 2");
}

TEST(GuitarRun, SoundsOnTheGuitarProgramFromTheGuitarRecording) {
    for (DrillKind k :
         {DrillKind::GuitarToNote, DrillKind::NoteToGuitar, DrillKind::BassGuitarToNote, DrillKind::NoteToBassGuitar}) {
        SCOPED_TRACE(DrillKindName(k));
        EXPECT_EQ(FindKind(k)->makeHooks()->instrument().program, 24);
        Rig wave(k, [](Settings& s) {
            s.PlaySounds = 1;
            s.SetTimeLimit = 1;
            s.DrillTime = "0:05";
        });
        EXPECT_EQ(wave.soundLog.log, Strings{"wave open GUITAR.WAV"});
        wave.engine->start(1);
        const Pitch pitch = wave.kind->pitchOf(wave.engine->currentItem());
        EXPECT_EQ(wave.soundLog.only("wave play"),
                  Strings{"wave play " + std::to_string(pitch.segmentStart) + " " + std::to_string(pitch.segmentEnd)});
        wave.soundLog.log.clear();
        // The limit is "0:05", so 5000 ms of fake time runs it out. The sound is stopped before
        // its file is closed, and the file is opened again ready for the next start.
        wave.time.advance(5000);
        EXPECT_EQ(wave.soundLog.log,
                  (Strings{"midi b0 7b 00", "midi c0 18 00", "wave stop", "wave close", "wave open GUITAR.WAV"}))
            << "reopened after the time-up";

        Rig midi(k, [](Settings& s) {
            s.PlaySounds = 1;
            s.SoundType = 1;
        });
        midi.engine->start(1);
        char on[16];
        // Note on for channel 1 with the note number as two hex digits: 40 becomes "midi 90 28".
        // Only these 10 characters are compared, which leaves out the velocity byte that follows.
        std::snprintf(on, sizeof on, "midi 90 %02x", midi.kind->pitchOf(midi.engine->currentItem()).noteNumber);
        ASSERT_FALSE(midi.soundLog.only("midi 90").empty());
        EXPECT_EQ(midi.soundLog.only("midi 90").front().substr(0, 10), on);
    }
}

// The staves shared with the clef and grand-staff drills keep their reach:
// a stray step past their second leger line below is drawn and named as
// before, while the guitar's staff goes one leger line further.
TEST(StaffCells, TheLowestStepBoundsTheDrawingAndTheWords) {
    // Seven distinct numbers are enough, since only the steps are compared. The lowest step is
    // left at its default, which behaves as -4, the second leger line below.
    const StaffCellArt clef{1, 2, 3, 4, 5, 6, 7};
    const StaffCellArt guitar = StaffArt(-7);
    auto steps = [](const CellOps& ops) {
        std::vector<int> v;
        for (const CellOp& op : ops) v.push_back(op.step);
        return v;
    };
    EXPECT_EQ(steps(DrawStep(-5, clef)), steps(DrawStep(-4, clef)));
    // A step below the limit is pulled up to it: -7 is erased as -4, along with the leger line at
    // -2. The guitar's -7 keeps its own row, with lines at -2, -4 and -6 above it.
    EXPECT_EQ(steps(EraseStep(-7, clef)), (std::vector<int>{-4, -2}));
    EXPECT_EQ(steps(DrawStep(-7, guitar)), (std::vector<int>{-2, -4, -6, -7}));
    EXPECT_EQ(steps(DrawStep(-9, guitar)), steps(DrawStep(-7, guitar)));
    EXPECT_EQ(DescribeStep(-5, "staff"), "Whole note far below the staff");
    EXPECT_EQ(DescribeStep(-5, "staff", -7), "Whole note below the second leger line below the staff");
    EXPECT_EQ(DescribeStep(-8, "staff", -7), "Whole note far below the staff");
    EXPECT_EQ(DescribeStep(13, "staff", -7), "Whole note high above the staff");
}

// The top of a note's cell is 96 - 8 * step, where step 0 is the bottom line. Item 9 on the guitar
// is step -7, so 96 + 56 = 152. On the bass, whose bottom line is five items lower, item 9 is step
// -2 and lies at 112. Lower notes also draw the leger lines between them and the staff.
TEST(NoteToGuitarRun, StaffDrawingAndDescriptions) {
    struct Case {
        DrillKind kind;
        ItemCode item;
        Strings drawn;
        Strings erased;
        const char* description;
    } cases[] = {
        {DrillKind::NoteToGuitar,
         9,
         {"copy 145 148,112-180,128", "copy 145 148,128-180,144", "copy 145 148,144-180,160",
          "and 143 148,152-180,168"},
         {"copy 147 148,152-180,168", "copy 147 148,112-180,128", "copy 147 148,128-180,144",
          "copy 147 148,144-180,160"},
         "Whole note below the third leger line below the staff"},
        {DrillKind::NoteToGuitar,
         10,
         {"copy 144 148,144-180,160", "copy 145 148,112-180,128", "copy 145 148,128-180,144"},
         {"copy 147 148,144-180,160", "copy 147 148,112-180,128", "copy 147 148,128-180,144"},
         "Whole note on the third leger line below the staff"},
        {DrillKind::NoteToGuitar,
         14,
         {"and 144 148,112-180,128"},
         {"copy 147 148,112-180,128"},
         "Whole note on the first leger line below the staff"},
        {DrillKind::NoteToGuitar,
         15,
         {"and 143 148,104-180,120"},
         {"copy 146 148,104-180,120"},
         "Whole note in the space below the staff"},
        {DrillKind::NoteToGuitar,
         24,
         {"and 143 148,32-180,48"},
         {"copy 145 148,32-180,48"},
         "Whole note on line 5 of the staff"},
        {DrillKind::NoteToGuitar,
         25,
         {"and 143 148,24-180,40"},
         {"copy 147 148,24-180,40"},
         "Whole note in the space above the staff"},
        {DrillKind::NoteToBassGuitar,
         9,
         {"and 144 148,112-180,128"},
         {"copy 147 148,112-180,128"},
         "Whole note on the first leger line below the staff"},
        {DrillKind::NoteToBassGuitar,
         10,
         {"and 143 148,104-180,120"},
         {"copy 146 148,104-180,120"},
         "Whole note in the space below the staff"},
        {DrillKind::NoteToBassGuitar,
         19,
         {"and 143 148,32-180,48"},
         {"copy 145 148,32-180,48"},
         "Whole note on line 5 of the staff"},
    };
    for (const Case& c : cases) {
        const auto kind = FindKind(c.kind)->makeHooks();
        testing::RecordingSurface surface;
        surface.picturesByControl = true;
        Settings s;
        kind->showItem(surface, c.item, kNoItemCode, s);
        const int staff = kind->describedPicture();
        EXPECT_EQ(surface.controls[staff].ops, c.drawn) << c.item;
        surface.controls[staff].ops.clear();
        // The next item erases this one before it draws.
        const ItemCode next = c.item == 12 ? 13 : 12;
        kind->showItem(surface, next, c.item, s);
        const Strings& ops = surface.controls[staff].ops;
        // Only the leading operations are compared, because those after them draw the next note.
        EXPECT_EQ(Strings(ops.begin(), ops.begin() + static_cast<long>(c.erased.size())), c.erased) << c.item;
        EXPECT_EQ(kind->describeItem(c.item), c.description);
    }
}

TEST(GuitarDialogs, LayoutsAndRows) {
    struct Case {
        DrillKind kind;
        int id;
        const char* caption;
        int width, height;
        int picture;
        PixelSize size;
    } cases[] = {
        {DrillKind::GuitarToNote, 134, "Guitar Tablature", 338, 214, 1074, {688, 168}},
        {DrillKind::NoteToGuitar, 164, "Guitar Fingering", 323, 287, 1013, {528, 285}},
        {DrillKind::BassGuitarToNote, 234, "Bass Guitar", 338, 179, 1103, {688, 120}},
        {DrillKind::NoteToBassGuitar, 235, "Bass Guitar Fingering", 328, 234, 1105, {528, 198}},
    };
    for (const Case& c : cases) {
        const KindEntry* e = FindKind(c.kind);
        ASSERT_NE(e, nullptr);
        const DialogTemplate d = e->layout();
        EXPECT_EQ(d.id, c.id);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        const auto kind = e->makeHooks();
        EXPECT_EQ(kind->kind(), c.kind);
        EXPECT_EQ(kind->pictureId(), c.picture);
        EXPECT_EQ(kind->pictureSize().width, c.size.width);
        EXPECT_EQ(kind->pictureSize().height, c.size.height);
        // Every picture control and answer button the hooks use is in the layout.
        auto has = [&](int id) {
            return std::any_of(d.controls.begin(), d.controls.end(), [&](const ControlRow& r) { return r.id == id; });
        };
        for (int id : kind->pictureIds()) EXPECT_TRUE(has(id)) << id;
        // Both sides must agree: a kind answered by buttons has the first one in its layout, and a
        // kind without answer buttons must not have it.
        EXPECT_EQ(has(kFirstAnswerButton), kind->answerButtonCount() > 0);
        EXPECT_TRUE(has(kResultLine));
    }
}

// ---- Sharps and flats: any fret, and the charts' sharp and flat cells ----------

void AskAccidentals(Settings& s, DrillKind kind, AccidentalChoice choice) {
    // The choice is stored under the kind's name, so it has to be made with the same kind whose
    // items or targets are then built from these settings.
    s.Content[std::string(DrillKindName(kind))].Accidentals = static_cast<int>(choice);
}

TEST(GuitarAccidentals, ToNoteDrawsEveryFretOfTheRangesStrings) {
    struct Case {
        DrillKind kind;
        int range;
        // Strings are those of the fret codes, so the bass starts at 3. With accidentals each fret
        // counts: range 0 of the guitar is 6 * 13 = 78 places and range 2 of the bass is 4 * 4 =
        // 16.
        int lowString, lastFret;
    } cases[] = {
        {DrillKind::GuitarToNote, 0, 1, 12},
        {DrillKind::GuitarToNote, 1, 1, 3},
        {DrillKind::BassGuitarToNote, 0, 3, 12},
        {DrillKind::BassGuitarToNote, 2, 3, 3},
    };
    for (const Case& c : cases) {
        const auto kind = FindKind(c.kind)->makeHooks();
        Settings s;
        AskAccidentals(s, c.kind, AccidentalChoice::Sharps);
        s.Range = c.range;
        s.DrillItemCount = 300;
        std::set<int> seen, every;
        for (int string = c.lowString; string <= 6; ++string)
            for (int f = 0; f <= c.lastFret; ++f) every.insert(MakeFretCode(string, f));
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            DrillRandom r;
            r.seed(seed);
            const std::vector<ItemCode> items = kind->generateItems(r, s);
            for (std::size_t i = 0; i < items.size(); ++i) {
                seen.insert(items[i]);
                if (i > 0) {
                    ASSERT_NE(std::abs(items[i] - items[i - 1]), 1) << "neighbouring fret";
                }
            }
        }
        EXPECT_EQ(seen, every) << DrillKindName(c.kind) << " range " << c.range;
    }
}

TEST(GuitarAccidentals, ASharpFretAnswersToBothNamesAndSoundsOverMidiOnly) {
    const auto guitar = FindKind(DrillKind::GuitarToNote)->makeHooks();
    const auto bass = FindKind(DrillKind::BassGuitarToNote)->makeHooks();
    struct Case {
        const DrillKindHooks& kind;
        FretCode place;
        // The choice sets which name is expected, not which is accepted: D sharp and E flat are
        // both right for 111. Under Both the sharp name is expected. A natural fret takes its
        // plain letter only, so E sharp is refused for F.
        AccidentalChoice choice;
        AnswerCode expected;
        std::vector<AnswerCode> right, wrong;
        int sounding;
        const char* written;
    } cases[] = {
        {*guitar,
         602,
         AccidentalChoice::Sharps,
         WithAccidental('F', 1),
         {WithAccidental('F', 1), WithAccidental('G', -1)},
         {'F', 'G'},
         42,
         "F#3"},
        {*guitar,
         111,
         AccidentalChoice::Flats,
         WithAccidental('E', -1),
         {WithAccidental('D', 1), WithAccidental('E', -1)},
         {'D', 'E'},
         75,
         "D#6"},
        {*guitar,
         601,
         AccidentalChoice::Both,
         'F',
         {'F'},
         {WithAccidental('F', 1), WithAccidental('E', 1), WithAccidental('G', -1)},
         41,
         "F3"},
        {*bass,
         301,
         AccidentalChoice::Both,
         WithAccidental('G', 1),
         {WithAccidental('G', 1), WithAccidental('A', -1)},
         {'G', 'A'},
         44,
         "G#3"},
    };
    for (const Case& c : cases) {
        Settings s;
        AskAccidentals(s, c.kind.kind(), c.choice);
        SCOPED_TRACE(std::to_string(c.place));
        EXPECT_EQ(c.kind.expectedAnswer(c.place, s), c.expected);
        for (AnswerCode a : c.right) EXPECT_TRUE(c.kind.answerMatches(a, c.expected, c.place, s)) << a;
        for (AnswerCode a : c.wrong) EXPECT_FALSE(c.kind.answerMatches(a, c.expected, c.place, s)) << a;
        const Pitch pitch = c.kind.pitchOf(c.place);
        EXPECT_EQ(pitch.noteNumber, c.sounding);
        // An empty segment, start equal to end, marks a pitch that the recording does not hold; a
        // natural must have a real one. The reference cast throws if a kind's hooks are not a
        // Fretted.
        EXPECT_EQ(pitch.segmentStart == pitch.segmentEnd,
                  IsSharpFret(dynamic_cast<const Fretted&>(c.kind).traits(), c.place))
            << "no recorded slot for a sharp";
        EXPECT_EQ(PracticeOf(c.kind.kind()).expectedText(c.kind, c.place), c.written);
    }
}

TEST(GuitarAccidentals, TheChartsSharpAndFlatCellsComeAlive) {
    for (const DrillKind k : {DrillKind::NoteToGuitar, DrillKind::NoteToBassGuitar}) {
        const auto kind = FindKind(k)->makeHooks();
        const auto& chart = static_cast<const NoteToGuitarDrill&>(*kind);
        Settings s;
        AskAccidentals(s, k, AccidentalChoice::Flats);
        std::set<std::pair<int, int>> cells;
        for (const PointingTarget& t : kind->pointingTargets(s)) cells.insert(CellOf(chart, t));
        // The set counts distinct cells, so the total is reached when no cell of the chart is
        // dead.
        EXPECT_EQ(cells.size(), std::size_t(chart.traits().stringCount * kChartFrets)) << DrillKindName(k);
    }
    // A sharp cell answers, judged by its written note against the item's.
    struct Case {
        DrillKind kind;
        ItemCode shown;
        int string, fret;
        AccidentalChoice choice;
        int line;  // 0: the press does nothing at all
    } cases[] = {
        {DrillKind::NoteToGuitar, 9, 6, 2, AccidentalChoice::None, 0},
        {DrillKind::NoteToGuitar, 9, 6, 2, AccidentalChoice::Sharps, kIdsIncorrect},
        {DrillKind::NoteToGuitar, 9, 6, 0, AccidentalChoice::Sharps, kIdsCorrect},
        {DrillKind::NoteToGuitar, 9, 4, 2, AccidentalChoice::Both, kIdsWrongOctave},
        {DrillKind::NoteToBassGuitar, 9, 1, 1, AccidentalChoice::Flats, kIdsIncorrect},
    };
    for (const Case& c : cases) {
        Rig rig(c.kind, [&](Settings& s) { AskAccidentals(s, c.kind, c.choice); });
        rig.startWith(c.shown);
        SCOPED_TRACE(std::string(DrillKindName(c.kind)) + " string " + std::to_string(c.string) + " fret " +
                     std::to_string(c.fret));
        EXPECT_EQ(rig.press(c.string, c.fret), c.line != 0);
        EXPECT_EQ(rig.line(), c.line ? LoadString(c.line) : "");
    }
    // A written sharp against the cells: right on its own, wrong an octave off.
    const NoteToGuitarDrill guitar(GuitarTraits(), DrillKind::NoteToGuitar);
    // Natural cells answer with their staff position, sharp ones with kSharpCellBase plus the
    // written MIDI note. ChartAnswerNote brings both to a MIDI note, so -5 becomes 52. A pitch
    // heard on the guitar is 12 below the written one: 42 + 12 = 54.
    EXPECT_EQ(ChartAnswerNote(kSharpCellBase + 54), 54);
    EXPECT_EQ(ChartAnswerNote(-5), 52);
    EXPECT_EQ(guitar.placeOfPitch(42), kSharpCellBase + 54) << "a MIDI F#2 is the written F#3";
    EXPECT_EQ(guitar.placeOfPitch(40), -5);
}

TEST(GuitarAccidentals, NoteToItemsCarrySharpsAndFlatsTheChartPlays) {
    for (const DrillKind k : {DrillKind::NoteToGuitar, DrillKind::NoteToBassGuitar}) {
        const auto kind = FindKind(k)->makeHooks();
        const auto& chart = static_cast<const NoteToGuitarDrill&>(*kind);
        Settings s;
        AskAccidentals(s, k, AccidentalChoice::Both);
        std::set<int> notes;
        // Each item must have a place that plays exactly the note it shows, or no press could
        // answer it. Notes are collected as numbers, so F sharp and G flat count once.
        for (const DrawnItem& d : kind->itemPool(s)) {
            const auto fingering = chart.fingeringOf(d.code);
            ASSERT_TRUE(fingering) << DrillKindName(k) << " " << d.code;
            EXPECT_EQ(PlaceNote(chart.traits(), *fingering), chart.writtenNote(d.code));
            notes.insert(*chart.writtenNote(d.code));
        }
        // Every note of the chart from its open low string to its top cell.
        const int low = *PlaceNote(chart.traits(), MakeFretCode(6, 0));
        // The range's top natural with its sharp: G#5, and the bass's A#3
        // (the tables' A#4).
        const int high = k == DrillKind::NoteToGuitar ? 80 : 70;
        // From 52 the guitar has 80 - 52 + 1 = 29 notes and the bass 70 - 52 + 1 = 19. The bass is
        // counted in the tables' notes, an octave above its written ones.
        EXPECT_EQ(notes.size(), std::size_t(high - low + 1)) << DrillKindName(k);
        EXPECT_EQ(*notes.begin(), low) << "no E flat below the open string";
    }
    // F#3 shown: its own cell is right, the natural beside it wrong; heard over MIDI.
    const ItemCode fSharp3 = WithAlter(10, 1, false);
    Rig rig(DrillKind::NoteToGuitar,
            [](Settings& s) { AskAccidentals(s, DrillKind::NoteToGuitar, AccidentalChoice::Sharps); });
    EXPECT_EQ(rig.kind->pitchOf(fSharp3).noteNumber, 42);
    rig.startWith(fSharp3);
    EXPECT_TRUE(rig.press(6, 2));
    EXPECT_EQ(rig.line(), LoadString(kIdsCorrect));
    // Kept in the history as written, the bass's an octave lower.
    EXPECT_EQ(PracticeOf(DrillKind::NoteToGuitar).itemText(*rig.kind, fSharp3), "F#3");
    const auto bassHooks = FindKind(DrillKind::NoteToBassGuitar)->makeHooks();
    EXPECT_EQ(PracticeOf(DrillKind::NoteToBassGuitar).itemText(*bassHooks, WithAlter(12, -1, false)), "Ab2");
    // A custom range of the bass reads its written names.
    Settings bass;
    // G2 and A2 as written for the bass are an octave below the tables, so they have to come out
    // as items 11 and 12, positions -3 and -2. Accidentals stay at their default and add no items
    // here.
    bass.Content["NoteToBassGuitar"].Lowest = "G2";
    bass.Content["NoteToBassGuitar"].Highest = "A2";
    const auto bassKind = FindKind(DrillKind::NoteToBassGuitar)->makeHooks();
    std::set<ItemCode> codes;
    for (const DrawnItem& d : bassKind->itemPool(bass)) codes.insert(d.code);
    EXPECT_EQ(codes, (std::set<ItemCode>{11, 12})) << "G2 and A2: the tables' G3 and A3";
}

}  // namespace
}  // namespace tonalis
