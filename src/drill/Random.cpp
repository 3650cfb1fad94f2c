/*
 * Builds the item lists of a run by drawing a candidate, testing its index against the latest ones
 * and drawing again when it is too close. GenerateItemsBy holds the full rules; GenerateItems
 * feeds it a plain range, and GeneratePoolItems a pool, falling back to looser rules of its own
 * when the pool is small. The same seed and arguments give the same list, as long as the draw
 * itself depends only on its random value.
 */
#include "drill/Random.h"

#include <algorithm>
#include <limits>
#include <set>

namespace tonalis {

std::vector<int> GenerateItemsBy(DrillRandom& random, int count, const std::function<DrawnItem(int)>& draw) {
    std::vector<int> items;
    if (count <= 0) return items;
    items.reserve(static_cast<std::size_t>(count));
    // Nothing drawn yet: a value no item neighbours (99 would keep fret code
    // 100, string 1 open, from starting a run).
    constexpr int kNone = std::numeric_limits<int>::min() / 2;
    int last = kNone, second = kNone, third = kNone;
    while (static_cast<int>(items.size()) < count) {
        const DrawnItem d = draw(random.next());
        const int v = d.index;
        // After 5, 9, 7 this refuses 6, 7, 8, 9 and 5. A draw that can give nothing else would
        // loop here for ever.
        if (v == last || v == last - 1 || v == last + 1 || v == second || v == third) continue;
        items.push_back(d.code);
        third = second;
        second = last;
        last = v;
    }
    return items;
}

std::vector<int> GeneratePoolItems(DrillRandom& random, const std::vector<DrawnItem>& pool, int count) {
    std::vector<int> items;
    if (pool.empty() || count <= 0) return items;
    const auto draw = [&](int r) { return pool[static_cast<std::size_t>(r) % pool.size()]; };
    std::set<int> indices, codes;
    for (const DrawnItem& d : pool) {
        indices.insert(d.index);
        codes.insert(d.code);
    }
    const std::size_t distinct = indices.size();
    if (distinct >= 6) return GenerateItemsBy(random, count, draw);
    items.reserve(static_cast<std::size_t>(count));
    // How many of the last indices a new one must differ from.
    const std::size_t kept = std::min<std::size_t>(distinct - 1, 3);
    // Newest first. The neighbour rule is dropped here, since in a pool of 60, 61, 62 a last 61
    // would bar everything. Three indices give kept = 2, which leaves one free.
    std::vector<int> recent;
    while (static_cast<int>(items.size()) < count) {
        const DrawnItem d = draw(random.next());
        if (std::find(recent.begin(), recent.end(), d.index) != recent.end()) continue;
        // Two spellings of one pitch (C#4 and Db4) still take turns.
        if (codes.size() >= 2 && !items.empty() && d.code == items.back()) continue;
        items.push_back(d.code);
        // With a single index, recent stays empty, so that index may repeat.
        if (kept == 0) continue;
        recent.insert(recent.begin(), d.index);
        if (recent.size() > kept) recent.pop_back();
    }
    return items;
}

std::vector<NaturalIndex> GenerateItems(DrillRandom& random, int first, int candidates, int count) {
    if (candidates <= 0) return {};
    const std::vector<int> codes = GenerateItemsBy(random, count, [&](int r) {
        // With first 14 and 15 candidates, r = 32 gives 14 + 2 = 16.
        const auto v = static_cast<NaturalIndex>(first + r % candidates);
        return DrawnItem{v, v};
    });
    return {codes.begin(), codes.end()};
}

}  // namespace tonalis
