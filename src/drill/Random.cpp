#include "drill/Random.h"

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

}  // namespace tonalis
