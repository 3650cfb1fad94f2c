// The grand staff and keyboard kinds on the engine, with recorded ports.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keyboard/KeyboardPractice.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using Strings = std::vector<std::string>;

// A drill of any kind in virtual time, with every port recorded.
struct KindRig : testing::FakePorts {
    // The configure callback runs before ApplyStartupSettings and initDialog, so a test's settings
    // are in place when the engine is built and the dialog is set up. Without a callback the
    // settings that FakePorts brings are used as they are.
    KindRig(std::unique_ptr<DrillKindHooks> k, const std::function<void(Settings&)>& configure = {})
        : kind(std::move(k)) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(*kind, ctx, surface, time);
        // The timer sink captures this, so a rig has to stay at its address while virtual time can
        // still fire. Tests keep it as a local or behind a unique_ptr.
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    // The middle of a key's white-only band.
    bool click(StaffPosition q) { return engine->submit(Answer::Click(360 + 24 * q, 120)); }
    // Positions count white keys from the middle one: 0 is C4, -14 is C2 and 14 is C6. The
    // position changes as soon as the engine moves to the next item, so read it again after each
    // answer.
    StaffPosition item() const { return engine->currentPosition(); }
    std::string resultLine() { return surface.text[kResultLine]; }

    // The engine is given *kind and surface, so both are declared before it. Members are destroyed
    // in reverse order, and the engine therefore goes first.
    std::unique_ptr<DrillKindHooks> kind;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

// Each call makes a fresh drill because the rig takes ownership of it.
std::unique_ptr<DrillKindHooks> NoteToKeyboard() { return std::make_unique<NoteToKeyboardDrill>(); }
std::unique_ptr<DrillKindHooks> KeyboardToNote() { return std::make_unique<KeyboardToNoteDrill>(); }

TEST(GrandStaffItems, OneRandomValueChoosesTheStaffAndTheNote) {
    // Seed 1 gives 41 (treble, 12 + 41 mod 17 = 19), 18467 (bass, 18467 mod
    // 17 = 5) and 6334 (treble, 12 + 6334 mod 17 = 22).
    DrillRandom r;
    r.seed(1);
    // The three notes 19, 5 and 22 are neither equal nor one step apart, so each first draw is
    // accepted. A redraw would use up another random value and shift all later items.
    EXPECT_EQ(GenerateGrandStaffItems(r, 0, 3),
              (std::vector<ItemCode>{GrandStaffItem(Staff::Treble, 19), GrandStaffItem(Staff::Bass, 5),
                                     GrandStaffItem(Staff::Treble, 22)}));
}

// Indexes run over one scale shared by both staves, where 14 is C4. Range 0 gives treble 12 to 28
// and bass 0 to 16, which overlap from 12 to 16. The values 1, 7 and -3 all give the narrower
// ranges, so a nonzero range need not be exactly 1.
TEST(GrandStaffItems, RangesPerStaffAndNoRepeatAcrossStaves) {
    struct Case {
        int range;
        int trebleLow, trebleHigh, bassLow, bassHigh;
    } cases[] = {{0, 12, 28, 0, 16}, {1, 16, 24, 4, 12}, {7, 16, 24, 4, 12}, {-3, 16, 24, 4, 12}};
    for (const Case& c : cases) {
        // Slot 0 is the treble staff and slot 1 the bass. The starting values lie outside every
        // index range, so a staff that was never drawn fails the range checks below.
        int lows[2] = {99, 99}, highs[2] = {-1, -1}, counts[2] = {0, 0};
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            DrillRandom r;
            r.seed(seed);
            // Forty seeds of 300 items give 12000 draws per range, enough for the exact lowest and
            // highest notes to turn up and not just stay within bounds.
            const auto items = GenerateGrandStaffItems(r, c.range, 300);
            ASSERT_EQ(items.size(), 300u);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const int staff = static_cast<int>(StaffOf(items[i]));
                const int v = IndexOf(items[i]);
                lows[staff] = std::min(lows[staff], v);
                highs[staff] = std::max(highs[staff], v);
                ++counts[staff];
                // The same note on the other staff counts as a repeat.
                for (std::size_t back = 1; back <= 3 && back <= i; ++back)
                    ASSERT_NE(IndexOf(items[i - back]), v) << seed << " at " << i;
                // The rule against neighbouring steps looks back one item, while the rule against
                // repeats looks back three. After 19, an 18 or 20 is barred at once but may come
                // one item later.
                if (i > 0) {
                    ASSERT_NE(std::abs(IndexOf(items[i - 1]) - v), 1) << seed << " at " << i;
                }
            }
        }
        EXPECT_EQ(lows[0], c.trebleLow) << c.range;
        EXPECT_EQ(highs[0], c.trebleHigh) << c.range;
        EXPECT_EQ(lows[1], c.bassLow) << c.range;
        EXPECT_EQ(highs[1], c.bassHigh) << c.range;
        // r >= 16383 is about half of 0 .. 32767.
        EXPECT_NEAR(double(counts[1]) / (counts[0] + counts[1]), 0.5, 0.05) << c.range;
    }
}

