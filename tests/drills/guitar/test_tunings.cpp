#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drill/PracticeHooks.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/guitar/GuitarPractice.h"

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
    const char* what;
    const FretboardTraits& traits;
    DrillKind toNote, noteTo;
    // The open strings as they sound, from the top string of the pictures.
    std::vector<std::string> open;
    int writtenAbove;  // semitones
    const PracticeHooks& history;
};

std::vector<Instrument> Instruments() {
    return {
        {"guitar",
         GuitarTraits(),
         DrillKind::GuitarToNote,
         DrillKind::NoteToGuitar,
         {"E4", "B3", "G3", "D3", "A2", "E2"},
         12,
         GuitarToNotePracticeHooks()},
        {"bass",
         BassGuitarTraits(),
         DrillKind::BassGuitarToNote,
         DrillKind::NoteToBassGuitar,
         {"G2", "D2", "A1", "E1"},
         12,
         BassGuitarToNotePracticeHooks()},
        {"ukulele",
         UkuleleTraits(),
         kUkuleleToNote,
         kNoteToUkulele,
         {"A4", "E4", "C4", "G4"},
         0,
         UkuleleToNotePracticeHooks()},
    };
}

// Every string and fret names its written note (none for a sharp or flat)
// on the fretboard, in the history and on the chart; the places asked are
// every natural one, and the chart's cells are live exactly where a natural
// note is.
TEST(Tunings, EveryPlacePlaysTheNoteOfItsOpenStringAndFret) {
    for (const Instrument& in : Instruments()) {
        SCOPED_TRACE(in.what);
        const FretboardTraits& t = in.traits;
        ASSERT_EQ(static_cast<int>(in.open.size()), t.stringCount);
        const GuitarToNoteDrill toNote(t, in.toNote);
        const NoteToGuitarDrill noteTo(t, in.noteTo);
        const PracticeHooks& history = in.history;
        std::vector<FretCode> naturals;
        for (int row = t.stringCount - 1; row >= 0; --row)
            for (int f = 0; f < kFrets; ++f) {
                const FretCode code = MakeFretCode(t.firstString + row, f);
                const std::string name =
                    WrittenName(NoteOf(in.open[static_cast<std::size_t>(row)]) + in.writtenAbove + f);
                SCOPED_TRACE(testing::Message() << "string " << row + 1 << " fret " << f);
                EXPECT_EQ(toNote.positionOf(code) == kNoItem, name.empty());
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

// The first position asks each note that frets 0 to 4 play, from the
// lowest open string up without a gap, fingered at the lowest fret; the
// to-note drill's first-position places are those fingerings.
TEST(Tunings, FirstPositionFingeringIsTheLowestFretThatPlaysTheNote) {
    for (const Instrument& in : Instruments()) {
        SCOPED_TRACE(in.what);
        const FretboardTraits& t = in.traits;
        const NoteToGuitarDrill noteTo(t, in.noteTo);
        const ItemRange range = noteTo.range(0);
        std::vector<FretCode> fingerings;
        for (int i = 0; i < range.candidates; ++i) {
            const StaffPosition p = ToStaffPosition(static_cast<NaturalIndex>(range.first + i));
            std::optional<FretCode> best;
            for (int f = 0; f < kChartFrets && !best; ++f)
                for (int row = 0; row < t.stringCount && !best; ++row) {
                    const FretCode code = MakeFretCode(t.firstString + row, f);
                    if (PlacePosition(t, code) == p) best = code;
                }
            ASSERT_TRUE(best.has_value()) << p;
            EXPECT_EQ(Fingering(t, p), best) << p;
            fingerings.push_back(*best);
        }
        EXPECT_EQ(std::vector<FretCode>(t.firstPlaces.begin(), t.firstPlaces.end()), fingerings);
        // The range starts on the lowest open string, sounding as it does.
        int lowest = NoteOf(in.open.front());
        for (const std::string& s : in.open) lowest = std::min(lowest, NoteOf(s));
        EXPECT_EQ(noteTo.pitchOf(range.first).noteNumber, lowest);
        EXPECT_FALSE(Fingering(t, ToStaffPosition(static_cast<NaturalIndex>(range.first)) - 1));
    }
}

}  // namespace
}  // namespace tonalis
