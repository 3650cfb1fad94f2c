/*
 * Checks the key-signature drill from its data up to a full run. The first tests pin the answer
 * codes and staff positions, then the generator: scope and count give an inclusive index range,
 * and a seeded random source draws a run from it. Next come the judging of the 21 answer buttons
 * under three naming styles, the clef and mode choices, the drawing and the dialog layout. The
 * last tests drive a DrillEngine through Rig, which supplies fake ports, a recording surface and
 * virtual time. Signatures are indexed 1 to 15 throughout, with 8 as the one without accidentals,
 * flats below it and sharps above.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "../../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/Random.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "resources/BitmapIds.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::RecordingSurface;
using Strings = std::vector<std::string>;

// The key tables, written out as numbers, indexed by KeySignatureIndex.
TEST(KeySignatureTables, AnswerCodesOfEverySignature) {
    // A code is the letter's character value, plus 0x100 for a flat or 0x200 for a sharp. Index 8
    // holds 67, which is 'C'; index 1 holds 323 = 256 + 67, C flat; index 14 holds 582 = 512 + 70,
    // F sharp.
    const std::array<int, 16> major = {2048, 323, 327, 324, 321, 325, 322, 70, 67, 71, 68, 65, 69, 66, 582, 579};
    // From index 1 to 12 the minor row equals the major row three places further on: index 8 holds
    // 65, 'A', which the major row has at index 11. The last three go on to G, D and A sharp.
    const std::array<int, 16> minor = {2048, 321, 325, 322, 70, 67, 71, 68, 65, 69, 66, 582, 579, 583, 580, 577};
    EXPECT_EQ(MajorKeyTable, major);
    EXPECT_EQ(MinorKeyTable, minor);
    // Addresses are compared, so KeyTable has to return the shared tables themselves and not
    // copies. A mode that is neither 0 nor 1, such as 7, reads as major.
    EXPECT_EQ(&KeyTable(0), &MajorKeyTable);
    EXPECT_EQ(&KeyTable(1), &MinorKeyTable);
    EXPECT_EQ(&KeyTable(7), &MajorKeyTable);
}

// Every clef writes the sharps on F C G D A E B and the flats on B E A D G C
// F: the letter of a step follows from the clef's top line.
TEST(KeySignatureTables, PositionsSpellTheOrderOfAccidentalsInEveryClef) {
    // Letter of the top line (step 2) of treble F5, bass A3, alto G4, tenor E4.
    const char topLine[4] = {'F', 'A', 'G', 'E'};
    const std::string order = "CDEFGAB";
    // Steps count downwards from the top line at step 2, so a larger step is a lower letter. In
    // treble, step 5 lies three below F and gives C. Step 7 gives 3 - 5 = -2, which the added 7
    // turns into 5, the letter A; without it the index would be negative.
    auto letterOf = [&](int clef, int step) {
        const int top = static_cast<int>(order.find(topLine[clef]));
        return order[static_cast<std::size_t>(((top - (step - 2)) % 7 + 7) % 7)];
    };
    for (int clef = 0; clef < 4; ++clef) {
        std::string sharps, flats;
        for (int j = 0; j < 7; ++j) {
            sharps += letterOf(clef, SharpPositions[clef][j]);
            flats += letterOf(clef, FlatPositions[clef][j]);
            // On the staff or the spaces right beside it.
            EXPECT_GE(SharpPositions[clef][j], 1);
            EXPECT_LE(FlatPositions[clef][j], 11);
        }
        EXPECT_EQ(sharps, "FCGDAEB") << "clef " << clef;
        EXPECT_EQ(flats, "BEADGCF") << "clef " << clef;
    }
    // The treble rows of the sharps and flats, as the drill places them.
    EXPECT_EQ(std::vector<int>(SharpPositions[0], SharpPositions[0] + 7), (std::vector<int>{2, 5, 1, 4, 7, 3, 6}));
    EXPECT_EQ(std::vector<int>(FlatPositions[0], FlatPositions[0] + 7), (std::vector<int>{6, 3, 7, 4, 8, 5, 9}));
}

// Both bounds are inclusive. Scope is a set of bits: 1 admits sharps, 2 admits flats, 3 both.
struct RangeCase {
    int scope, rangeCount;
    KeySignatureIndex low, high;
};

TEST(KeySignatureGenerator, RangeByScopeAndCount) {
    // A count of n allows up to n + 1 accidentals on each side the scope admits. Scope 3 with
    // count 2 spans 8 - 3 to 8 + 3, so 5 to 11, while scope 2 with count 6 spans 8 - 7 to 8, so 1
    // to 8.
    const RangeCase cases[] = {
        {1, 0, 8, 9},
        {2, 0, 7, 8},
        {3, 0, 7, 9},
        {1, 6, 8, 15},
        {2, 6, 1, 8},
        {3, 6, 1, 15},
        {3, 2, 5, 11},
        // Hand-edited profiles: the count is held to 0 .. 6, no scope bit
        // leaves the signature without accidentals.
        {3, 9, 1, 15},
        {3, -4, 7, 9},
        {0, 6, 8, 8},
        {4, 6, 8, 8},
    };
    for (const RangeCase& c : cases) {
        const KeySignatureRange r = KeySignatureRangeOf(c.scope, c.rangeCount);
        EXPECT_EQ(r.low, c.low) << c.scope << "/" << c.rangeCount;
        EXPECT_EQ(r.high, c.high) << c.scope << "/" << c.rangeCount;
    }
}

// Seeding first makes a run repeatable, so a failure can be replayed from its scope, count and
// seed. The scope and count go through the same range function as tested above.
std::vector<KeySignatureIndex> DrawRun(int scope, int rangeCount, std::uint32_t seed, int count = 300) {
    DrillRandom r;
    r.seed(seed);
    return GenerateKeySignatures(r, KeySignatureRangeOf(scope, rangeCount), count);
}

// Which rule a run obeys, found from the run itself: what it never does and
// what it does at least once over many seeds.
struct Observed {
    std::set<int> values;
    // The repeat flags compare an item with the one, two or three places before it. The neighbour
    // flag means two consecutive items whose indices differ by one, such as 8 followed by 9.
    bool repeatsLast = false, repeatsSecond = false, repeatsThird = false, neighbour = false;
};

// Draws 50 runs of 300 items and gathers what happened in any of them. Flags go from false to true
// and are not reset between seeds, so a false one means the pattern was absent from all 15000
// items. Comparisons stay within a run: the tests on i keep the first items from looking back past
// the start.
Observed Observe(int scope, int rangeCount) {
    Observed o;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const auto items = DrawRun(scope, rangeCount, seed);
        EXPECT_EQ(items.size(), 300u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            o.values.insert(items[i]);
            if (i >= 1 && items[i] == items[i - 1]) o.repeatsLast = true;
            if (i >= 1 && std::abs(items[i] - items[i - 1]) == 1) o.neighbour = true;
            if (i >= 2 && items[i] == items[i - 2]) o.repeatsSecond = true;
            if (i >= 3 && items[i] == items[i - 3]) o.repeatsThird = true;
        }
    }
    return o;
}

TEST(KeySignatureGenerator, TheRuleFollowsTheNumberOfValues) {
    struct Case {
        int scope, rangeCount;
        std::set<int> values;
        bool second, third, neighbour;  // what the rule allows
    };
    // The allowed patterns shrink as the range widens. With two values that may not repeat at
    // once, the run must go 8, 9, 8, 9, so an item always equals the one two before and never the
    // one three before. Five to eight values forbid neighbours and repeats at distance two but
    // still allow distance three; from nine on, that is forbidden too.
    const Case cases[] = {
        {1, 0, {8, 9}, true, false, true},                            // two values alternate
        {3, 0, {7, 8, 9}, true, true, true},                          // three
        {2, 3, {4, 5, 6, 7, 8}, false, true, false},                  // five
        {2, 6, {1, 2, 3, 4, 5, 6, 7, 8}, false, true, false},         // eight: the five-to-eight rule
        {3, 3, {4, 5, 6, 7, 8, 9, 10, 11, 12}, false, false, false},  // nine
        {3, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false, false, false},
    };
    for (const Case& c : cases) {
        const Observed o = Observe(c.scope, c.rangeCount);
        SCOPED_TRACE(::testing::Message() << "scope " << c.scope << " range count " << c.rangeCount);
        // The sets must match exactly, so each value in the range has to turn up at least once,
        // both ends included, and nothing outside it.
        EXPECT_EQ(o.values, c.values);
        // An immediate repeat is barred in each of these cases. The exception is a range of one
        // value, tested on its own below.
        EXPECT_FALSE(o.repeatsLast);
        EXPECT_EQ(o.repeatsSecond, c.second);
        EXPECT_EQ(o.repeatsThird, c.third);
        EXPECT_EQ(o.neighbour, c.neighbour);
    }
}

TEST(KeySignatureGenerator, SharpsOnlyWithOneAccidentalAlternates) {
    const auto items = DrawRun(1, 0, 1234, 20);
    ASSERT_EQ(items.size(), 20u);
    // With two possible values, differing from the previous item is enough to prove strict
    // alternation.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_NE(items[i], items[i - 1]);
}

TEST(KeySignatureGenerator, ASingleSignatureStillEndsTheRun) {
    // Scope 0 from a hand-edited profile: refusing the repeat would loop forever.
    EXPECT_EQ(DrawRun(0, 6, 5, 12), std::vector<KeySignatureIndex>(12, kNoAccidentals));
}

// Letter-space judging: which of the 21 buttons answers a key, and what the
// Note box then shows, in each naming system.
struct AnswerCase {
    // The mode picks the major or minor table; the style is 0 for letters, 1 for solfege and 2 for
    // numbers.
    int mode, style;
    KeySignatureIndex index;
    int slot;         // the one right button: 0-6 letters, 7-13 sharps, 14-20 flats
    std::string box;  // the Note box text
};

// Sets the style together with its seven labels, so the two cannot disagree. The style indexes
// kLabelSets directly and must be one of its entries.
Settings Naming(int style) {
    Settings s;
    s.NoteNameStyle = style;
    for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[static_cast<std::size_t>(style)].labels[k];
    return s;
}

TEST(KeySignatureAnswers, OneButtonOfTwentyOneNamesEachKey) {
    // An index minus 8 is the number of sharps, or of flats when negative: 12 is four sharps, E
    // major or C sharp minor. Slots follow the labels of the style, so slot 0 is A with letters
    // but C with "Do" or "1". The box shows sharps and flats by letter even in solfege.
    const AnswerCase cases[] = {
        {kMajorMode, 0, 12, 4, "E"},                                         // four sharps: E
        {kMinorMode, 0, 12, 7 + 2, "C#"},                                    // ... the sharp above C in minor
        {kMajorMode, 0, 15, 7 + 2, "C#"},                                    // seven sharps: C sharp, not D flat
        {kMajorMode, 0, 1, 14 + 2, "Cb"},                                    // seven flats: C flat
        {kMinorMode, 0, 6, 6, "G"},       {kMajorMode, 1, 8, 0, "Do"},       // solfege: C major by "Do"
        {kMinorMode, 1, 8, 5, "La"},      {kMajorMode, 1, 14, 7 + 3, "F#"},  // the sharp above "Fa"
        {kMinorMode, 1, 3, 14 + 6, "Bb"},                                    // the flat below "Ti"
        {kMajorMode, 2, 8, 0, "1"},                                          // numbers: C major by "1"
        {kMajorMode, 2, 11, 5, "6"},      {kMinorMode, 2, 7, 1, "2"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " style " << c.style << " index " << c.index);
        const Settings s = Naming(c.style);
        const KeySignatureDrill kind(kTrebleClef, c.mode);
        const AnswerCode expected = kind.expectedAnswer(c.index, s);
        EXPECT_EQ(NoteBoxText(expected, s), c.box);
        // A button's code is taken without the settings, although the same slot means another note
        // in another style; the settings passed to the other two calls account for that. The loop
        // also proves that the other twenty buttons are refused.
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
            EXPECT_EQ(kind.answerMatches(kind.buttonAnswer(slot), expected, c.index, s), slot == c.slot) << slot;
        EXPECT_FALSE(kind.answerMatches(kNoAnswer, expected, c.index, s));
    }
}

TEST(KeySignatureAnswers, EveryKeyHasExactlyOneAnswerInEveryModeAndSystem) {
    for (int mode = 0; mode < 2; ++mode)
        for (int style = 0; style < 3; ++style)
            for (KeySignatureIndex i = 1; i <= 15; ++i) {
                // Covers 2 modes, 3 styles and 15 signatures, 90 combinations. A count of 2 would
                // mean that an enharmonic spelling was accepted, such as D flat for C sharp; a
                // count of 0 would leave a key that cannot be answered.
                const Settings s = Naming(style);
                const KeySignatureDrill kind(kTrebleClef, mode);
                int right = 0;
                for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
                    right += kind.answerMatches(kind.buttonAnswer(slot), kind.expectedAnswer(i, s), i, s);
                EXPECT_EQ(right, 1) << mode << "/" << style << "/" << i;
            }
}

TEST(KeySignatureAnswers, ButtonsCarryTheirCodesAndSpokenNames) {
    const KeySignatureDrill kind;
    // The control ids do not run on with the slots: slot 0 is 1002, but slot 7 is 1134 rather than
    // 1009. Code that needs an id has to ask answerButtonId instead of adding to a base.
    EXPECT_EQ(kind.answerButtonId(0), 1002);
    EXPECT_EQ(kind.answerButtonId(7), 1134);
    EXPECT_EQ(kind.answerButtonId(20), 1031);
    EXPECT_EQ(kind.buttonAnswer(3), 'D');
    EXPECT_EQ(kind.buttonAnswer(7 + 5), 0x200 + 'F');
    EXPECT_EQ(kind.buttonAnswer(14 + 1), 0x100 + 'B');
    const Settings letters = Naming(0), solfege = Naming(1);
    EXPECT_EQ(kind.answerButtonName(7, letters), "A sharp");
    EXPECT_EQ(kind.answerButtonName(14 + 1, letters), "B flat");
    // Slot 7 is the sharp of the first label, which is A with letters and "Do", hence C, in
    // solfege. Sharps and flats are spoken by letter there, while a natural keeps its solfege
    // label.
    EXPECT_EQ(kind.answerButtonName(7, solfege), "C sharp");
    EXPECT_EQ(kind.answerButtonName(14 + 6, solfege), "B flat");
    EXPECT_EQ(kind.answerButtonName(4, solfege), "Sol");
}

TEST(KeySignatureChoices, OutOfRangeValuesDrawAsTheFirstChoiceButGoBackUnchanged) {
    KeySignatureDrill kind;
    // Clef 7 and mode -1 act as treble and major, yet choices() returns them as stored. Each
    // choose call then replaces just its own half, so picking the clef does not alter the stored
    // mode.
    kind.setChoices({7, -1});
    EXPECT_EQ(kind.clef(), kTrebleClef);
    EXPECT_EQ(kind.mode(), kMajorMode);
    EXPECT_EQ(kind.caption(), "Key Signature - Treble Clef - Major Key");
    EXPECT_TRUE(kind.chosen(kFirstClefRadio));
    EXPECT_EQ(kind.choices(), (KeySignatureChoices{7, -1}));
    kind.choose(kFirstClefRadio + 3);
    kind.choose(kMinorRadio);
    EXPECT_EQ(kind.choices(), (KeySignatureChoices{3, 1}));
    EXPECT_EQ(kind.caption(), "Key Signature - Tenor Clef - Minor Key");
}

TEST(KeySignatureDrawing, StaffAndSignatureAtTheDialogsGeometry) {
    testing::RecordingPicture pic;
    // Each signature drawing begins with a copy of the area from x = 128, which wipes the
    // signature before it: the bass F sharp does not land on the tenor flats. Accidentals stand 24
    // pixels apart, and from B up to E is three steps over 45 pixels, so a step is 15.
    DrawStaff(pic, kTenorClef);
    DrawKeySignature(pic, kTenorClef, 8 - 2);
    DrawKeySignature(pic, kBassClef, 8 + 1);
    EXPECT_EQ(pic.ops, (Strings{
                           "copy 175 24,15-296,315", "and 200 at 32,74",                         // tenor staff
                           "copy 175 128,15-296,315", "and 244 at 128,95", "and 244 at 152,50",  // B and E flat
                           "copy 175 128,15-296,315", "and 245 at 128,95",                       // bass F sharp
                       }));
}

// Every control the drill drives is in dialog 236 once, and no two controls
// but a group box and its radios, or the progress bar and the status line
// over it, share a spot.
TEST(KeySignatureLayout, EveryControlOnceAndNoneCoveringAnother) {
    const DialogTemplate d = KeySignatureDialogTemplate();
    EXPECT_EQ(d.id, 236);
    EXPECT_TRUE(d.caption.empty());
    const KeySignatureDrill kind;
    // The fixed controls come first; the answer buttons and radios are then taken from the drill
    // itself, so an id it uses but the dialog lacks, or holds twice, is caught.
    std::vector<int> ids = {
        kKeySignaturePicture, kModeLabel,  kCorrectBox, kIncorrectBox,  kRemainingBox, kTimeBox,   kNoteBox,
        kProgressBar,         kStatusLine, kDoneButton, kOptionsButton, kStartButton,  kStopButton};
    for (int slot = 0; slot < kind.answerButtonCount(); ++slot) ids.push_back(kind.answerButtonId(slot));
    for (const int id : kind.choiceControls()) ids.push_back(id);
    for (const int id : ids)
        EXPECT_EQ(std::count_if(d.controls.begin(), d.controls.end(), [&](const ControlRow& r) { return r.id == id; }),
                  1)
            << id;
    // The comparisons are strict, so controls that merely touch along an edge do not overlap.
    auto overlap = [](const ControlRow& a, const ControlRow& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (std::size_t i = 0; i < d.controls.size(); ++i)
        for (std::size_t j = i + 1; j < d.controls.size(); ++j) {
            const ControlRow& a = d.controls[i];
            const ControlRow& b = d.controls[j];
            // A group box encloses its radios, so an overlap is expected there.
            if (a.kind == ControlKind::GroupBox || b.kind == ControlKind::GroupBox) continue;
            if ((a.id == kProgressBar && b.id == kStatusLine) || (b.id == kProgressBar && a.id == kStatusLine))
                continue;
            EXPECT_FALSE(overlap(a, b)) << a.id << " " << a.text << " / " << b.id << " " << b.text;
            EXPECT_LE(a.x + a.width, d.width);
            EXPECT_LE(a.y + a.height, d.height);
        }
}

// A key-signature dialog in virtual time, every port recorded.
struct Rig : testing::FakePorts {
    // The order matters. The sound default is set before configure, so a test can override it, and
    // the startup settings are applied before the engine is built. The timer sink is in place
    // before initDialog, so a timer that fires reaches an existing engine. The sink captures this,
    // so a Rig has to stay at the address where it was built.
    explicit Rig(const std::function<void(Settings&)>& configure = {}, int clef = 0, int mode = 0) : kind(clef, mode) {
        s.PlaySounds = 1;
        if (configure) configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    // Finds the right button by asking the drill about each slot, so a test can answer any drawn
    // item without knowing it. Returns -1 when no slot matches.
    int rightSlot() const {
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
            if (kind.answerMatches(kind.buttonAnswer(slot), engine->expectedAnswer(), engine->currentItem(), s))
                return slot;
        return -1;
    }
    // The conditional picks which flag to clear: an enabled radio disproves none, a disabled one
    // disproves all. A mixture clears both and fails the test, so a false result stands for every
    // radio being disabled.
    bool radiosEnabled() const {
        bool all = true, none = true;
        for (const int id : kind.choiceControls()) (surface.isEnabled(id) ? none : all) = false;
        EXPECT_TRUE(all || none);
        return all;
    }
    KeySignatureDrill kind;
    RecordingSurface surface;
    // Declared last and so destroyed first, while the drill and the surface it was given still
    // exist.
    std::unique_ptr<DrillEngine> engine;
};

TEST(KeySignatureRun, NoPitchNoMidiAndNoWaveFileInWaveOrMidiMode) {
    for (const int soundType : {0, 1}) {
        Rig rig([&](Settings& s) {
            s.SoundType = soundType;
            s.DrillItems = "10";
            s.ErrorPause = "0:01";
        });
        rig.engine->start(9);
        // One slot in 21 is right, so the next one, wrapping from 20 to 0, is sure to be wrong.
        rig.engine->submit(Answer::Slot((rig.rightSlot() + 1) % kKeySignatureButtonCount));  // wrong: the pause bonks
        rig.time.advance(2000);
        while (rig.engine->state() == DrillState::Running) rig.engine->submit(Answer::Slot(rig.rightSlot()));
        // The second run is stopped and closed without an answer, and must add nothing to the
        // sound log.
        rig.engine->start(10);
        rig.engine->stop();
        rig.engine->done();
        // Bonks and the fanfare only; the pause ends without all-notes-off.
        const Strings expected = soundType == 0 ? Strings{"bonk high", "bonk low", "fanfare "}
                                                : Strings{"midi 99 4c 55", "midi 99 4d 55", "fanfare "};
        EXPECT_EQ(rig.soundLog.log, expected) << soundType;
    }
}

TEST(KeySignatureRun, ShowNoteRangeAndKeyboardAcceleratorAreNotRead) {
    Rig rig([](Settings& s) {
        s.ShowNote = 0;
        s.Range = 1;
        s.KeyboardAccelerator = 1;
        s.KeySignatureScope = 2;
        s.KeySignatureRangeCount = 1;
    });
    // The access keys stay off although the accelerator setting is on.
    EXPECT_FALSE(rig.surface.accessKeys);
    EXPECT_EQ(rig.engine->currentPosition(), 0);
    rig.engine->start(3);
    // This copy is the step that opens a signature drawing, so finding it shows that the signature
    // is drawn even with ShowNote at 0.
    const auto& ops = rig.surface.pic.ops;
    EXPECT_NE(std::find(ops.begin(), ops.end(), "copy 175 128,15-296,315"), ops.end());
    // Scope 2 with count 1 allows up to two flats, giving 6 to 8; the Range setting has no say in
    // it.
    for (const ItemCode v : rig.engine->items()) {
        EXPECT_GE(v, 6);
        EXPECT_LE(v, 8);
    }
    EXPECT_EQ(rig.engine->currentPosition(), rig.engine->currentItem());
    EXPECT_EQ(rig.surface.pictureText, DescribeKeySignature(rig.engine->currentItem(), kTrebleClef));
}

TEST(KeySignatureRun, RadiosWorkOnlyWhileIdle) {
    Rig rig([](Settings& s) { s.ErrorPause = "0:02"; });
    EXPECT_TRUE(rig.radiosEnabled());
    EXPECT_TRUE(rig.surface.isEnabled(kStartButton));
    EXPECT_EQ(rig.surface.text[kModeLabel], "Major Key");

    rig.engine->start(4);
    EXPECT_FALSE(rig.radiosEnabled());
    // A choice made during a run is dropped, not kept for later: the mode is still major.
    rig.engine->choose(kMinorRadio);
    EXPECT_EQ(rig.kind.mode(), kMajorMode);
    // Three slots on from the single right one is always wrong, which brings on the error pause.
    rig.engine->submit(Answer::Slot((rig.rightSlot() + 3) % kKeySignatureButtonCount));
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_FALSE(rig.radiosEnabled());
    EXPECT_FALSE(rig.surface.isEnabled(kFirstAnswerButton));
    // The two seconds are exactly the configured pause, so the run has to resume on that tick, and
    // the radios stay disabled because it is not over.
    rig.time.advance(2000);
    EXPECT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_FALSE(rig.radiosEnabled());
    rig.engine->stop();
    EXPECT_TRUE(rig.radiosEnabled());

    // Idle: the choice redraws the background and names itself at once.
    const int restores = rig.surface.pictureRestores;
    // The restore count must rise by exactly one, so a single choice repaints the background once.
    rig.engine->choose(kMinorRadio);
    EXPECT_EQ(rig.kind.mode(), kMinorMode);
    EXPECT_EQ(rig.surface.pictureRestores, restores + 1);
    EXPECT_EQ(rig.surface.text[kModeLabel], "Minor Key");
    rig.engine->choose(kFirstClefRadio + 1);
    EXPECT_EQ(rig.kind.caption(), "Key Signature - Bass Clef - Minor Key");
    EXPECT_EQ(rig.kind.choices(), (KeySignatureChoices{1, 1}));
}

TEST(KeySignatureRun, TheLastAnswerFinishesAndFreesTheRadios) {
    Rig rig([](Settings& s) {
        s.DrillItems = "10";
        s.TestMode = 1;
    });
    rig.engine->start(77);
    // Answering the last item leaves the Running state, which ends the loop without a call to
    // stop().
    while (rig.engine->state() == DrillState::Running) {
        EXPECT_FALSE(rig.radiosEnabled());
        rig.engine->submit(Answer::Slot(rig.rightSlot()));
    }
    EXPECT_TRUE(rig.radiosEnabled());
    EXPECT_EQ(rig.prompts.results.size(), 1u);
    // Asserted rather than expected, because the lines below index the first call. A finished run
    // is recorded once, with all ten items correct.
    ASSERT_EQ(rig.recorder.calls.size(), 1u);
    EXPECT_EQ(rig.recorder.calls[0].kind, DrillKind::KeySignature);
    EXPECT_EQ(rig.recorder.calls[0].correct, 10);
}

}  // namespace
}  // namespace tonalis