// This drill's item codes for white keys are the plain key indexes 0 to 28, so they are compared
// directly. The Range setting must have no effect here: each value still reaches both ends of the
// keyboard.
TEST(KeyboardItems, KeyboardToNoteDrillsAllKeysWhateverTheRange) {
    for (int range : {0, 1, 5}) {
        KindRig rig(KeyboardToNote(), [&](Settings& s) {
            s.Range = range;
            s.DrillItems = "300";
        });
        rig.engine->start(3);
        const auto& items = rig.engine->items();
        EXPECT_EQ(*std::min_element(items.begin(), items.end()), 0) << range;
        EXPECT_EQ(*std::max_element(items.begin(), items.end()), 28) << range;
    }
}

// With Range 1 the bass ends at index 12 (A3) and the treble starts at 16 (E4). Indexes 13, 14 and
// 15, which are B3, C4 and D4, belong to neither staff.
TEST(KeyboardItems, NoteToKeyboardInStaffNeverAsksForTheMiddleKeys) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) {
        s.Range = 1;
        s.DrillItems = "300";
    });
    rig.engine->start(9);
    for (ItemCode item : rig.engine->items()) {
        const int v = IndexOf(item);
        EXPECT_TRUE(v < 13 || v > 15) << v;
    }
}

// A key is 24 wide and the first starts at x = 12, so the position is (x - 12) / 24 - 14. For x =
// 35 that is 23 / 24 = 0, giving -14, and x = 36 gives -13. The margins answer as -15 and 15,
// which are real answers but no keys; an empty result means the press is no answer at all.
TEST(KeyboardClick, PressesBecomeKeysByPosition) {
    struct Case {
        int x, y;
        std::optional<PointedAnswer> answer;
    } cases[] = {
        {12, 120, -14}, {35, 120, -14},  {36, 120, -13}, {707, 120, 14},  // key edges
        {30, 120, -14}, {40, 120, -13},                                   // below the C#2 black key
        {0, 120, -15},  {11, 120, -15},  {708, 120, 15}, {720, 120, 15},  // the side margins
        {100, 97, -11}, {100, 143, -11},                                  // the white-only band's edges
        {100, 96, {}},  {100, 144, {}},  {100, 40, {}},                   // on black keys, below, above
        {-1, 120, {}},  {721, 120, {}},  {100, 160, {}},                  // outside the picture
    };
    for (const Case& c : cases) EXPECT_EQ(KeyboardAnswerAt(c.x, c.y), c.answer) << c.x << "," << c.y;

    // The hand cursor's rectangle: left and top inclusive.
    struct Over {
        int x, y;
        bool over;
    } overs[] = {{12, 96, true},    {707, 143, true}, {360, 120, true}, {11, 100, false},
                 {708, 100, false}, {100, 95, false}, {100, 144, false}};
    // The cursor's rectangle begins at y = 96, one row above the band that answers. At (100, 96)
    // the cursor counts as over the keyboard, yet a press there gives no answer.
    for (const Over& o : overs) EXPECT_EQ(OverKeyboard(o.x, o.y), o.over) << o.x << "," << o.y;
}

// A distance that is a multiple of seven white keys is the same letter in another octave. The
// margins are excluded first: 15 against 8 is also seven apart, but 15 is no key, so the verdict
// is Wrong and not WrongOctave.
TEST(KeyboardClick, VerdictsAndTheirResultLines) {
    struct Case {
        PointedAnswer clicked;
        StaffPosition item;
        Verdict verdict;
    } cases[] = {
        {0, 0, Verdict::Right},
        {7, 0, Verdict::WrongOctave},
        {-14, 0, Verdict::WrongOctave},
        {1, 0, Verdict::Wrong},
        {15, 8, Verdict::Wrong},
        {-15, -8, Verdict::Wrong},
        {kNoPointedAnswer, 0, Verdict::Wrong},
        {14, 0, Verdict::WrongOctave},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeKey(c.clicked, c.item), c.verdict) << c.clicked << " " << c.item;

    // On the engine: the wrong octave counts as incorrect.
    KindRig rig(NoteToKeyboard());
    rig.engine->start(4);
    const StaffPosition p = rig.item();
    // Goes an octave up unless that leaves the keyboard. For p = 10, 17 is past the last key 14,
    // so the click lands on 3 instead.
    rig.click(p + 7 <= 14 ? p + 7 : p - 7);
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsWrongOctave));
    EXPECT_EQ(rig.engine->incorrect(), 1);
    // The wrong answer has already moved the engine on, so the item is read anew; p would be the
    // previous note.
    rig.click(rig.item());
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsCorrect));
    rig.engine->submit(Answer::Click(5, 120));  // the left margin
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsIncorrect));
    EXPECT_EQ(rig.engine->correct(), 1);
    EXPECT_EQ(rig.engine->incorrect(), 2);
}

