/*
 * Runs the drill engine through whole drills against recorded fakes and a clock that moves on
 * request, so a test can check exact box texts, drawings, sounds and prompts without a real
 * dialog. A test sets up its settings, starts a run with a fixed seed, then alternates between
 * answering and advancing the clock, whose timer ids are fed back into the engine. A fixed seed
 * makes the items repeatable, which is what lets expected notes and cells be written down as
 * numbers. The random generator, the item generator and the clef drawing are also tested directly,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/Random.h"
#include "drill/Result.h"
#include "drills/clef/ClefDrill.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::RecordingSurface;
using Strings = std::vector<std::string>;

// A clef drill dialog in virtual time, with every port recorded.
struct Rig : testing::FakePorts {
    // The order of the body matters. The caller's settings go in before ApplyStartupSettings, so
    // the startup rules see them, and the timer sink is set before initDialog. A test that changes
    // s after construction goes round those rules. The sink captures this, so a rig has to stay at
    // its address while the clock can fire.
    explicit Rig(const std::function<void(Settings&)>& configure = {}, const ClefTraits& traits = TrebleClefTraits())
        : kind(traits) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }

    // The expected answer is a letter code counted from 'A', so 'C' is slot 2. With syllable names
    // the codes count from do instead, and the same subtraction still gives the button.
    int expectedSlot() const { return engine->expectedAnswer() - 'A'; }
    void answerRight() { engine->submit(Answer::Slot(expectedSlot())); }
    // Takes the next slot up and wraps 6 round to 0, so the answer is one of the seven buttons and
    // yet differs from the expected one.
    void answerWrong() { engine->submit(Answer::Slot((expectedSlot() + 1) % 7)); }
    std::string box(int id) { return surface.text[id]; }

    // The engine is built on references to kind and surface. It is declared after them, so it is
    // destroyed before they are.
    ClefDrill kind;
    RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

TEST(DrillRandom, MatchesTheHandComputedSequence) {
    DrillRandom r;
    r.seed(1);
    // The numbers fit a linear congruential step with the upper half as output: 1 * 214013 +
    // 2531011 = 2745024, and 2745024 / 65536 gives 41. Seeded runs elsewhere in these tests rest
    // on this sequence.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(r.next(), e);
}

TEST(GenerateItems, SeededTrebleRunIsReproducible) {
    // 12 + value mod 17 for 41, 18467, 6334, 26500, 19169 (rejected: repeats the
    // second-last), 15724.
    DrillRandom r;
    // A rejected draw uses up a random value but adds no item, so six values are needed here for
    // five items. 41 mod 17 is 7, which gives 19, and 15724 mod 17 is 16, which gives 28.
    r.seed(1);
    const auto items = GenerateItems(r, 12, 17, 5);
    EXPECT_EQ(items, (std::vector<NaturalIndex>{19, 17, 22, 26, 28}));
}

TEST(GenerateItems, NoRepeatOfTheLastThreeAndNoNeighbourStep) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // These are the wide and the narrow treble range. The narrow one is the tight case: of 9
        // candidates at most 5 are barred, the last three items and the two neighbours of the
        // latest, so at least 4 remain and a search for the next item can end.
        for (const ItemRange range : {ItemRange{12, 17}, ItemRange{16, 9}}) {
            DrillRandom r;
            r.seed(seed);
            const auto items = GenerateItems(r, range.first, range.candidates, 300);
            ASSERT_EQ(items.size(), 300u);
            for (std::size_t i = 0; i < items.size(); ++i) {
                ASSERT_GE(items[i], range.first);
                ASSERT_LT(items[i], range.first + range.candidates);
                // The test back <= i keeps the unsigned index from going below zero for the first
                // three items, which have fewer than three predecessors.
                for (std::size_t back = 1; back <= 3 && back <= i; ++back) ASSERT_NE(items[i], items[i - back]);
                if (i > 0) {
                    ASSERT_NE(std::abs(items[i] - items[i - 1]), 1);
                }
            }
        }
    }
}

TEST(DrillRun, EveryStartSeedsWithTheCalendarSecond) {
    Rig rig([](Settings& s) { s.DrillItems = "5"; });
    // start() without an argument takes its seed from the calendar, so second 1 gives the same
    // five items as seed 1 in the GenerateItems test.
    rig.time.setCalendar(1);
    rig.engine->start();
    EXPECT_EQ(rig.engine->items(), (std::vector<ItemCode>{19, 17, 22, 26, 28}));
    rig.engine->stop();
    rig.engine->start();  // the same second: the same run
    EXPECT_EQ(rig.engine->items(), (std::vector<ItemCode>{19, 17, 22, 26, 28}));
    rig.engine->stop();
    rig.time.setCalendar(2);
    rig.engine->start();
    EXPECT_NE(rig.engine->items(), (std::vector<ItemCode>{19, 17, 22, 26, 28}));
}

TEST(DrillRun, CountersFollowTheRunAndTheResultShowsTheBand) {
    Rig rig;
    rig.engine->start(7);
    // The item on display is already taken off the remaining count, so a run of 20 opens at 19.
    EXPECT_EQ(rig.box(kRemainingBox), "19");
    EXPECT_EQ(rig.box(kCorrectBox), "0");
    EXPECT_EQ(rig.box(kStatusLine), "Press STOP to end drill.");
    EXPECT_FALSE(rig.surface.isEnabled(kDoneButton));
    EXPECT_FALSE(rig.surface.isEnabled(kOptionsButton));
    EXPECT_TRUE(rig.surface.isEnabled(kStopButton));
    EXPECT_EQ(rig.surface.focus, kStopButton);
    rig.answerWrong();
    EXPECT_EQ(rig.surface.noteBack, kRed);
    // After a wrong answer the Note box shows the judged answer on red. The green or red
    // background is what tells the two verdicts apart.
    EXPECT_EQ(rig.surface.noteCode, rig.engine->judgedAnswer());
    // One wrong and 18 right answers bring the remaining count to 0 with the twentieth item still
    // open. The result must not appear until that item is answered too, hence the empty check
    // before the last answerRight.
    for (int i = 0; i < 18; ++i) rig.answerRight();
    EXPECT_EQ(rig.box(kRemainingBox), "0");
    EXPECT_EQ(rig.surface.noteBack, kGreen);
    EXPECT_TRUE(rig.prompts.results.empty());
    rig.answerRight();

    ASSERT_EQ(rig.prompts.results.size(), 1u);
    EXPECT_EQ(rig.prompts.results[0].message, "Excellent Job!");
    // 19 right out of 20 is 95 percent. The engine is idle again by now, but the boxes keep the
    // finished run's figures.
    EXPECT_EQ(rig.prompts.results[0].second, "Percent Correct: 95%");
    EXPECT_EQ(rig.box(kCorrectBox), "19");
    EXPECT_EQ(rig.box(kIncorrectBox), "1");
    EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    EXPECT_TRUE(rig.surface.isEnabled(kStartButton));
    EXPECT_FALSE(rig.surface.isEnabled(kFirstAnswerButton));
    EXPECT_EQ(rig.surface.focus, kStartButton);
    EXPECT_EQ(rig.box(kStatusLine), "Press GO to begin drill.");
    EXPECT_FALSE(rig.time.running(kElapsedTimer));
    // Not in test mode: nothing is recorded.
    EXPECT_TRUE(rig.recorder.calls.empty());
}

// The percentage is cut, not rounded: 2 of 3 is 66.67 and shows as 66. The pair 59 and 60 pins the
// lower edge of a band, where message and fanfare change together.
TEST(DrillRun, ResultBandsAndTheirFanfares) {
    struct Case {
        int items, correct;
        const char* message;
        const char* percent;
        const char* fanfare;
    } cases[] = {
        {20, 20, "PERFECT SCORE!", "Percent Correct: 100%", "fanfare f100"},
        {3, 2, "You Can Do Better!", "Percent Correct: 66%", "fanfare f60"},
        {100, 59, "Keep Smiling!", "Percent Correct: 59%", "fanfare f50"},
        {10, 6, "You Can Do Better!", "Percent Correct: 60%", "fanfare f60"},
        {10, 0, "Keep Smiling!", "Percent Correct: 0%", "fanfare f50"},
    };
    for (const auto& c : cases) {
        Rig rig([&](Settings& s) {
            s.DrillItems = std::to_string(c.items);
            s.PlaySounds = 0;  // fanfares play whatever this says
            // The six names stand for the bands in rising order, from below 60 percent up to a
            // perfect score, so the name in the log tells which band was picked.
            s.Sound = {"f50", "f60", "f70", "f80", "f90", "f100"};
        });
        rig.engine->start(3);
        // The right answers come first and the wrong ones fill up the run, so exactly c.items
        // answers are given and the last one brings up the result.
        for (int i = 0; i < c.items; ++i) i < c.correct ? rig.answerRight() : rig.answerWrong();
        ASSERT_EQ(rig.prompts.results.size(), 1u) << c.items << "/" << c.correct;
        EXPECT_EQ(rig.prompts.results[0].message, c.message);
        EXPECT_EQ(rig.prompts.results[0].second, c.percent);
        EXPECT_EQ(rig.soundLog.only("fanfare"), Strings{c.fanfare});
    }
}

TEST(DrillRun, StopKeepsTheBoxesAndTheNextStartClearsThem) {
    Rig rig;
    rig.engine->start(5);
    rig.answerRight();
    rig.answerWrong();
    const auto lastPosition = rig.engine->currentPosition();
    rig.engine->stop();
    EXPECT_EQ(rig.box(kCorrectBox), "1");
    EXPECT_EQ(rig.box(kIncorrectBox), "1");
    EXPECT_EQ(rig.box(kRemainingBox), "17");
    // The engine's own counter is reset by the stop while the box still reads 1. The texts are
    // left for the user to read and are not a view of the live counters.
    EXPECT_EQ(rig.engine->correct(), 0);
    EXPECT_TRUE(rig.engine->items().empty());
    EXPECT_TRUE(rig.prompts.results.empty());
    EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    EXPECT_FALSE(rig.surface.isEnabled(kStopButton));

    // The first note of the next run erases the last one of this run.
    rig.surface.pic.ops.clear();
    rig.engine->start(6);
    EXPECT_EQ(rig.box(kCorrectBox), "0");
    ASSERT_FALSE(rig.surface.pic.ops.empty());
    // Positions count from middle C and steps from the bottom line of the treble staff, E4, which
    // is position 2. Even steps lie on lines and odd ones in spaces, which decides the bitmap that
    // restores the cell.
    const int step = lastPosition - 2;
    const CellRect cell = NoteCell(step);
    const std::string erase = std::string("copy ") + std::to_string(step % 2 ? bmp::kSpaceLines : bmp::kLineCell) +
                              " " + std::to_string(cell.x1) + "," + std::to_string(cell.y1) + "-" +
                              std::to_string(cell.x2) + "," + std::to_string(cell.y2);
    // Steps 0 to 8 cover the five lines and four spaces of the staff. A note outside them involves
    // leger lines and is erased differently, so the single expected copy holds just inside this
    // range.
    if (step >= 0 && step <= 8) {
        EXPECT_EQ(rig.surface.pic.ops.front(), erase);
    }
}

TEST(DrillRun, TimeBoxCountsWholeSecondsFromStart) {
    Rig rig;
    // This start value is 512 ms before the 32-bit counter wraps. The first 500 ms stay below the
    // wrap and the next 500 cross it, so the box reaches 0:01 only if elapsed time is an unsigned
    // difference of ticks.
    rig.time.setTick(0xFFFFFE00u);  // the tick count wraps during the run
    rig.engine->start(1);
    EXPECT_EQ(rig.box(kTimeBox), "0:00");
    rig.time.advance(500);
    EXPECT_EQ(rig.box(kTimeBox), "0:00");
    rig.time.advance(500);
    EXPECT_EQ(rig.box(kTimeBox), "0:01");
    rig.time.advance(74000);
    // 500 + 500 + 74000 ms make 75 seconds, shown as 1:15. Part seconds are dropped, which is why
    // the box still read 0:00 after the first 500 ms.
    EXPECT_EQ(rig.box(kTimeBox), "1:15");
    EXPECT_EQ(rig.engine->shared().elapsedSeconds, 75);
}

TEST(DrillRun, TimeLimitEndsTheRunWithNothingRecorded) {
    Rig rig([](Settings& s) {
        s.SetTimeLimit = 1;
        s.DrillTime = "0:10";
        s.TestMode = 1;
        s.PlaySounds = 1;
        s.ShowTimeBar = 1;
    });
    rig.engine->start(2);
    rig.answerRight();
    // Clearing the log after the answer leaves just the sounds of the time-out, so the whole log
    // can be compared below.
    rig.soundLog.log.clear();
    rig.time.advance(9500);
    EXPECT_TRUE(rig.prompts.results.empty());
    // 9500 + 500 ms reach the limit of 10 seconds. The run then ends like a stop, with counters
    // cleared, no fanfare and no record although test mode is on.
    rig.time.advance(500);
    ASSERT_EQ(rig.prompts.results.size(), 1u);
    EXPECT_EQ(rig.prompts.results[0].message, "YOUR TIME IS UP");
    EXPECT_EQ(rig.prompts.results[0].second, "Better luck next time!");
    EXPECT_TRUE(rig.recorder.calls.empty());
    EXPECT_TRUE(rig.soundLog.only("fanfare").empty());
    EXPECT_EQ(rig.engine->correct(), 0);
    EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    EXPECT_FALSE(rig.time.running(kElapsedTimer));
    // Silence, close the pitch file for the message, then open it again.
    EXPECT_EQ(rig.soundLog.log,
              (Strings{"midi b0 7b 00", "midi c0 00 00", "wave stop", "wave close", "wave open PIANO.WAV"}));
    // The bar measured against the limit and ended full.
    ASSERT_GE(rig.surface.bars.size(), 2u);
    // The search runs backwards past entries flagged as clearing the bar, so it finds the last bar
    // that was drawn with a value.
    const auto lastDrawn =
        *std::find_if(rig.surface.bars.rbegin(), rig.surface.bars.rend(), [](const auto& b) { return !b.clear; });
    EXPECT_EQ(lastDrawn.total, 10);
    EXPECT_EQ(lastDrawn.value, 10);
}

TEST(DrillRun, AZeroOrNegativeTimeLimitEndsAtTheFirstTick) {
    // Neither limit leaves time for an answer, yet the run still starts and ends at the 500 ms
    // tick. The time bar is switched on as well, since a total of zero or less is the hard case
    // for anything scaled to the limit.
    for (const char* limit : {"0:00", "-1:00"}) {
        Rig rig([&](Settings& s) {
            s.SetTimeLimit = 1;
            s.ShowTimeBar = 1;
            s.DrillTime = limit;
        });
        rig.engine->start(1);
        rig.time.advance(500);
        ASSERT_EQ(rig.prompts.results.size(), 1u) << limit;
        EXPECT_EQ(rig.prompts.results[0].message, "YOUR TIME IS UP");
        EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    }
}

TEST(DrillRun, TestModeHandsAFinishedRunOver) {
    Rig rig([](Settings& s) {
        s.TestMode = 1;
        s.DrillItems = "10";
    });
    EXPECT_TRUE(rig.surface.testMode);
    rig.engine->start(4);
    // 12300 ms are recorded as 12, because elapsed time is handed over in whole seconds.
    rig.time.advance(12300);
    for (int i = 0; i < 10; ++i) rig.answerRight();
    ASSERT_EQ(rig.recorder.calls.size(), 1u);
    EXPECT_EQ(rig.recorder.calls[0].kind, DrillKind::TrebleClef);
    EXPECT_EQ(rig.recorder.calls[0].correct, 10);
    EXPECT_EQ(rig.recorder.calls[0].elapsed, 12);

    rig.engine->start(5);
    rig.answerRight();
    // A run that is stopped after an answer leaves the recorder at one call. Test mode records
    // completed runs, not abandoned ones.
    rig.engine->stop();
    EXPECT_EQ(rig.recorder.calls.size(), 1u);
}

TEST(DrillRun, UnusableDrillLengthRefusesToStart) {
    // The refusal has to come before anything is switched over: one message is shown, the state
    // stays idle, the start button stays enabled and the timer is not started. The upper bound
    // matters too, since 1000 is refused while another test runs 300 items.
    for (const char* items : {"0", "-5", "abc", "", "1000"}) {
        Rig rig([&](Settings& s) { s.DrillItems = items; });
        rig.engine->start(1);
        EXPECT_EQ(rig.prompts.messages.size(), 1u) << items;
        EXPECT_EQ(rig.engine->state(), DrillState::Idle);
        EXPECT_TRUE(rig.surface.isEnabled(kStartButton));
        EXPECT_FALSE(rig.time.running(kElapsedTimer));
    }
    // One item is the shortest run. Its only item is on display at once, so remaining starts at 0
    // and the first answer brings the result.
    Rig one([](Settings& s) { s.DrillItems = "1"; });
    one.engine->start(1);
    EXPECT_EQ(one.box(kRemainingBox), "0");
    one.answerRight();
    EXPECT_EQ(one.prompts.results.at(0).second, "Percent Correct: 100%");
}

// The Note box colours an error pause of N seconds shows after the verdict.
TEST(ErrorPause, FlashesTwoNMinusOneTimesThenMovesOn) {
    for (int n : {1, 2, 3}) {
        Rig rig([&](Settings& s) {
            s.ErrorPause = "0:0" + std::to_string(n);
            s.PlaySounds = 1;
            s.SoundType = 1;
        });
        // Setting an error pause has to leave drill timing off once the startup rules have run.
        // With timing on, a wrong answer starts no pause and the rest of this test would fail.
        ASSERT_EQ(rig.s.TimeDrills, 0);
        rig.engine->start(9);
        const auto before = rig.engine->remaining();
        rig.soundLog.log.clear();
        rig.surface.noteHistory.clear();
        rig.answerWrong();
        EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
        EXPECT_FALSE(rig.surface.isEnabled(kStopButton));
        EXPECT_FALSE(rig.surface.isEnabled(kFirstAnswerButton));
        EXPECT_EQ(rig.engine->remaining(), before);
        // The box is brought up to date when the pause ends, together with the remaining count, so
        // during the pause it still shows the figure from before the answer.
        EXPECT_EQ(rig.box(kIncorrectBox), "0");

        rig.engine->submit(Answer::Slot(0));  // buttons are off: ignored
        // A pause of n seconds lasts 2n ticks of 490 ms: 980 ms for n = 1 and 2940 ms for n = 3.
        // Stopping 1 ms short and then adding it shows that the last tick, and no earlier one,
        // moves the drill on.
        rig.time.advance(490u * (2u * n) - 1u);
        EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
        rig.time.advance(1);
        EXPECT_EQ(rig.engine->state(), DrillState::Running);
        EXPECT_EQ(rig.engine->remaining(), before - 1);
        EXPECT_EQ(rig.box(kIncorrectBox), "1");
        EXPECT_TRUE(rig.surface.isEnabled(kStopButton));

        std::vector<Rgb> colours;
        for (const auto& note : rig.surface.noteHistory) colours.push_back(note.back);
        std::vector<Rgb> expected{kRed};
        // The verdict paints red and the flashes alternate from green, so n = 2 gives red, green,
        // red, green. The last tick of the pause moves on without a flash, which is why there are
        // 2n - 1 of them.
        for (int i = 0; i < 2 * n - 1; ++i) expected.push_back(i % 2 ? kRed : kGreen);
        EXPECT_EQ(colours, expected) << n;

        Strings bonks = rig.soundLog.only("midi 99");
        // Status 99 is a note-on on channel 10, the percussion channel of General MIDI, where keys
        // 4c and 4d are the high and low wood block. The high one goes with red and the low one
        // with green.
        Strings expectedBonks{"midi 99 4c 55"};  // high bonk with the verdict
        for (int i = 0; i < 2 * n - 1; ++i) expectedBonks.push_back(i % 2 ? "midi 99 4c 55" : "midi 99 4d 55");
        EXPECT_EQ(bonks, expectedBonks) << n;
        // b9 7b is all notes off for the percussion channel. It has to be sent once per pause,
        // however many bonks were played.
        EXPECT_EQ(rig.soundLog.only("midi b9"), Strings{"midi b9 7b 00"});
    }
}

TEST(ErrorPause, AStopInsideThePauseEndsItAndTheNextRunStartsClean) {
    Rig rig([](Settings& s) { s.ErrorPause = "0:02"; });
    rig.engine->start(9);
    rig.answerWrong();
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    // The stop button is disabled during a pause, but stop() itself still works and has to cancel
    // the pending ticks.
    rig.engine->stop();
    rig.surface.noteHistory.clear();
    // The pause's ticks would have presented an item of the cleared list.
    rig.time.advance(5000);
    EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    EXPECT_TRUE(rig.surface.noteHistory.empty());
    EXPECT_FALSE(rig.surface.isEnabled(kFirstAnswerButton));

    rig.engine->start(10);
    const auto before = rig.engine->remaining();
    rig.answerWrong();
    EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
    // The new pause gets its full four ticks, 1960 ms for two seconds, so no flash count is
    // carried over from the interrupted one.
    rig.time.advance(490u * 4u);
    EXPECT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_EQ(rig.engine->remaining(), before - 1);
}

TEST(ErrorPause, NeverWithTimingOnOrWithoutTheNoteName) {
    Rig timed;
    timed.s.ErrorPauseSeconds = 2;  // as if set behind the rules' back
    timed.engine->start(1);
    timed.answerWrong();
    EXPECT_EQ(timed.engine->state(), DrillState::Running);

    Rig hidden([](Settings& s) { s.ErrorPause = "0:02"; });
    // The engine reads this setting while it runs, so a change after startup takes effect. Without
    // the note name there is nothing to show during a pause, so the drill goes straight on, with
    // an empty code on a red background.
    hidden.s.ShowNoteName = 0;
    hidden.engine->start(1);
    hidden.answerWrong();
    EXPECT_EQ(hidden.engine->state(), DrillState::Running);
    EXPECT_EQ(hidden.surface.noteCode, kNoAnswer);
    EXPECT_EQ(hidden.surface.noteBack, kRed);
}

TEST(FlashCards, ATimeOutCountsWrongAndMovesOn) {
    Rig rig([](Settings& s) { s.FlashPause = "0:02"; });
    rig.engine->start(3);
    rig.time.advance(1500);
    EXPECT_EQ(rig.engine->remaining(), 19);
    rig.time.advance(500);
    EXPECT_EQ(rig.engine->remaining(), 18);
    EXPECT_EQ(rig.box(kIncorrectBox), "1");
    EXPECT_EQ(rig.surface.noteBack, kRed);
    // An answer restarts the item's clock.
    rig.time.advance(1500);
    rig.answerRight();
    // 3000 ms have passed since the time-out but only 1500 since the answer. Had the answer not
    // restarted the two-second clock, this item would have timed out and remaining would be 16.
    rig.time.advance(1500);
    EXPECT_EQ(rig.engine->remaining(), 17);
}

TEST(FlashCards, ATimeOutStartsTheErrorPauseWithTheHighBonk) {
    Rig rig([](Settings& s) {
        s.FlashPause = "0:01";
        s.ErrorPause = "0:01";
        s.PlaySounds = 1;
    });
    rig.engine->start(3);
    rig.soundLog.log.clear();
    rig.time.advance(1000);
    EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_EQ(rig.soundLog.only("bonk"), Strings{"bonk high"});
    // Two ticks of 490 ms end the one-second pause. The first one flashes green with the low bonk,
    // the second one presents the next item.
    rig.time.advance(980);
    EXPECT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_EQ(rig.soundLog.only("bonk"), (Strings{"bonk high", "bonk low"}));
}

TEST(DrillRun, DisableStopKeepsTheFocusOnTheAnswerButtons) {
    Rig rig([](Settings& s) { s.DisableStop = 1; });
    rig.engine->start(1);
    EXPECT_FALSE(rig.surface.isEnabled(kStopButton));
    EXPECT_EQ(rig.surface.focus, kFirstAnswerButton);
    // With Stop disabled the focus follows the answers, so slot 4 puts it on the fifth button
    // instead of back on the stop button.
    rig.engine->submit(Answer::Slot(4));
    EXPECT_EQ(rig.surface.focus, kFirstAnswerButton + 4);
    EXPECT_FALSE(rig.surface.isEnabled(kStopButton));
}

TEST(DrillRun, SoundOfAMidiRunInOrder) {
    Rig rig([](Settings& s) {
        s.PlaySounds = 1;
        s.SoundType = 1;
        s.DrillItems = "2";
    });
    rig.engine->start(1);  // items 17 then 19 (presented from the back)
    rig.answerRight();
    rig.answerWrong();
    rig.engine->done();
    // NoteNumber of index 17 (F4) is 65, of 19 (A4) 69; velocity 85 = 0x55.
    EXPECT_EQ(rig.soundLog.log, (Strings{
                                    "midi 90 41 55", "midi b0 7b 00", "midi c0 00 00",  // the answer
                                    "midi b0 7b 00", "midi c0 00 00",                   // judging it
                                    "midi 90 45 55", "midi b0 7b 00", "midi c0 00 00", "midi b0 7b 00", "midi c0 00 00",
                                    "midi b0 7b 00", "midi c0 00 00",              // end of run
                                    "fanfare ", "midi b0 7b 00", "midi c0 00 00",  // Done
                                }));
    EXPECT_TRUE(rig.surface.ended);
}

TEST(DrillRun, WaveRunPlaysTheItemsSlot) {
    Rig rig([](Settings& s) {
        s.PlaySounds = 1;
        s.DrillItems = "2";
    });
    EXPECT_EQ(rig.soundLog.log, Strings{"wave open PIANO.WAV"});
    rig.engine->start(1);
    // The item is heard as soon as it is presented, before any answer. The run opens with index
    // 17, the last of the generated list, and 6800 is 17 * 400.
    EXPECT_EQ(rig.soundLog.only("wave play"), Strings{"wave play 6800 7175"});
}

TEST(DrillRun, OptionsBetweenRunsReinitialisesTheDialog) {
    Rig rig([](Settings& s) { s.PlaySounds = 1; });
    rig.engine->start(1);
    rig.engine->openOptions();  // disabled while running
    EXPECT_EQ(rig.options.runs, 0);
    rig.engine->stop();
    rig.options.change = [&] { rig.s.KeyboardAccelerator = 0; };
    rig.soundLog.log.clear();
    rig.engine->openOptions();
    EXPECT_EQ(rig.options.runs, 1);
    EXPECT_EQ(rig.surface.pictureRestores, 1);
    EXPECT_FALSE(rig.surface.accessKeys);
    // The picture has been restored, so the old note is gone from it. The position must be
    // forgotten as well, or the next run would erase a note that is not there.
    EXPECT_EQ(rig.engine->currentPosition(), kNoItem);
    EXPECT_EQ(rig.soundLog.log, (Strings{"wave close", "wave open PIANO.WAV"}));
    EXPECT_EQ(rig.surface.focus, kStartButton);
}

TEST(DrillRun, SolfegeButtonDoAnswersEveryC) {
    Rig rig([](Settings& s) { s.NoteNameStyle = 1; });
    rig.engine->start(1);
    for (int i = 0; i < 20; ++i) {
        const char letter = NoteLetter(rig.engine->currentPosition());
        // The seven letters are rotated so that C comes first: C is 2, and (2 + 5) mod 7 is 0, the
        // first button. A becomes 5, the button for la.
        EXPECT_EQ(rig.engine->expectedAnswer(), 'A' + (letter - 'A' + 5) % 7);
        if (letter == 'C') {
            EXPECT_EQ(rig.engine->expectedAnswer(), 'A');
        }
        rig.answerRight();
    }
    EXPECT_EQ(rig.prompts.results.at(0).second, "Percent Correct: 100%");
}

TEST(DrillRun, ShowNoteOffLeavesTheStaffEmpty) {
    Rig rig([](Settings& s) { s.ShowNote = 0; });
    rig.engine->start(1);
    rig.answerRight();
    EXPECT_TRUE(rig.surface.pic.ops.empty());
}

TEST(ClefDrill, RangesPerClefAndRangeSetting) {
    struct Case {
        const ClefTraits& traits;
        int range;
        int lowest, highest;
    } cases[] = {
        {TrebleClefTraits(), 0, 12, 28}, {TrebleClefTraits(), 1, 16, 24}, {TrebleClefTraits(), 7, 16, 24},
        {BassClefTraits(), 0, 0, 16},    {AltoClefTraits(), 0, 6, 22},    {TenorClefTraits(), 1, 8, 16},
    };
    for (const auto& c : cases) {
        Rig rig(
            [&](Settings& s) {
                s.Range = c.range;
                // A run this long lets both ends of the range turn up, and the fixed seed keeps
                // the outcome the same from run to run.
                s.DrillItems = "300";
            },
            c.traits);
        rig.engine->start(11);
        const auto& items = rig.engine->items();
        EXPECT_EQ(*std::min_element(items.begin(), items.end()), c.lowest) << c.traits.caption;
        EXPECT_EQ(*std::max_element(items.begin(), items.end()), c.highest) << c.traits.caption;
    }
}

TEST(ClefDrill, LegerLinesAreDrawnAndErased) {
    const ClefDrill treble(TrebleClefTraits());
    testing::RecordingPicture pic;
    // C6 is step 12 on the treble staff: head on the second leger line, then the first.
    treble.drawItem(pic, 28 - 14, kNoItem, true);
    EXPECT_EQ(pic.ops, (Strings{"copy 135 160,30-224,60", "copy 141 160,60-224,90"}));
    pic.ops.clear();
    // E4 on the bottom line erases both leger lines first.
    treble.drawItem(pic, 16 - 14, 28 - 14, true);
    EXPECT_EQ(pic.ops, (Strings{"copy 142 160,30-224,60", "copy 142 160,60-224,90", "and 134 160,210-224,240"}));

    const ClefDrill bass(BassClefTraits());
    pic.ops.clear();
    bass.drawItem(pic, 2 - 14, kNoItem, true);  // E2, one leger line below
    EXPECT_EQ(pic.ops, Strings{"and 135 160,240-224,270"});
    pic.ops.clear();
    // The old note has to be erased before the new one is drawn. Both use the cell from 240 to
    // 270, where E2 had its head and C2 needs its first leger line, so erasing last would wipe
    // that line out again.
    bass.drawItem(pic, 0 - 14, 2 - 14, true);  // C2, two below
    EXPECT_EQ(pic.ops, (Strings{"copy 142 160,240-224,270", "copy 135 160,270-224,300", "copy 141 160,240-224,270"}));
}

}  // namespace
}  // namespace tonalis
