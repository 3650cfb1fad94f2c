#pragma once

// How well a student knows each item of a drill, and when to show it again.
// The memory model is FSRS-6 with its published default weights: an item
// has a stability (the days until the chance of recalling it falls to 90%)
// and a difficulty (1 to 10); the chance of recall falls along a power curve
// of the days since the last review. Answers on the same day move the
// stability by the model's short-term rule; a note just missed comes back
// within minutes, in a few learning steps, before it is scheduled in days.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tonalis {

// The four grades of the model, in its numbering.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The student's fluent time for a drill against one answer: a wrong answer
// or a time-out is Again; a right one slower than kSlowFactor times the
// fluent time is Hard, one faster than kFastFactor times it Easy, else Good.
// Without a fluent time (nothing answered right yet) a right answer is Good.
inline constexpr double kSlowFactor = 1.5;
inline constexpr double kFastFactor = 0.75;
Grade GradeAnswer(bool correct, bool timedOut, int responseMs, std::optional<int> fluentMs);
// The fluent time: the median of the student's recent right answers' times
// in the drill (a few slips either way move it little); nothing without any.
std::optional<int> FluentTime(std::vector<int> rightResponseMs);

struct MemoryState {
    double stability = 0;   // days
    double difficulty = 0;  // 1 .. 10
};

class MemoryModel {
public:
    static constexpr std::array<double, 21> kDefaultWeights = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                                               0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                                               1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double kRetention = 0.9;

    MemoryModel() = default;
    explicit MemoryModel(const std::array<double, 21>& w) : w_(w) {}

    // The chance of recall after `days` at this stability.
    double retrievability(double days, double stability) const;
    // The days until the chance of recall falls to `retention`.
    double intervalDays(double stability, double retention = kRetention) const;
    // The state after the first answer to an item.
    MemoryState first(Grade g) const;
    // The state after an answer `elapsedDays` whole days after the last one;
    // 0: the same day.
    MemoryState next(MemoryState s, int elapsedDays, Grade g) const;

private:
    double initialDifficulty(Grade g) const;
    std::array<double, 21> w_ = kDefaultWeights;
};

// An item's memory as the history keeps it. Times in seconds since 1970.
struct ItemMemory {
    MemoryState state;
    std::int64_t lastReview = 0;
    std::int64_t due = 0;
    // The learning step it is on (0, 1, ...); -1 once it is scheduled in days.
    int step = 0;
    bool learning() const { return step >= 0; }
};

// The waits of the learning steps: a missed note comes back after a minute,
// then after ten, and then by the model in whole days.
inline constexpr std::array<std::int64_t, 2> kLearningStepsS = {60, 600};

// The memory of an item after an answer graded g at `now`; nothing before:
// its first answer.
ItemMemory Review(const std::optional<ItemMemory>& before, Grade g, std::int64_t now, const MemoryModel& model = {});

}  // namespace tonalis