// Clicks are open just while a run waits for an answer. A press at any other time returns false
// and changes no count, so callers can pass on every press without checking the state first.
TEST(KeyboardClick, ClickOpenFollowsTheRunAndTheFlashCardItems) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) { s.FlashPause = "0:05"; });
    EXPECT_FALSE(rig.engine->clickOpen());
    EXPECT_FALSE(rig.click(0));  // Idle
    rig.engine->start(2);
    EXPECT_TRUE(rig.engine->clickOpen());
    // The first press answers, and the next item opens the clicks again.
    EXPECT_TRUE(rig.click(rig.item() == 0 ? 1 : 0));
    EXPECT_TRUE(rig.engine->clickOpen());
    EXPECT_EQ(rig.engine->remaining(), 18);
    rig.engine->stop();
    EXPECT_FALSE(rig.engine->clickOpen());
    EXPECT_FALSE(rig.click(0));
    EXPECT_EQ(rig.engine->incorrect(), 0);  // Stop zeroed it; nothing more was judged
}

TEST(KeyboardClick, WithAFlashCardTimeASecondPressOnTheSameItemIsIgnored) {
    // The error pause holds the item after the first press, so a second
    // press meets the closed ClickOpen rather than the next item.
    KindRig paused(NoteToKeyboard(), [](Settings& s) {
        s.FlashPause = "0:05";
        s.ErrorPause = "0:02";
    });
    paused.engine->start(2);
    const StaffPosition shown = paused.item();
    ASSERT_TRUE(paused.click(shown == 0 ? 1 : 0));
    EXPECT_FALSE(paused.engine->clickOpen());
    // This is the right key for the item still on screen, so only the closed state can explain why
    // it is refused.
    EXPECT_FALSE(paused.click(shown));
    EXPECT_EQ(paused.engine->correct() + paused.engine->incorrect(), 1);
}

TEST(KeyboardErrorPause, TheRightKeyIsRedUntilThePauseEnds) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) { s.ErrorPause = "0:01"; });
    rig.engine->start(6);
    const StaffPosition p = rig.item();
    const DiscBox d = KeyDisc(p);
    const std::string box =
        std::to_string(d.x1) + "," + std::to_string(d.y1) + "," + std::to_string(d.x2) + "," + std::to_string(d.y2);
    // The recorded operations and the focus are reset here, so what follows shows the effect of
    // the press alone and not the drawing done by start.
    rig.surface.pic.ops.clear();
    rig.surface.focus = 0;
    // Key 0 is wrong for any item but 0, and key 1 is wrong for item 0. One step is never an
    // octave, so this choice always gives a plain wrong answer.
    ASSERT_TRUE(rig.click(p == 0 ? 1 : 0));
    EXPECT_EQ(rig.surface.pic.ops, Strings{"ellipse " + box + " rgb 255,0,0"});
    EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_FALSE(rig.surface.isEnabled(kStopButton));
    // Presses during the pause are refused.
    EXPECT_FALSE(rig.click(p));
    rig.surface.pic.ops.clear();
    // The pause set to "0:01" is over after two advances' worth of 490, which is 980 in all.
    rig.time.advance(2 * 490);
    ASSERT_FALSE(rig.surface.pic.ops.empty());
    // Only the first operation is checked: the red disc must be painted over in white before the
    // next item is drawn, and that drawing adds operations of its own.
    EXPECT_EQ(rig.surface.pic.ops.front(), "ellipse " + box + " rgb 255,255,255");
    EXPECT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_EQ(rig.surface.focus, kStopButton);
}

