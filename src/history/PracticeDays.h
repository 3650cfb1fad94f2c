#pragma once

// Today's practice time and the days in a row with practice, from the runs'
// start times and lengths. Days are the student's calendar days: a run is
// placed by the offset from UTC in force at its moments, so a day of 23 or
// 25 hours, a move to another zone or a run across midnight each fall on the
// right dates.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "settings/Translate.h"

namespace tonalis {

// The offset from UTC, in seconds east, of the local time at a moment
// (seconds since 1970).
using UtcOffset = std::function<int(std::int64_t)>;
// The system's time zone.
int SystemUtcOffset(std::int64_t utcSeconds);

struct PracticeSpan {
    std::int64_t start = 0;  // seconds since 1970
    double seconds = 0;
};

// The local day number of a moment: days since 1970-01-01 in local time.
std::int64_t LocalDay(std::int64_t utcSeconds, const UtcOffset& offset);
// The moment the local day after `utcSeconds`'s begins.
std::int64_t NextLocalMidnight(std::int64_t utcSeconds, const UtcOffset& offset);

struct PracticeSummary {
    int todaySeconds = 0;
    // Days in a row with practice, ending today, or yesterday while today
    // has none yet; 0 when neither has.
    int streakDays = 0;
};

// A run across midnight counts its minutes on either side to their own
// days; a run still to come (a clock set back) counts for nothing.
PracticeSummary SummarisePractice(std::span<const PracticeSpan> runs, std::int64_t now, const UtcOffset& offset);

// "Today: 12 min, 5 days in a row" for the status bar.
std::string PracticeStatusText(const PracticeSummary& summary);
inline constexpr const char* kDailyGoalReached = TONALIS_TEXT("Messages", "Today's goal of %1 minutes is reached.");

// Says once a day that the day's goal has been reached.
class DailyGoal {
public:
    // Minutes; 0: no goal.
    void setMinutes(int minutes) { minutes_ = minutes; }
    int minutes() const { return minutes_; }
    // True the first time today's seconds reach the goal on `day` (a local
    // day number).
    bool reachedNow(int todaySeconds, std::int64_t day);

private:
    int minutes_ = 0;
    std::int64_t toldOn_ = -1;
};

}  // namespace tonalis
