#pragma once

// Learn practice: which items of a drill are new, being learnt, due or
// known, and which one to show next.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "history/MemoryModel.h"

namespace tonalis {

enum class ItemStatus { New, Learning, Due, Known };

// `endOfToday`: the first second of the student's next day; an item due
// before it is due today.
ItemStatus StatusOf(const ItemMemory* memory, std::int64_t endOfToday);

// One item the drill can show: the number its no-repeat rules compare (a
// note's index, a fret code) and its memory, null while it is new.
struct LearnCandidate {
    int index = 0;
    const ItemMemory* memory = nullptr;
};

// New items wait while this many are being learnt, so that a run does not
// bury the student under notes never seen.
inline constexpr int kMaxLearningAtOnce = 4;

struct LearnContext {
    std::int64_t now = 0;
    std::int64_t endOfToday = 0;
    // The indices shown last, the latest last: none of the last three comes
    // again, nor a step beside the very last.
    std::span<const int> recent;
    // 0 .. 32767: which of the new items comes in.
    int random = 0;
};

// The candidate to show next, by the first rule that finds one the
// no-repeat rules allow: a learning step that has come round (the longest
// waiting first); an item due today (the least likely to be recalled
// first); a new item, while few are being learnt; the learning step due
// soonest; the item least likely to be recalled. When the rules allow none,
// the same order without them. Nothing only when there are no candidates.
std::optional<std::size_t> ChooseLearnItem(std::span<const LearnCandidate> candidates, const LearnContext& context);

// The items due today: learning or due.
int DueTodayCount(std::span<const LearnCandidate> candidates, std::int64_t endOfToday);

}  // namespace tonalis