// A mouse answer moves the focus to the Stop button, or to the status line once the pause ends if
// Stop is disabled by the settings. An answer by keyboard must leave the focus alone, or the user
// would lose their place on the keys.
TEST(KeyboardFocus, MouseAnswersMoveTheFocusAndKeyboardAnswersKeepIt) {
    struct Case {
        bool disableStop;
        bool byKeyboard;
        int focusAfterAnswer;  // 0: not moved
        int focusAfterPause;
    } cases[] = {
        {false, false, kStopButton, kStopButton},
        {true, false, 0, kStatusLine},
        {false, true, 0, 0},
        {true, true, 0, 0},
    };
    for (const Case& c : cases) {
        KindRig rig(NoteToKeyboard(), [&](Settings& s) {
            s.DisableStop = c.disableStop;
            s.ErrorPause = "0:01";
        });
        rig.engine->start(8);
        const StaffPosition wrong = rig.item() == 0 ? 1 : 0;
        rig.surface.focus = 0;
        if (c.byKeyboard)
            rig.engine->submit(Answer::Outline(wrong));
        else
            rig.click(wrong);
        EXPECT_EQ(rig.surface.focus, c.focusAfterAnswer) << c.disableStop << c.byKeyboard;
        // The focus is cleared again so that a move at the end of the pause is told apart from one
        // made by the answer itself.
        rig.surface.focus = 0;
        rig.time.advance(2 * 490);
        EXPECT_EQ(rig.surface.focus, c.focusAfterPause) << c.disableStop << c.byKeyboard;
        EXPECT_EQ(rig.engine->incorrect(), 1);
    }
}

// Stop empties the result line in both drills. Start empties it too, except in the keyboard to
// note drill with the time bar shown, where old text stays.
TEST(KeyboardResultLine, ClearingRulesOfTheTwoDrills) {
    struct Case {
        bool noteToKeyboard;
        bool showTimeBar;
        bool clearedAtStart;
    } cases[] = {{false, false, true}, {false, true, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        KindRig rig(c.noteToKeyboard ? NoteToKeyboard() : KeyboardToNote(),
                    [&](Settings& s) { s.ShowTimeBar = c.showTimeBar; });
        rig.engine->start(1);
        if (c.noteToKeyboard)
            rig.click(rig.item() == 0 ? 1 : 0);
        else
            rig.engine->submit(Answer::Slot((rig.engine->expectedAnswer() - 'A' + 1) % 7));
        EXPECT_EQ(rig.resultLine(), LoadString(kIdsIncorrect));
        rig.engine->stop();
        EXPECT_EQ(rig.resultLine(), "");
        // Stop has just emptied the line, so a marker is needed to see whether the next start
        // clears it or leaves it untouched.
        rig.surface.text[kResultLine] = "kept";
        rig.engine->start(2);
        EXPECT_EQ(rig.resultLine(), c.clearedAtStart ? "" : "kept") << c.noteToKeyboard << c.showTimeBar;
    }
    // The end of a run leaves the last verdict.
    KindRig rig(KeyboardToNote(), [](Settings& s) { s.DrillItems = "1"; });
    rig.engine->start(1);
    rig.engine->submit(Answer::Slot(rig.engine->expectedAnswer() - 'A'));
    EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsCorrect));
}

// When the flash card time runs out the engine judges the item itself, with no key given, and goes
// on to the next one. Clicks must be open again for that next item.
TEST(KeyboardFlashCards, ATimeOutIsAWrongAnswerOnNoKey) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) { s.FlashPause = "0:02"; });
    rig.engine->start(1);
    rig.time.advance(2000);
    EXPECT_EQ(rig.engine->incorrect(), 1);
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsIncorrect));
    EXPECT_TRUE(rig.engine->clickOpen());
}

TEST(KeyboardDrills, NoAnswerButtonsAndTheItemStillSoundsWithShowNoteOff) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) {
        s.ShowNote = 0;
        s.PlaySounds = 1;
        s.SoundType = 1;
    });
    EXPECT_EQ(rig.surface.answerSetups, 0);
    rig.engine->start(5);
    EXPECT_EQ(rig.surface.enabled.count(kFirstAnswerButton), 0u);
    rig.engine->submit(Answer::Slot(0));  // no buttons: nothing happens
    EXPECT_EQ(rig.engine->incorrect() + rig.engine->correct(), 0);
    const int note = NoteNumber(IndexOf(rig.engine->currentItem()));
    // 90 is the hexadecimal MIDI status byte for a note-on on the first channel, so this filter
    // drops note-offs and other messages.
    const auto midi = rig.soundLog.only("midi 90");
    ASSERT_FALSE(midi.empty());
    char expected[32];
    std::snprintf(expected, sizeof expected, "midi 90 %02x", note);
    // "midi 90 " has eight characters and the note adds two hex digits, so the first ten hold
    // everything up to the note. C4, number 60, would give "midi 90 3c". What follows the note is
    // not compared.
    EXPECT_EQ(midi.back().substr(0, 10), expected);
    // Nothing drawn on the staff, but the previous note would be erased.
    for (const std::string& op : rig.surface.pic.ops) EXPECT_EQ(op.find("and"), std::string::npos) << op;
}

