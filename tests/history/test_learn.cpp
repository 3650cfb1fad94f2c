#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "history/LearnChoice.h"
#include "history/MemoryModel.h"
#include "history/PracticeDays.h"

namespace tonalis {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kStart = 1'780'000'000;  // a Sunday in May 2026, 20:26 UTC

TEST(MemoryModel, FollowsTheModelThroughStepsLapsesAndReviews) {
    // Worked out by hand from the model's formulas and default weights:
    // the same-day rule for the first four answers, then the recall and
    // lapse rules with the chance of recall after the whole days between.
    struct Step {
        std::int64_t at;
        Grade grade;
        double stability, difficulty;
        int step;
        std::int64_t wait;
    };
    const std::vector<Step> steps = {
        {0, Grade::Good, 2.3065, 2.118104, 1, 600},
        {30, Grade::Again, 0.775084, 7.394503, 0, 60},
        {630, Grade::Good, 0.828165, 7.382337, 1, 600},
        {1230, Grade::Good, 0.881032, 7.370183, -1, kDay},  // rounds to no day: one at least
        {1230 + 3 * kDay, Grade::Good, 4.595973, 7.358041, -1, 5 * kDay},
        {1230 + 13 * kDay, Grade::Hard, 11.559135, 8.231373, -1, 12 * kDay},
        {1230 + 33 * kDay, Grade::Again, 1.556059, 9.403893, 0, 60},
        {1230 + 35 * kDay, Grade::Easy, 4.326962, 9.189930, -1, 4 * kDay},
    };
    std::optional<ItemMemory> m;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        m = Review(m, s.grade, kStart + s.at);
        EXPECT_NEAR(m->state.stability, s.stability, 1e-5);
        EXPECT_NEAR(m->state.difficulty, s.difficulty, 1e-5);
        EXPECT_EQ(m->step, s.step);
        EXPECT_EQ(m->lastReview, kStart + s.at);
        EXPECT_EQ(m->due, kStart + s.at + s.wait);
    }
}

TEST(MemoryModel, RecallIsNinetyPercentAfterTheStabilityAndAClockSetBackHurtsNothing) {
    const MemoryModel model;
    EXPECT_NEAR(model.retrievability(10, 10), 0.9, 1e-9);
    EXPECT_NEAR(model.intervalDays(7.5), 7.5, 1e-9);
    EXPECT_NEAR(model.retrievability(5, 10), 0.940344, 1e-6);
    EXPECT_DOUBLE_EQ(model.retrievability(0, 10), 1.0);

    const ItemMemory before = Review(std::nullopt, Grade::Easy, kStart);
    const ItemMemory after = Review(before, Grade::Good, kStart - kDay);
    EXPECT_GE(after.state.stability, before.state.stability);  // the same-day rule
    EXPECT_EQ(after.due, kStart - kDay + 8 * kDay);
}

TEST(GradeAnswer, FromVerdictAndTimeAgainstTheFluentTime) {
    struct Case {
        bool correct, timedOut;
        int ms;
        std::optional<int> fluent;
        Grade grade;
    };
    const Case cases[] = {
        {false, false, 400, 1000, Grade::Again}, {false, true, 5000, 1000, Grade::Again},
        {true, false, 1501, 1000, Grade::Hard},  {true, false, 1500, 1000, Grade::Good},
        {true, false, 1000, 1000, Grade::Good},  {true, false, 750, 1000, Grade::Good},
        {true, false, 749, 1000, Grade::Easy},   {true, false, 9000, std::nullopt, Grade::Good},
        {true, false, 100, 0, Grade::Good},      {false, false, 100, std::nullopt, Grade::Again},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeAnswer(c.correct, c.timedOut, c.ms, c.fluent), c.grade)
            << c.correct << c.timedOut << " " << c.ms << " ms";
    EXPECT_EQ(FluentTime({}), std::nullopt);
    EXPECT_EQ(FluentTime({900, 5000, 800, 1000, 20}), 900);
}

ItemMemory Memory(int step, std::int64_t due, double stability = 5, std::int64_t last = kStart - 2 * kDay) {
    ItemMemory m;
    m.state = {stability, 5};
    m.step = step;
    m.due = due;
    m.lastReview = last;
    return m;
}

