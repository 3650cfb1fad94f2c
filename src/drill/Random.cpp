#include "drill/Random.h"

#include <limits>

namespace tonalis {

std::vector<NaturalIndex> GenerateItems(DrillRandom& random, int first, int candidates, int count) {
    std::vector<NaturalIndex> items;
    if (count <= 0 || candidates <= 0) return items;
    items.reserve(static_cast<std::size_t>(count));
    int last = 99, second = 99, third = 99;
    while (static_cast<int>(items.size()) < count) {
        const auto v = static_cast<NaturalIndex>(first + random.next() % candidates);
        if (v == last || v == last - 1 || v == last + 1 || v == second || v == third) continue;
        items.push_back(v);
        third = second;
        second = last;
        last = v;
    }
    return items;
}

std::vector<int> GenerateItemsFrom(DrillRandom& random, std::span<const int> values, int count) {
    std::vector<int> items;
    if (count <= 0 || values.empty()) return items;
    items.reserve(static_cast<std::size_t>(count));
    // No value yet: the NaturalIndex lists' 99 would neighbour a value of 100.
    constexpr int kNone = std::numeric_limits<int>::min() / 2;
    int last = kNone, second = kNone, third = kNone;
    const auto n = static_cast<int>(values.size());
    while (static_cast<int>(items.size()) < count) {
        const int v = values[static_cast<std::size_t>(random.next() % n)];
        if (v == last || v == last - 1 || v == last + 1 || v == second || v == third) continue;
        items.push_back(v);
        third = second;
        second = last;
        last = v;
    }
    return items;
}

}  // namespace tonalis