// Starts, stops, time steps and outline answers are mixed at random with presses, so presses
// arrive while idle, running and in the error pause. Four steps in ten are something else; the
// other six are presses.
TEST(KeyboardDrills, PressesInAnyStateNeverCrashOrAnswerTwice) {
    KindRig rig(NoteToKeyboard(), [](Settings& s) {
        s.ErrorPause = "0:01";
        s.FlashPause = "0:03";
        s.DrillItems = "10";
    });
    DrillRandom r;
    r.seed(77);
    int judged = 0;
    for (int step = 0; step < 4000; ++step) {
        const int what = r.next() % 10;
        if (what == 0)
            rig.engine->start(static_cast<std::uint32_t>(step));
        else if (what == 1)
            rig.engine->stop();
        else if (what == 2)
            rig.time.advance(static_cast<std::uint32_t>(r.next() % 1200));
        else if (what == 3)
            rig.engine->submit(Answer::Outline(r.next() % 40 - 20));
        else {
            const int before = rig.engine->correct() + rig.engine->incorrect();
            // The coordinates run from -20 to 739 and from -20 to 179, past the picture on every
            // side, so presses outside it are covered as well.
            const bool answered = rig.engine->submit(Answer::Click(r.next() % 760 - 20, r.next() % 200 - 20));
            const int after = rig.engine->correct() + rig.engine->incorrect();
            // A refused press must leave the counts alone and an accepted one may add one at most.
            // Comparing around this single call keeps the test independent of start and stop,
            // which change the counts between steps.
            ASSERT_LE(after - before, answered ? 1 : 0);
            judged += after - before;
        }
    }
    // Shows that some presses were really judged; otherwise the loop could pass without testing
    // anything.
    EXPECT_GT(judged, 0);
}

TEST(KeyboardToNote, TheDiscMovesFromKeyToKey) {
    KindRig rig(KeyboardToNote());
    rig.engine->start(12);
    const StaffPosition first = rig.item();
    rig.surface.pic.ops.clear();
    rig.engine->submit(Answer::Slot(rig.engine->expectedAnswer() - 'A'));
    const StaffPosition second = rig.item();
    const DiscBox a = KeyDisc(first), b = KeyDisc(second);
    auto op = [](const DiscBox& d, const char* rgb) {
        return "ellipse " + std::to_string(d.x1) + "," + std::to_string(d.y1) + "," + std::to_string(d.x2) + "," +
               std::to_string(d.y2) + " rgb " + rgb;
    };
    // Exactly two operations are expected: the old disc is painted white, then the new one red.
    // The picture's text must follow the disc, with position -14 read out as key 1 and 14 as key
    // 29.
    EXPECT_EQ(rig.surface.pic.ops, (Strings{op(a, "255,255,255"), op(b, "255,0,0")}));
    EXPECT_EQ(rig.surface.pictureText,
              "Red dot on white key " + std::to_string(second + 15) + " of 29, counted from the left");
    EXPECT_EQ(rig.resultLine(), LoadString(kIdsCorrect));
}

// ---- Sharps and flats: the black keys join the drills -------------------------

void AskAccidentals(Settings& s, DrillKind kind, AccidentalChoice choice) {
    s.Content[std::string(DrillKindName(kind))].Accidentals = static_cast<int>(choice);
}

// With black keys in play, white-key indexes no longer measure distance, so repeats and neighbours
// are judged by note number. C4 (60) followed by C#4 (61) is barred, while C4 followed by D4 (62)
// is allowed.
TEST(KeyboardBlackKeys, KeyboardToNoteDrawsEveryKeyAndComparesThemByPitch) {
    KindRig rig(KeyboardToNote(), [](Settings& s) {
        AskAccidentals(s, DrillKind::KeyboardToNote, AccidentalChoice::Both);
        s.DrillItems = "300";
    });
    std::set<ItemCode> seen;
    for (std::uint32_t seed : {3u, 4u, 5u}) {
        rig.engine->start(seed);
        const auto& items = rig.engine->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            seen.insert(items[i]);
            const int note = KeyNoteNumber(items[i]);
            for (std::size_t back = 1; back <= 3 && back <= i; ++back) ASSERT_NE(KeyNoteNumber(items[i - back]), note);
            if (i > 0) {
                ASSERT_NE(std::abs(KeyNoteNumber(items[i - 1]) - note), 1) << "a semitone is a neighbour";
            }
        }
        rig.engine->stop();
    }
    // Three runs of 300 items must between them reach all 49 keys, 29 white and 20 black.
    EXPECT_EQ(seen.size(), std::size_t(kWhiteKeys + kBlackKeys));
    EXPECT_TRUE(seen.count(BlackKeyRightOf(0)));   // C#2
    EXPECT_TRUE(seen.count(BlackKeyRightOf(26)));  // A#5, the last whole black key
    EXPECT_EQ(KeyOfNoteNumber(85), std::nullopt);  // the cut one at the right edge is none
}