TEST(LearnChoice, StepsThenDueThenNewThenTheRestUnderTheNoRepeatRules) {
    const std::int64_t now = kStart, end = kStart + 3600;
    const ItemMemory stepDue = Memory(0, now - 10), stepDueLonger = Memory(1, now - 100);
    const ItemMemory stepLater = Memory(0, now + 50), dueFaded = Memory(-1, now - kDay, 1, now - 9 * kDay);
    const ItemMemory dueFresh = Memory(-1, now + 60, 20), known = Memory(-1, now + 9 * kDay, 30);
    const std::vector<LearnCandidate> all = {
        {10, &stepDue},  {12, &stepDueLonger}, {14, &stepLater}, {16, &dueFresh},
        {18, &dueFaded}, {20, nullptr},        {22, &known},     {24, nullptr},
    };
    auto choose = [&](std::vector<LearnCandidate> c, std::vector<int> recent, int random = 0) {
        const LearnContext ctx{now, end, recent, random};
        const auto at = ChooseLearnItem(c, ctx);
        return at ? c[*at].index : -1;
    };
    EXPECT_EQ(choose(all, {}), 12);            // the step waiting longest
    EXPECT_EQ(choose(all, {30, 12, 40}), 10);  // not one of the last three
    EXPECT_EQ(choose(all, {12, 10, 40}), 18);  // due today, the most faded first
    EXPECT_EQ(choose(all, {12, 10, 19}), 16);  // nor a step beside the last
    std::vector<LearnCandidate> noDue = {all[2], all[5], all[6], all[7]};
    EXPECT_EQ(choose(noDue, {}, 0), 20);  // new ones, picked by the random value
    EXPECT_EQ(choose(noDue, {}, 32767), 24);
    EXPECT_EQ(choose({all[2], all[6]}, {}), 14);  // a step early before the known
    EXPECT_EQ(choose({all[6]}, {}), 22);
    EXPECT_EQ(choose({all[6], all[2]}, {14}), 22);
    EXPECT_EQ(choose({all[2]}, {14}), 14);  // no other: the rules give way
    EXPECT_EQ(choose({}, {}), -1);

    // Many being learnt: a learning step comes early before a new note.
    std::vector<ItemMemory> learning(kMaxLearningAtOnce, Memory(0, now + 30));
    std::vector<LearnCandidate> full = {{50, nullptr}};
    for (std::size_t k = 0; k < learning.size(); ++k) full.push_back({60 + 2 * static_cast<int>(k), &learning[k]});
    EXPECT_EQ(choose(full, {}), 60);

    EXPECT_EQ(StatusOf(nullptr, end), ItemStatus::New);
    EXPECT_EQ(StatusOf(&stepLater, end), ItemStatus::Learning);
    EXPECT_EQ(StatusOf(&dueFresh, end), ItemStatus::Due);
    EXPECT_EQ(StatusOf(&known, end), ItemStatus::Known);
    EXPECT_EQ(DueTodayCount(all, end), 5);
}

// A zone one hour east of UTC that moves to two hours east at `change`.
UtcOffset ZoneChangingAt(std::int64_t change) {
    return [change](std::int64_t t) { return t < change ? 3600 : 7200; };
}

TEST(PracticeDays, StreakAndTodayAcrossMidnightAndZoneChanges) {
    // 2026-05-10 00:00 UTC; local midnights are an hour or two earlier.
    const std::int64_t d0 = 1'778'371'200;
    const UtcOffset plusOne = [](std::int64_t) { return 3600; };
    struct Case {
        const char* what;
        std::vector<PracticeSpan> runs;
        std::int64_t now;
        UtcOffset offset;
        int today, streak;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, d0, plusOne, 0, 0},
        {"three days, today included",
         {{d0 - 2 * kDay, 300}, {d0 - kDay, 120}, {d0 + 3600, 200}, {d0 + 7200, 100}},
         d0 + 4 * 3600,
         plusOne,
         300,
         3},
        {"yesterday keeps the streak before today's practice",
         {{d0 - 2 * kDay, 300}, {d0 - kDay, 120}},
         d0 + 3600,
         plusOne,
         0,
         2},
        {"a day missed breaks it", {{d0 - 3 * kDay, 60}, {d0 - kDay, 60}}, d0, plusOne, 0, 1},
        // 22:55 UTC is 23:55 local: five minutes yesterday, ten today.
        {"a run across local midnight", {{d0 - 3900, 900}}, d0, plusOne, 600, 2},
        // 23:30 UTC is 00:30 local of the next day.
        {"late UTC is tomorrow here", {{d0 - 1800, 60}}, d0 - 1000, plusOne, 60, 1},
        // Moved to +2 at 20:00 UTC: local midnight came at 22:00 UTC, so a
        // run at 22:30 UTC is today's and one at 21:30 UTC yesterday's.
        {"a zone change moves midnight",
         {{d0 - 9000, 60}, {d0 - 5400, 120}},
         d0,
         ZoneChangingAt(d0 - 4 * 3600),
         120,
         2},
        {"a run in the future counts for nothing", {{d0 + kDay, 60}}, d0, plusOne, 0, 0},
        // Lengths only a hand-edited history holds: a run counts up to now,
        // one of no length at all counts for nothing, and today is at most
        // what a number of seconds holds.
        {"a run longer than time", {{d0 + 3600, 1e300}}, d0 + 4 * 3600, plusOne, 3 * 3600, 1},
        {"a run without end",
         {{d0 + 3600, std::numeric_limits<double>::infinity()}},
         d0 + 4 * 3600,
         plusOne,
         3 * 3600,
         1},
        {"a run of no number", {{d0 + 3600, std::nan("")}}, d0 + 4 * 3600, plusOne, 0, 0},
        {"more runs today than seconds hold", std::vector<PracticeSpan>(30000, {d0 - 3600, 86400}), d0 + 20 * 3600,
         plusOne, std::numeric_limits<int>::max(), 1},
    };
    for (const Case& c : cases) {
        const PracticeSummary s = SummarisePractice(c.runs, c.now, c.offset);
        EXPECT_EQ(s.todaySeconds, c.today) << c.what;
        EXPECT_EQ(s.streakDays, c.streak) << c.what;
    }
}

TEST(PracticeDays, TheDailyGoalIsToldOnceADay) {
    DailyGoal goal;
    EXPECT_FALSE(goal.reachedNow(100000, 1));  // no goal set
    goal.setMinutes(10);
    EXPECT_FALSE(goal.reachedNow(599, 1));
    EXPECT_TRUE(goal.reachedNow(600, 1));
    EXPECT_FALSE(goal.reachedNow(900, 1));
    EXPECT_TRUE(goal.reachedNow(700, 2));
}

}  // namespace
}  // namespace tonalis
