#include "history/PracticeDays.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <set>

namespace tonalis {

namespace {
constexpr std::int64_t kDayS = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int SystemUtcOffset(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

std::int64_t LocalDay(std::int64_t utcSeconds, const UtcOffset& offset) {
    return FloorDiv(utcSeconds + offset(utcSeconds), kDayS);
}

std::int64_t NextLocalMidnight(std::int64_t utcSeconds, const UtcOffset& offset) {
    const std::int64_t midnightLocal = (LocalDay(utcSeconds, offset) + 1) * kDayS;
    // Guess with the offset of now, then correct by the offset in force at
    // the guess: a change of offset on the way moves midnight with it.
    std::int64_t at = midnightLocal - offset(utcSeconds);
    at = midnightLocal - offset(at);
    return std::max(at, utcSeconds + 1);
}

PracticeSummary SummarisePractice(std::span<const PracticeSpan> runs, std::int64_t now, const UtcOffset& offset) {
    PracticeSummary out;
    const std::int64_t today = LocalDay(now, offset);
    std::set<std::int64_t> days;
    double todaySeconds = 0;
    for (const PracticeSpan& run : runs) {
        // A length of no number (a hand-edited history) counts for nothing.
        if (run.start > now || !(run.seconds >= 0)) continue;
        // The part already played, for a run that is still going; bounded
        // before it is made a whole number, however long the stored run.
        const double played = std::min(run.seconds, static_cast<double>(now - run.start));
        const std::int64_t end = run.start + static_cast<std::int64_t>(played);
        std::int64_t from = run.start;
        do {
            const std::int64_t day = LocalDay(from, offset);
            const std::int64_t to = std::min(end, NextLocalMidnight(from, offset));
            days.insert(day);
            if (day == today) todaySeconds += static_cast<double>(to - from);
            from = to;
        } while (from < end);
    }
    out.todaySeconds = static_cast<int>(std::min(todaySeconds, static_cast<double>(std::numeric_limits<int>::max())));
    std::int64_t day = days.count(today) ? today : today - 1;
    while (days.count(day)) {
        ++out.streakDays;
        --day;
    }
    return out;
}

std::string PracticeStatusText(const PracticeSummary& summary) {
    std::string text = "Today: " + std::to_string(summary.todaySeconds / 60) + " min";
    if (summary.streakDays > 0)
        text += ", " + std::to_string(summary.streakDays) + (summary.streakDays == 1 ? " day" : " days") + " in a row";
    return text;
}

bool DailyGoal::reachedNow(int todaySeconds, std::int64_t day) {
    if (minutes_ <= 0 || toldOn_ == day || todaySeconds < minutes_ * 60) return false;
    toldOn_ = day;
    return true;
}

}  // namespace tonalis