// The accidental choice decides which name is expected, but a black key accepts its sharp and its
// flat name under any choice. White keys are stricter than pitch alone: F flat sounds like E, yet
// it is wrong for the E key.
TEST(KeyboardBlackKeys, ABlackKeyAnswersToBothNamesAWhiteKeyToItsLetter) {
    const KeyboardToNoteDrill drill;
    struct Case {
        ItemCode item;
        AccidentalChoice choice;
        AnswerCode expected;
        std::vector<AnswerCode> right, wrong;
    } cases[] = {
        {BlackKeyRightOf(14),
         AccidentalChoice::Sharps,
         WithAccidental('C', 1),
         {WithAccidental('C', 1), WithAccidental('D', -1)},
         {'C', 'D', WithAccidental('D', 1)}},
        {BlackKeyRightOf(14),
         AccidentalChoice::Flats,
         WithAccidental('D', -1),
         {WithAccidental('C', 1), WithAccidental('D', -1)},
         {WithAccidental('C', -1), WithAccidental('B', 1)}},
        {BlackKeyRightOf(19),
         AccidentalChoice::Both,
         WithAccidental('A', 1),
         {WithAccidental('A', 1), WithAccidental('B', -1)},
         {'A', 'B'}},
        {16,
         AccidentalChoice::Both,
         'E',
         {'E'},
         {WithAccidental('F', -1), WithAccidental('D', 1), WithAccidental('E', 1)}},
    };
    for (const Case& c : cases) {
        Settings s;
        AskAccidentals(s, DrillKind::KeyboardToNote, c.choice);
        EXPECT_EQ(drill.expectedAnswer(c.item, s), c.expected) << c.item;
        for (AnswerCode a : c.right) EXPECT_TRUE(drill.answerMatches(a, c.expected, c.item, s)) << c.item << " " << a;
        for (AnswerCode a : c.wrong) EXPECT_FALSE(drill.answerMatches(a, c.expected, c.item, s)) << c.item << " " << a;
    }
    // Heard over MIDI only, and kept in the history by its sharp.
    EXPECT_EQ(drill.pitchOf(BlackKeyRightOf(14)).noteNumber, 61);
    // An empty segment, with start equal to end, is how the drill marks a pitch that has no
    // stretch of recorded sound.
    EXPECT_EQ(drill.pitchOf(BlackKeyRightOf(14)).segmentEnd, drill.pitchOf(BlackKeyRightOf(14)).segmentStart);
    EXPECT_EQ(KeyboardToNotePracticeHooks().itemText(drill, BlackKeyRightOf(17)), "F#4 key");
    EXPECT_EQ(drill.describeItem(BlackKeyRightOf(0)), "Red dot on black key 1 of 20, counted from the left");
}

// With black keys on, the upper part of the picture answers too. C#2 covers x 27 to 41 and y 16 to
// 96, across the border at x = 36 between its two white neighbours, so the black key has to be
// tested before the white column. At x = 435 the column is F4's, 420 to 443, but the press is F#4.
// The side margins answer in the lower band and not up here.
TEST(KeyboardBlackKeys, PressesOnTheUpperKeysAnswerOnlyWithSharpsAndFlats) {
    struct Case {
        int x, y;
        std::optional<PointedAnswer> answer;
    } cases[] = {
        {27, 40, BlackKeyPlace(0)},
        {41, 16, BlackKeyPlace(0)},
        {41, 96, BlackKeyPlace(0)},  // C#2's edges
        {26, 40, -14},
        {42, 40, -13},
        {47, 40, -13},                           // the white keys beside it
        {12 + 336 + 87, 60, BlackKeyPlace(17)},  // F#4
        {702, 40, 14},
        {100, 15, {}},
        {5, 40, {}},  // the cut key is C6's; above; margin
        {30, 97, -14},
        {30, 143, -14},  // the white band answers as ever
    };
    for (const Case& c : cases) EXPECT_EQ(KeyboardAnswerAt(c.x, c.y, true), c.answer) << c.x << "," << c.y;
    EXPECT_TRUE(OverKeyboard(30, 16, true));
    EXPECT_FALSE(OverKeyboard(30, 15, true));

    // By pitch, an octave is twelve semitones: the black key right of 21 is 73, and 73 - 61 = 12
    // gives WrongOctave. The margin place 15 and the missing answer have no key behind them and
    // are wrong.
    struct Judged {
        PointedAnswer clicked;
        int itemNote;
        Verdict verdict;
    } verdicts[] = {
        {BlackKeyPlace(14), 61, Verdict::Right},
        {BlackKeyPlace(21), 61, Verdict::WrongOctave},
        {0, 60, Verdict::Right},
        {7, 60, Verdict::WrongOctave},
        {1, 61, Verdict::Wrong},
        {BlackKeyPlace(14), 62, Verdict::Wrong},
        {15, 84 + 12, Verdict::Wrong},
        {kNoPointedAnswer, 60, Verdict::Wrong},
    };
    for (const Judged& j : verdicts)
        EXPECT_EQ(JudgeKeyByPitch(j.clicked, j.itemNote), j.verdict) << j.clicked << " " << j.itemNote;
}

