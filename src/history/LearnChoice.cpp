/*
 * Sorts items by what the student's memory of them says and picks the one to show next.
 * ChooseLearnItem runs Choose with the no-repeat rules and, if that finds nothing, again without
 * them. Choose counts first, then keeps the best candidate of each group, and the order of its
 * returns decides which group wins. The result is a position in the span, not an item's index.
 */
#include "history/LearnChoice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tonalis {

ItemStatus StatusOf(const ItemMemory* memory, std::int64_t endOfToday) {
    if (!memory) return ItemStatus::New;
    if (memory->learning()) return ItemStatus::Learning;
    return memory->due < endOfToday ? ItemStatus::Due : ItemStatus::Known;
}

int DueTodayCount(std::span<const LearnCandidate> candidates, std::int64_t endOfToday) {
    return static_cast<int>(std::count_if(candidates.begin(), candidates.end(), [&](const LearnCandidate& c) {
        const ItemStatus s = StatusOf(c.memory, endOfToday);
        return s == ItemStatus::Learning || s == ItemStatus::Due;
    }));
}

namespace {

constexpr std::int64_t kDayS = 86400;

// With five shown, this looks at positions 2 to 4. The neighbour test is against the latest alone:
// after 7, both 6 and 8 are barred.
bool Allowed(int index, std::span<const int> recent) {
    const std::size_t n = recent.size();
    for (std::size_t k = n > 3 ? n - 3 : 0; k < n; ++k)
        if (recent[k] == index) return false;
    return n == 0 || std::abs(recent[n - 1] - index) != 1;
}

// The best candidate of each rule in one pass; lower keys are better.
struct Best {
    std::optional<std::size_t> at;
    double key = std::numeric_limits<double>::infinity();
    // The strict test keeps the earliest of equal candidates.
    void offer(std::size_t i, double k) {
        if (k < key) {
            key = k;
            at = i;
        }
    }
};

std::optional<std::size_t> Choose(std::span<const LearnCandidate> candidates, const LearnContext& c, bool keepRules) {
    Best stepDue, due, stepLater, known;
    std::size_t newCount = 0, learning = 0;
    for (const LearnCandidate& cand : candidates) {
        if (cand.memory && cand.memory->learning()) ++learning;
        // This test must match the one in the loop below, or newPick could point past the last
        // allowed new item.
        if (!cand.memory && (!keepRules || Allowed(cand.index, c.recent))) ++newCount;
    }
    // The new item that comes in: the random value picks among the allowed.
    const std::size_t newPick = newCount > 0 ? static_cast<std::size_t>(c.random) * newCount / 32768 : 0;
    std::optional<std::size_t> fresh;
    std::size_t seenNew = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const LearnCandidate& cand = candidates[i];
        if (keepRules && !Allowed(cand.index, c.recent)) continue;
        const ItemMemory* m = cand.memory;
        if (!m) {
            if (seenNew++ == newPick) fresh = i;
            continue;
        }
        if (m->learning()) {
            if (m->due <= c.now)
                stepDue.offer(i, static_cast<double>(m->due));
            else
                stepLater.offer(i, static_cast<double>(m->due));
            continue;
        }
        // The chance of recall falls with the days over the stability: the
        // larger that ratio, the less likely, with no power to take.
        const double days = static_cast<double>(std::max<std::int64_t>(0, c.now - m->lastReview)) / kDayS;
        // Negated because the lowest key wins: 10 days at stability 5 gives -2 and beats 3 days at
        // stability 10, -0.3.
        const double fading = -days / std::max(m->state.stability, 0.001);
        if (m->due < c.endOfToday)
            due.offer(i, fading);
        else
            known.offer(i, fading);
    }
    if (stepDue.at) return stepDue.at;
    if (due.at) return due.at;
    if (fresh && learning < kMaxLearningAtOnce) return fresh;
    if (stepLater.at) return stepLater.at;
    // The limit on items being learnt only puts a new item behind a waiting step; with no such
    // step to show, it still comes in.
    if (fresh) return fresh;
    return known.at;
}

}  // namespace

std::optional<std::size_t> ChooseLearnItem(std::span<const LearnCandidate> candidates, const LearnContext& context) {
    if (auto chosen = Choose(candidates, context, true)) return chosen;
    return Choose(candidates, context, false);
}

}  // namespace tonalis
