/*
 * Checks how practice and history see every drill kind: the texts stored for an answer, the
 * weighted draw of items, and the instrument map with its cells. A test takes a kind's drill
 * object from HooksOf and its PracticeHooks from PracticeOf, and passes the first into the second.
 * The draws use fixed seeds, so each run of the tests sees the same items. The last tests drive a
 * DrillEngine on fake ports instead, and read from an answer log which input and value the engine
 * reported for each submitted answer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/PracticeHooks.h"
#include "drills/KindTable.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "drills/keysignature/KeySignaturePractice.h"

namespace tonalis {
namespace {

// Makes a new hooks object that the caller owns. The entry from FindKind is used at once, so the
// kind has to be in the table.
std::unique_ptr<DrillKindHooks> HooksOf(DrillKind kind) { return FindKind(kind)->makeHooks(); }

Settings Defaults() {
    Settings s;
    ApplyStartupSettings(s);
    return s;
}

// What the history stores of one answer, for every family.
TEST(PracticeTexts, EachKindNamesItsItemTheRightAnswerAndWhatWasGiven) {
    // Staff and keyboard codes count white-note steps up from C2 as 0, so 14 is C4, two octaves of
    // seven, and 12 is A3. Fretboard codes are the string times 100 plus the fret, 302 being
    // string 3 fret 2; the bass guitar's strings are numbered two lower in the text, so 600 reads
    // as string 4. Key signatures take one code per accidental: 5 is 3 flats and 15, ten further
    // on, is 7 sharps.
    const struct {
        DrillKind kind;
        ItemCode item;
        AnswerInput input;
        // Read according to the input: a letter for Button and Key, a MIDI number for Midi, and
        // white-note steps from middle C for Click and Outline. So -1 is B3, 14 is C6, and -15
        // lies one step below C2, where there is no key. On the guitars MIDI 40, a sounding E2, is
        // stored as the written E3.
        int given;
        const char* itemText;
        const char* expected;
        const char* givenText;  // nullptr: none
    } cases[] = {
        {DrillKind::TrebleClef, 14, AnswerInput::Button, 'C', "C4 treble", "C4", "C"},
        {DrillKind::TenorClef, 14, AnswerInput::Midi, 61, "C4 tenor", "C4", "C#4"},
        {DrillKind::GrandStaff, GrandStaffItem(Staff::Bass, 16), AnswerInput::Key, 'E', "E4 bass", "E4", "E"},
        {DrillKind::GrandStaff, GrandStaffItem(Staff::Treble, 12), AnswerInput::Timeout, 0, "A3 treble", "A3", nullptr},
        {DrillKind::KeyboardToNote, 14, AnswerInput::Midi, 60, "C4 key", "C4", "C4"},
        {DrillKind::NoteToKeyboard, GrandStaffItem(Staff::Treble, 14), AnswerInput::Click, -1, "C4 treble", "C4", "B3"},
        {DrillKind::NoteToKeyboard, GrandStaffItem(Staff::Bass, 14), AnswerInput::Outline, 14, "C4 bass", "C4", "C6"},
        {DrillKind::NoteToKeyboard, GrandStaffItem(Staff::Bass, 0), AnswerInput::Click, -15, "C2 bass", "C2", "no key"},
        // Guitars: written pitches, a key an octave below them.
        {DrillKind::GuitarToNote, 302, AnswerInput::Button, 'A', "string 3 fret 2", "A4", "A"},
        {DrillKind::GuitarToNote, 600, AnswerInput::Midi, 40, "string 6 fret 0", "E3", "E3"},
        {DrillKind::BassGuitarToNote, 600, AnswerInput::Midi, 28, "string 4 fret 0", "E2", "E2"},
        {DrillKind::BassGuitarToNote, 300, AnswerInput::Button, 'G', "string 1 fret 0", "G3", "G"},
        {DrillKind::NoteToGuitar, kMiddleC - 5, AnswerInput::Click, -4, "E3", "E3", "F3"},
        {DrillKind::NoteToGuitar, kMiddleC + 11, AnswerInput::Midi, 65, "G5", "G5", "F5"},
        {DrillKind::NoteToBassGuitar, kMiddleC - 5, AnswerInput::Outline, -5, "E2", "E2", "E2"},
        {DrillKind::KeySignature, 5, AnswerInput::Button, 'E' | kFlatBit, "3 flats major", "Eb major", "Eb major"},
        {DrillKind::KeySignature, 15, AnswerInput::Key, 'C', "7 sharps major", "C# major", "C major"},
        {DrillKind::KeySignature, kNoAccidentals, AnswerInput::Timeout, 0, "no sharps or flats major", "C major",
         nullptr},
    };
    const Settings s = Defaults();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DrillKindName(c.kind)) + " " + c.itemText);
        const auto kind = HooksOf(c.kind);
        const PracticeHooks& hooks = PracticeOf(c.kind);
        EXPECT_EQ(hooks.itemText(*kind, c.item), c.itemText);
        EXPECT_EQ(hooks.expectedText(*kind, c.item), c.expected);
        // The verdict is Wrong for every case, even where the given note is the right one: the
        // text depends on the input and the value, not on the verdict.
        const auto given = hooks.givenText(*kind, {c.item, c.input, c.given, Verdict::Wrong, 900}, s);
        if (c.givenText) {
            EXPECT_EQ(given, std::optional<std::string>(c.givenText));
        } else {
            EXPECT_FALSE(given);
        }
    }
}

TEST(PracticeTexts, KeySignaturesFollowTheOpenDrillsClefModeAndNaming) {
    // Only the drill object holds the bass clef and the minor mode here; the settings stay at
    // their defaults, so the texts below must come from the drill.
    const KeySignatureDrill minorBass(kBassClef, kMinorMode);
    const PracticeHooks& hooks = PracticeOf(DrillKind::KeySignature);
    Settings s = Defaults();
    EXPECT_EQ(hooks.itemText(minorBass, 5), "3 flats minor");
    EXPECT_EQ(hooks.expectedText(minorBass, 5), "C minor");
    EXPECT_EQ(hooks.clefAndMode(minorBass, s), (std::pair<std::string, std::string>("bass", "minor")));
    // In Do-Re-Mi the first button is Do, C.
    s.NoteNameStyle = 1;
    // With this naming style 'A' stands for the first button and no longer for the note A, so 'A'
    // with the sharp bit is C#. The mode of the drill then makes it C# minor.
    EXPECT_EQ(hooks.givenText(minorBass, {9, AnswerInput::Button, 'A' | kSharpBit, Verdict::Wrong, 1}, s),
              std::optional<std::string>("C# minor"));
    // A kind without a clef and mode to choose returns nothing here.
    EXPECT_FALSE(PracticeOf(DrillKind::TrebleClef).clefAndMode(*HooksOf(DrillKind::TrebleClef), s));
}

// The index the no-repeat rules compare for each candidate's code.
std::map<ItemCode, int> IndexOfCode(const std::vector<DrawnItem>& candidates) {
    // Codes have to be unique among the candidates: a repeated code would keep only its last
    // index.
    std::map<ItemCode, int> out;
    for (const DrawnItem& d : candidates) out[d.code] = d.index;
    return out;
}

// Weak-note practice draws what the drill would draw, under its rules, with
// the weak item drawn more often than any other.
TEST(WeakNoteDraw, EveryKindKeepsItsOwnItemsAndRules) {
    for (int k = 0; k < kDrillKindCount; ++k) {
        const auto kindId = static_cast<DrillKind>(k);
        SCOPED_TRACE(std::string(DrillKindName(kindId)));
        for (const int range : {0, 1}) {
            Settings s = Defaults();
            s.Range = range;
            // Enough draws for the drill's own generator to reach every candidate. The sets
            // compared below would differ if one item never came up.
            s.DrillItemCount = 600;
            const auto kind = HooksOf(kindId);
            const PracticeHooks& hooks = PracticeOf(kindId);
            const std::vector<DrawnItem> candidates = hooks.practiceCandidates(*kind, s);
            // The no-repeat rule needs at least two items to alternate between.
            ASSERT_GE(candidates.size(), 2u);

            // The same items as the drill's own generator draws.
            DrillRandom own;
            own.seed(11);
            const std::vector<ItemCode> drawn = kind->generateItems(own, s);
            std::set<ItemCode> codes;
            // Compared as sets, because only which items can appear matters here, not their order
            // or how often they come.
            for (const DrawnItem& d : candidates) codes.insert(d.code);
            EXPECT_EQ(std::set<ItemCode>(drawn.begin(), drawn.end()), codes);

            // Weights go by position in the candidate list. The middle item gets 900 against 100
            // for each other item, nine times the weight.
            std::vector<int> weights(candidates.size(), 100);
            weights[candidates.size() / 2] = 900;
            DrillRandom random;
            random.seed(5);
            const auto items = hooks.drawWeighted(*kind, random, candidates, weights, s);
            ASSERT_TRUE(items);
            ASSERT_EQ(items->size(), 600u);
            DrillRandom again;
            again.seed(5);
            // The draw takes its randomness from the generator passed in and nowhere else: the
            // same seed has to give the same 600 items again.
            EXPECT_EQ(hooks.drawWeighted(*kind, again, candidates, weights, s), items);

            const auto index = IndexOfCode(candidates);
            std::map<ItemCode, int> counts;
            for (std::size_t i = 0; i < items->size(); ++i) {
                const ItemCode c = (*items)[i];
                ASSERT_TRUE(codes.count(c));
                ++counts[c];
                if (i == 0) continue;
                // The rules go by index, so both codes are looked up first. The check on codes
                // above has already stopped the test at an unknown code, for which at() would
                // throw.
                const int v = index.at(c), last = index.at((*items)[i - 1]);
                ASSERT_NE(v, last);
                if (kindId == DrillKind::KeySignature) continue;  // its own rules, below
                // No step to a neighbouring index: after 16 neither 15 nor 17 may follow.
                ASSERT_NE(std::abs(v - last), 1);
                // Nor may an item return within three draws. The second condition keeps the look
                // back inside the list: at i = 2 only the first item is compared.
                for (std::size_t back = 2; back <= 3 && back <= i; ++back) ASSERT_NE(v, index.at((*items)[i - back]));
            }
            const ItemCode weak = candidates[candidates.size() / 2].code;
            for (const auto& [code, n] : counts)
                if (code != weak) {
                    // If the weak item was never drawn, counts[weak] adds it with 0 and the check
                    // fails. Adding to a std::map does not disturb the loop over it.
                    EXPECT_LT(n, counts[weak]) << code;
                }
        }
    }
}

TEST(WeakNoteDraw, KeySignaturesLoosenTheirRulesForASmallRangeAsTheDrillDoes) {
    const KeySignatureDrill drill;
    const PracticeHooks& hooks = PracticeOf(DrillKind::KeySignature);
    const struct {
        int scope, count;
        // Whether neighbouring signatures are kept from following each other. A count of 2 is
        // still too small for that rule, a count of 3 is enough.
        bool neighbourRule;
    } cases[] = {{1, 0, false}, {1, 2, false}, {1, 3, true}, {3, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Settings s = Defaults();
        s.KeySignatureScope = c.scope;
        s.KeySignatureRangeCount = c.count;
        s.DrillItemCount = 300;
        const auto candidates = hooks.practiceCandidates(drill, s);
        ASSERT_EQ(static_cast<int>(candidates.size()), KeySignatureRangeOf(c.scope, c.count).values());
        DrillRandom random;
        random.seed(2);
        const auto items = hooks.drawWeighted(drill, random, candidates, std::vector<int>(candidates.size(), 100), s);
        ASSERT_TRUE(items);
        bool neighbours = false;
        for (std::size_t i = 1; i < items->size(); ++i) {
            ASSERT_NE((*items)[i], (*items)[i - 1]);
            neighbours = neighbours || std::abs((*items)[i] - (*items)[i - 1]) == 1;
        }
        // Checked both ways: under the rule no neighbours may appear, and without it they must
        // turn up at least once in the 300 draws, which shows that the rule was really dropped.
        EXPECT_EQ(neighbours, !c.neighbourRule);
    }
}

TEST(WeakNoteDraw, TooFewNotesForTheRulesLeaveTheDrillsOwnGenerator) {
    const auto kind = HooksOf(DrillKind::TrebleClef);
    std::vector<DrawnItem> five;
    // Five positions in a row can run dry under the rules tested above. After 16, 20, 18 the next
    // may not be 18, nor its neighbours 17 and 19, nor 16 and 20 from just before. The hook then
    // returns no list.
    for (int v = 16; v < 21; ++v) five.push_back({v, v});
    DrillRandom random;
    Settings s = Defaults();
    EXPECT_FALSE(PracticeOf(DrillKind::TrebleClef).drawWeighted(*kind, random, five, std::vector<int>(5, 100), s));
}

// Every kind's instrument holds a cell for each item of its full range, all
// inside the map, none on another and no name over another.
TEST(PracticeMaps, EveryItemOfTheFullRangeHasOneCellInsideTheMap) {
    for (int k = 0; k < kDrillKindCount; ++k) {
        const auto kindId = static_cast<DrillKind>(k);
        SCOPED_TRACE(std::string(DrillKindName(kindId)));
        const auto kind = HooksOf(kindId);
        const PracticeHooks& hooks = PracticeOf(kindId);
        Settings s = Defaults();
        // These three settings open the widest range of each kind, so the cells are compared with
        // all the items it can ask.
        s.Range = 0;
        s.KeySignatureScope = 3;
        s.KeySignatureRangeCount = 6;
        std::set<std::string> items;
        for (const DrawnItem& d : hooks.practiceCandidates(*kind, s)) items.insert(hooks.itemText(*kind, d.code));

        testing::RecordingPicture picture;
        const PixelSize size = hooks.mapSize();
        const std::vector<PracticeCell> cells = hooks.drawMap(picture, s);
        ASSERT_GT(size.width, 0);
        EXPECT_FALSE(picture.ops.empty());
        std::set<std::string> shown;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const PracticeCell& c = cells[i];
            // A set, because a kind may draw one item twice, as Note-to-Keyboard does on the staff
            // and on the key. Only a cell's own item counts here, not its moreItems.
            shown.insert(c.item);
            EXPECT_TRUE(items.count(c.item)) << c.item;
            for (const std::string& more : c.moreItems) EXPECT_TRUE(items.count(more)) << more;
            EXPECT_FALSE(c.name.empty());
            EXPECT_TRUE(c.x1 >= 0 && c.y1 >= 0 && c.x2 <= size.width && c.y2 <= size.height && c.x1 < c.x2 &&
                        c.y1 < c.y2)
                << c.item;
            EXPECT_TRUE(c.labelX1 >= 0 && c.labelY1 >= 0 && c.labelX2 <= size.width && c.labelY2 <= size.height)
                << c.item;
            for (std::size_t j = 0; j < i; ++j) {
                const PracticeCell& o = cells[j];
                // The far edges are exclusive, so cells that merely touch are apart: one ending at
                // x 20 and one starting at 20 share no pixel.
                const bool apart = c.x2 <= o.x1 || o.x2 <= c.x1 || c.y2 <= o.y1 || o.y2 <= c.y1;
                EXPECT_TRUE(apart) << c.item << " on " << o.item;
                const bool labelsApart = c.labelX2 <= o.labelX1 || o.labelX2 <= c.labelX1 || c.labelY2 <= o.labelY1 ||
                                         o.labelY2 <= c.labelY1;
                EXPECT_TRUE(labelsApart) << c.item << " label on " << o.item;
            }
        }
        EXPECT_EQ(shown, items);
    }
}

// The engine tells the history how each answer came: a click or the
// keyboard's outline on the picture, a MIDI key, a button.
using Answers = testing::AnswerLog;

TEST(AnswerInputs, PointingKeyboardAndMidiAnswersAreRecordedWithTheirInput) {
    testing::FakePorts ports;
    ports.s.DrillItems = "4";
    ApplyStartupSettings(ports.s);
    Answers answers;
    ports.ctx.observer = &answers;
    const auto kind = HooksOf(DrillKind::NoteToKeyboard);
    testing::RecordingSurface surface;
    DrillEngine engine(*kind, ports.ctx, surface, ports.time);
    // Connects the fake clock to the engine. Without it the advance below would never reach
    // onTimer, and an error pause could not end.
    ports.time.setSink([&](int id) { engine.onTimer(id); });
    engine.initDialog();
    engine.start(3);
    const StaffPosition p = kind->positionOf(engine.currentItem());
    ASSERT_TRUE(engine.submit(Answer::Outline(p)));
    while (engine.state() == DrillState::ErrorPause) ports.time.advance(500);
    // Pitch without a second argument is recorded as a MIDI answer.
    ASSERT_TRUE(engine.submit(Answer::Pitch(kind->pitchOf(engine.currentItem()).noteNumber)));
    const std::vector<PointingTarget> keys = kind->pointingTargets();
    ASSERT_FALSE(keys.empty());
    // Clicks the middle of the fourth target. That key need not be the right one, so only the
    // input and the key's own answer value are checked, not the verdict.
    ASSERT_TRUE(engine.submit(Answer::Click((keys[3].x1 + keys[3].x2) / 2, (keys[3].y1 + keys[3].y2) / 2)));
    ASSERT_EQ(answers.events.size(), 3u);
    EXPECT_EQ(answers.events[0].input, AnswerInput::Outline);
    EXPECT_EQ(answers.events[0].given, p);
    EXPECT_EQ(answers.events[1].input, AnswerInput::Midi);
    EXPECT_EQ(answers.events[1].verdict, Verdict::Right);
    EXPECT_EQ(answers.events[2].input, AnswerInput::Click);
    EXPECT_EQ(answers.events[2].given, keys[3].answer);
}

TEST(AnswerInputs, AKeyOrAHeardNoteOnALetterDrillIsRecordedAsItsNoteAndItsSource) {
    for (const AnswerInput input : {AnswerInput::Midi, AnswerInput::Microphone}) {
        testing::FakePorts ports;
        ports.s.DrillItems = "4";
        ApplyStartupSettings(ports.s);
        Answers answers;
        ports.ctx.observer = &answers;
        const auto kind = HooksOf(DrillKind::TrebleClef);
        testing::RecordingSurface surface;
        DrillEngine engine(*kind, ports.ctx, surface, ports.time);
        engine.initDialog();
        engine.start(3);
        const int note = kind->pitchOf(engine.currentItem()).noteNumber;
        ASSERT_TRUE(engine.submit(Answer::Pitch(note, input)));
        ASSERT_EQ(answers.events.size(), 1u);
        EXPECT_EQ(answers.events[0].input, input);
        // The note number is kept, not the letter it stands for, so givenText can name the octave
        // too.
        EXPECT_EQ(answers.events[0].given, note);
        EXPECT_EQ(PracticeOf(DrillKind::TrebleClef).givenText(*kind, answers.events[0], ports.s),
                  std::optional<std::string>(MidiPitchName(note)));
    }
}

}  // namespace
}  // namespace tonalis