TEST(KeyboardBlackKeys, NoteToKeyboardTakesBlackKeysByClickOutlineAndMidi) {
    const auto run = [](AccidentalChoice choice) {
        auto rig = std::make_unique<KindRig>(NoteToKeyboard(), [&](Settings& s) {
            AskAccidentals(s, DrillKind::NoteToKeyboard, choice);
            // No error pause, so after a wrong answer the next submit meets the following item at
            // once instead of being refused.
            s.ErrorPause = "0:00";
        });
        rig->engine->start(5);
        return rig;
    };
    // Off: a press on a black key is no answer at all, and the outline
    // steps over white keys only.
    auto off = run(AccidentalChoice::None);
    EXPECT_FALSE(off->engine->submit(Answer::Click(30, 40)));
    EXPECT_EQ(off->kind->pointingTargets(off->s).size(), std::size_t(kWhiteKeys));
    // On: it answers, judged by pitch against the note shown.
    auto on = run(AccidentalChoice::Sharps);
    // Reads the pitch at the moment of the call, because the item changes with every answer.
    const auto pitchShown = [&] { return on->kind->pitchOf(on->engine->currentItem()).noteNumber; };
    // The press below always lands on C#2. The expected verdict is worked out from the item, so
    // the test does not depend on which note the seed brings first.
    const bool rightKey = pitchShown() == 37;  // C#2
    EXPECT_TRUE(on->engine->submit(Answer::Click(30, 40)));
    EXPECT_EQ(on->resultLine(), LoadString(rightKey ? kIdsCorrect : kIdsIncorrect));
    // The second answer names the pitch now shown, so it is right whatever became of the first.
    // That makes two correct if the click was right and one if not.
    EXPECT_TRUE(on->engine->submit(Answer::Pitch(pitchShown())));
    EXPECT_EQ(on->engine->correct(), rightKey ? 2 : 1);
    // The keyboard's own keys: all 49 in the order of their pitches.
    const auto targets = on->kind->pointingTargets(on->s);
    ASSERT_EQ(targets.size(), std::size_t(kWhiteKeys + kBlackKeys));
    EXPECT_EQ(targets[1].answer, BlackKeyPlace(0));
    EXPECT_EQ(targets[1].place, "black key 1 of 20, counted from the left");
    // Each target must sound exactly one semitone above the one before, which rules out gaps,
    // duplicates and any order that lists white and black keys separately.
    for (std::size_t i = 1; i < targets.size(); ++i)
        EXPECT_EQ(*KeyPlaceNoteNumber(targets[i].answer), *KeyPlaceNoteNumber(targets[i - 1].answer) + 1) << i;
    const int before = on->engine->correct();
    EXPECT_TRUE(on->engine->submit(Answer::Outline(*on->kind->placeOfPitch(pitchShown()))));
    EXPECT_EQ(on->engine->correct(), before + 1);
}

