/*
 * Grades answers and works out from each grade how well an item is remembered and when it is due.
 * GradeAnswer judges a response against the time from FluentTime; Review then asks MemoryModel for
 * the new state, moves the learning step and sets the due time. The model holds only its weights,
 * so the memory passed in and handed back carries everything from one answer to the next.
 */
#include "history/MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace tonalis {

namespace {
// Stability is a divisor and the base of negative powers, so it must never reach zero.
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500;
constexpr std::int64_t kDayS = 86400;

double ClampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }
double ClampStability(double s) { return std::clamp(s, kMinStability, kMaxStability); }
int Number(Grade g) { return static_cast<int>(g); }
}  // namespace

Grade GradeAnswer(bool correct, bool timedOut, int responseMs, std::optional<int> fluentMs) {
    if (!correct || timedOut) return Grade::Again;
    if (!fluentMs || *fluentMs <= 0) return Grade::Good;
    // With a fluent time of 1000 ms, 1501 is Hard, 749 is Easy, and exactly 1500 or 750 is Good.
    if (responseMs > kSlowFactor * *fluentMs) return Grade::Hard;
    if (responseMs < kFastFactor * *fluentMs) return Grade::Easy;
    return Grade::Good;
}

// Takes its own copy because nth_element reorders it. An even count gives the upper middle: 400,
// 600, 800 and 1000 give 800.
std::optional<int> FluentTime(std::vector<int> ms) {
    if (ms.empty()) return std::nullopt;
    const auto middle = ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2);
    std::nth_element(ms.begin(), middle, ms.end());
    return *middle;
}

double MemoryModel::retrievability(double days, double stability) const {
    const double decay = -w_[20];
    // Chosen so that the chance is exactly 0.9 when the days equal the stability.
    const double factor = std::pow(0.9, 1 / decay) - 1;
    return std::pow(1 + factor * std::max(0.0, days) / ClampStability(stability), decay);
}

// The inverse of retrievability: at a retention of 0.9 the result is the stability itself.
double MemoryModel::intervalDays(double stability, double retention) const {
    const double decay = -w_[20];
    const double factor = std::pow(0.9, 1 / decay) - 1;
    return ClampStability(stability) / factor * (std::pow(retention, 1 / decay) - 1);
}

// Not clamped here: first clamps it, while next uses the raw value, which for Easy is below 1 with
// the default weights.
double MemoryModel::initialDifficulty(Grade g) const { return w_[4] - std::exp(w_[5] * (Number(g) - 1)) + 1; }

MemoryState MemoryModel::first(Grade g) const {
    return {ClampStability(w_[Number(g) - 1]), ClampDifficulty(initialDifficulty(g))};
}

MemoryState MemoryModel::next(MemoryState s, int elapsedDays, Grade g) const {
    const int n = Number(g);
    const double S = ClampStability(s.stability);
    const double D = ClampDifficulty(s.difficulty);

    // Difficulty: moved by the grade, less the nearer it is to 10, then
    // drawn a little towards the difficulty of a first Easy.
    const double moved = D - w_[6] * (n - 3) * (10 - D) / 9;
    const double difficulty = ClampDifficulty(w_[7] * initialDifficulty(Grade::Easy) + (1 - w_[7]) * moved);

    double stability = 0;
    if (elapsedDays <= 0) {
        double growth = std::exp(w_[17] * (n - 3 + w_[18])) * std::pow(S, -w_[19]);
        // A Good or Easy on the same day never lowers the stability.
        if (n >= 3) growth = std::max(growth, 1.0);
        stability = S * growth;
    } else {
        const double R = retrievability(elapsedDays, S);
        if (g == Grade::Again) {
            const double lapse =
                w_[11] * std::pow(D, -w_[12]) * (std::pow(S + 1, w_[13]) - 1) * std::exp(w_[14] * (1 - R));
            // The cap makes a miss cost something even where the lapse formula gives more than S;
            // with the default weights at most about 95% of S is left.
            stability = std::min(lapse, S / std::exp(w_[17] * w_[18]));
        } else {
            const double hard = g == Grade::Hard ? w_[15] : 1;
            const double easy = g == Grade::Easy ? w_[16] : 1;
            // The growth is zero at R = 1 and rises as R falls, so a right answer after a long
            // wait adds more.
            stability = S * (1 + std::exp(w_[8]) * (11 - D) * std::pow(S, -w_[9]) * (std::exp(w_[10] * (1 - R)) - 1) *
                                     hard * easy);
        }
    }
    return {ClampStability(stability), difficulty};
}

ItemMemory Review(const std::optional<ItemMemory>& before, Grade g, std::int64_t now, const MemoryModel& model) {
    ItemMemory m;
    if (before) {
        // A clock set back gives no negative interval.
        const std::int64_t elapsedS = std::max<std::int64_t>(0, now - before->lastReview);
        // Whole spans of 24 hours, not calendar days: 23 hours give 0 and so the same-day rule.
        m.state = model.next(before->state, static_cast<int>(elapsedS / kDayS), g);
        m.step = before->step;
    } else {
        // The step starts at 0, so a first Good moves to step 1, due in 600 seconds, and a second
        // Good leaves the steps.
        m.state = model.first(g);
    }
    m.lastReview = now;

    const int lastStep = static_cast<int>(kLearningStepsS.size()) - 1;
    // Sends an item already scheduled in days back to the first step too.
    if (g == Grade::Again) {
        m.step = 0;
    } else if (m.learning()) {
        // Hard repeats the step; Good takes the next one or leaves the
        // steps; Easy leaves them at once.
        if (g == Grade::Good) m.step = m.step >= lastStep ? -1 : m.step + 1;
        if (g == Grade::Easy) m.step = -1;
    }
    if (m.learning()) {
        m.due = now + kLearningStepsS[static_cast<std::size_t>(m.step)];
    } else {
        // At least one day: 0.4 would round to 0. A first Easy, with stability 8.2956 by default,
        // is due in 8 days.
        const double days = std::max(1.0, std::round(model.intervalDays(m.state.stability)));
        m.due = now + static_cast<std::int64_t>(days) * kDayS;
    }
    return m;
}

}  // namespace tonalis
