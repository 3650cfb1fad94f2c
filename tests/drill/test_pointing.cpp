/*
 * Drives a drill engine through a rig with a recorded surface, sound log and hand-moved clock, and
 * checks how answers given by pointing are accepted, judged and shown. A test first sets its
 * Settings through the rig's callback, then starts a run with a fixed seed, submits a click or an
 * outline position, and reads back counters, state, result line and focus. Answers are refused
 * before a run starts, after it stops and during an error pause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "../support/Fakes.h"
#include "StripKind.h"
#include "drill/DrillEngine.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using Strings = std::vector<std::string>;

using Rig = testing::StripRig;

TEST(Pointing, PressesAnswerOnlyInTheBandWhileRunning) {
    Rig rig;
    EXPECT_FALSE(rig.engine->submit(Answer::Click(14, 15))) << "idle";
    EXPECT_EQ(rig.surface.answerSetups, 0) << "no answer buttons to caption";
    rig.engine->start(3);
    const int remaining = rig.engine->remaining();
    rig.soundLog.log.clear();
    // The x is that of the right answer, so these presses can be refused for their y alone; 15 is
    // accepted below with the same x.
    for (int y : {0, 10, 20, 29}) EXPECT_FALSE(rig.engine->submit(Answer::Click(rig.xFor(0), y))) << y;
    EXPECT_TRUE(rig.soundLog.log.empty()) << "an ignored press resets no sound";
    EXPECT_EQ(rig.engine->remaining(), remaining);

    EXPECT_TRUE(rig.engine->submit(Answer::Click(rig.xFor(0), 15)));
    EXPECT_EQ(rig.engine->correct(), 1);
    EXPECT_EQ(rig.line(), LoadString(kIdsCorrect));
    EXPECT_EQ(rig.surface.focus, kStopButton);
    EXPECT_EQ(rig.engine->remaining(), remaining - 1);
}

TEST(Pointing, VerdictsOnTheResultLine) {
    struct Case {
        int offset;  // from the item's position, mirrored when it leaves the keys
        int line;
    } cases[] = {
        {0, kIdsCorrect}, {7, kIdsWrongOctave}, {14, kIdsWrongOctave}, {1, kIdsIncorrect}, {40, kIdsIncorrect}};
    for (const Case& c : cases) {
        for (std::uint32_t seed : {5u, 6u, 7u}) {
            Rig rig([](Settings& s) { s.ErrorPause = "0:00"; });
            rig.engine->start(seed);
            const int p = rig.engine->currentPosition();
            // An offset that would leave -14..14 is turned round: at p = 10 an octave up is 17, so
            // -7 is used and the press lands on 3. 40 stays as it is because it is meant to miss
            // the keys.
            const int offset = c.offset != 40 && std::abs(p + c.offset) > 14 ? -c.offset : c.offset;
            // With p inside -14..14 the mirrored offset fits, so this skips a seed only when the
            // item itself lies outside that range.
            if (std::abs(p + offset) > 14 && c.offset != 40) continue;
            rig.engine->submit(Answer::Click(rig.xFor(offset), 15));
            EXPECT_EQ(rig.line(), LoadString(c.line)) << c.offset << " at " << p;
            EXPECT_EQ(rig.engine->correct(), c.offset == 0 ? 1 : 0) << c.offset;
            EXPECT_EQ(rig.engine->incorrect(), c.offset == 0 ? 0 : 1) << c.offset;
        }
    }
}

TEST(Pointing, ErrorPauseMarksTheRightAnswerUntilItEnds) {
    Rig rig([](Settings& s) { s.ErrorPause = "0:01"; });
    rig.engine->start(11);
    // Kept before the answer, because the engine has moved to another item by the time the unmark
    // is checked.
    const ItemCode item = rig.engine->currentItem();
    rig.engine->submit(Answer::Click(rig.xFor(1), 15));
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_EQ(rig.kind.marks, Strings{"mark " + std::to_string(item)});
    EXPECT_FALSE(rig.surface.isEnabled(kStopButton));
    EXPECT_FALSE(rig.engine->submit(Answer::Click(rig.xFor(0), 15))) << "presses wait for the pause";

    // 980 ms is enough to end a pause set as one second, so the test does not wait for a full
    // 1000.
    rig.time.advance(2 * 490);
    EXPECT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_EQ(rig.kind.marks, (Strings{"mark " + std::to_string(item), "unmark " + std::to_string(item)}));
    EXPECT_NE(rig.engine->currentItem(), item);
}

TEST(Pointing, FlashCardTimeOutJudgesNoKeyAndTheNextItemOpens) {
    Rig rig([](Settings& s) {
        s.FlashPause = "0:01";
        // Without an error pause the next item is ready at once, so clickOpen can be tried right
        // after the time-out.
        s.ErrorPause = "0:00";
    });
    rig.engine->start(2);
    EXPECT_TRUE(rig.engine->clickOpen());
    rig.time.advance(1000);
    EXPECT_EQ(rig.engine->incorrect(), 1);
    EXPECT_EQ(rig.line(), LoadString(kIdsIncorrect));
    EXPECT_TRUE(rig.engine->clickOpen()) << "the next item opens again";
    EXPECT_TRUE(rig.engine->submit(Answer::Click(rig.xFor(0), 15)));
    EXPECT_TRUE(rig.engine->clickOpen());
}

TEST(Pointing, KeyboardAnswersKeepTheFocus) {
    Rig rig([](Settings& s) { s.DisableStop = 1; });
    rig.engine->start(4);
    EXPECT_EQ(rig.surface.focus, kStatusLine) << "Disable Stop focuses the status line";
    // Focus is set to a value of the test's own, so a move made by the answer would show. A click,
    // in contrast, leaves the focus on the Stop button.
    rig.surface.focus = 0;
    EXPECT_TRUE(rig.engine->submit(Answer::Outline(rig.engine->currentPosition())));
    EXPECT_EQ(rig.engine->correct(), 1);
    EXPECT_EQ(rig.surface.focus, 0);
    rig.engine->stop();
    EXPECT_FALSE(rig.engine->submit(Answer::Outline(0))) << "idle";
}

TEST(Pointing, ResultLineClearedAtStartAndStopButNotAtTheEnd) {
    Rig rig([](Settings& s) {
        // With one item a single answer, right or wrong, ends the run.
        s.DrillItems = "1";
        s.ErrorPause = "0:00";
    });
    rig.engine->start(1);
    rig.engine->submit(Answer::Click(rig.xFor(0), 15));
    EXPECT_EQ(rig.line(), LoadString(kIdsCorrect)) << "the run's end keeps the verdict";
    EXPECT_FALSE(rig.engine->clickOpen());
    rig.engine->start(1);
    EXPECT_EQ(rig.line(), "");
    rig.engine->submit(Answer::Click(rig.xFor(1), 15));
    rig.engine->start(2);
    // The start just above has already emptied the line, so a text is planted to prove that stop
    // clears it too.
    rig.surface.text[kResultLine] = "x";
    rig.engine->stop();
    EXPECT_EQ(rig.line(), "");
    EXPECT_FALSE(rig.engine->clickOpen());
}

}  // namespace
}  // namespace tonalis