// Note names choose keys, not spellings: "Db4" with sharps on still gives the key of C#4. A range
// from A3 to C4 takes in the black key between. When nothing chosen lies on the keyboard, the pool
// falls back to all white keys rather than leaving a run with no items.
TEST(KeyboardBlackKeys, ChosenNotesAndAnOwnRangeNarrowTheKeysAndBothButtonsName) {
    struct Case {
        AccidentalChoice choice;
        const char *notes, *lowest, *highest;
        std::set<ItemCode> keys;
    } cases[] = {
        {AccidentalChoice::Sharps, "Db4", "", "", {BlackKeyRightOf(14)}},
        {AccidentalChoice::None, "C4 D4", "", "", {14, 15}},
        {AccidentalChoice::Both, "", "A3", "C4", {12, BlackKeyRightOf(12), 13, 14}},
        {AccidentalChoice::None, "", "C7", "D7", {}},  // beyond the keys: all of them
    };
    for (const Case& c : cases) {
        KindRig rig(KeyboardToNote(), [&](Settings& s) {
            DrillContent& content = s.Content[std::string(DrillKindName(DrillKind::KeyboardToNote))];
            content.Accidentals = static_cast<int>(c.choice);
            content.Notes = c.notes;
            content.Lowest = c.lowest;
            content.Highest = c.highest;
            s.DrillItems = "300";
            s.ErrorPause = "0:00";
        });
        rig.engine->start(8);
        const auto& items = rig.engine->items();
        ASSERT_EQ(items.size(), 300u) << c.notes;
        const std::set<ItemCode> seen(items.begin(), items.end());
        if (c.keys.empty()) {
            EXPECT_EQ(seen.size(), std::size_t(kWhiteKeys));
            continue;
        }
        EXPECT_EQ(seen, c.keys) << c.notes << c.lowest;
        // Narrow pools cannot keep the usual distance of three: with two keys the item before last
        // has to return. Only immediate repeats are barred, and a pool of one key repeats by
        // necessity.
        for (std::size_t i = 1; i < items.size() && c.keys.size() > 1; ++i) EXPECT_NE(items[i], items[i - 1]) << i;
    }
    // C#4 alone: the sharp button over C and the flat button under D both answer.
    KindRig rig(KeyboardToNote(), [](Settings& s) {
        AskAccidentals(s, DrillKind::KeyboardToNote, AccidentalChoice::Sharps);
        s.Content[std::string(DrillKindName(DrillKind::KeyboardToNote))].Notes = "C#4";
        s.ErrorPause = "0:00";
    });
    rig.engine->start(2);
    // Slots come in groups of seven, A to G: naturals from 0, sharps from 7, flats from 14. Slot 9
    // is 7 + 2, C sharp. The pool holds the one key C#4, so all three answers below meet the same
    // item.
    EXPECT_TRUE(rig.kind->answerSlotShown(9, rig.s));
    EXPECT_TRUE(rig.engine->submit(Answer::Slot(7 + 2)));   // C sharp
    EXPECT_TRUE(rig.engine->submit(Answer::Slot(14 + 3)));  // D flat
    EXPECT_TRUE(rig.engine->submit(Answer::Slot(2)));       // C
    EXPECT_EQ(rig.engine->correct(), 2);
    EXPECT_EQ(rig.engine->incorrect(), 1);
}

TEST(KeyboardBlackKeys, NoteToKeyboardAsksSharpsAndFlatsThatAKeyPlays) {
    Settings s;
    AskAccidentals(s, DrillKind::NoteToKeyboard, AccidentalChoice::Both);
    // The literal must match the name that AskAccidentals gets for this kind, or the limits would
    // land in another entry and leave this drill's range unchanged.
    s.Content["NoteToKeyboard"].Lowest = "A5";
    s.Content["NoteToKeyboard"].Highest = "E6";  // beyond C6: no keys there
    const NoteToKeyboardDrill drill;
    bool sharps = false, flats = false;
    // The range asks for notes up to E6, but the pool may hold just those a key can play, the
    // highest being C6 with number 84. The flags also make the test fail on an empty pool, where
    // the loop would check nothing.
    for (const DrawnItem& d : drill.itemPool(s)) {
        const int note = drill.pitchOf(d.code).noteNumber;
        EXPECT_TRUE(KeyOfNoteNumber(note)) << note;
        EXPECT_LE(note, 84);
        sharps |= ItemAlter(d.code) > 0;
        flats |= ItemAlter(d.code) < 0;
    }
    EXPECT_TRUE(sharps && flats);
    // F#4 on the treble staff: its black key is right, the one an octave up
    // the wrong octave, the white key beside it wrong.
    const ItemCode fSharp4 = WithAlter(GrandStaffItem(Staff::Treble, 17), 1, false);
    EXPECT_EQ(drill.pitchOf(fSharp4).noteNumber, 66);
    EXPECT_EQ(drill.judgePointed(BlackKeyPlace(17), fSharp4), Verdict::Right);
    EXPECT_EQ(drill.judgePointed(BlackKeyPlace(24), fSharp4), Verdict::WrongOctave);
    EXPECT_EQ(drill.judgePointed(3, fSharp4), Verdict::Wrong);
    EXPECT_EQ(drill.placeOfPitch(66), BlackKeyPlace(17));
}

}  // namespace
}  // namespace tonalis
