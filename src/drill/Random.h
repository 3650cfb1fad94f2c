#pragma once

// The drills' random generator and item list. The generator is a fixed linear
// congruential one so that a seeded run is reproducible.

#include <cstdint>
#include <functional>
#include <vector>

#include "drill/DrillTypes.h"

namespace tonalis {

class DrillRandom {
public:
    void seed(std::uint32_t s) { state_ = s; }
    // 0 .. 32767
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_ = 1;
};

// Draws count items from first .. first + candidates - 1. No item repeats any
// of the three before it, and none is a step next to the one just before it.
// The list is presented from its last element towards the first.
// candidates must be at least 6 so that a value is always acceptable: the
// rules rule out at most five (the last three and the two steps beside the last).
std::vector<NaturalIndex> GenerateItems(DrillRandom& random, int first, int candidates, int count);

// One candidate of a kind that draws its own items from one random value (a
// staff and note, a string and fret): the number the no-repeat rules look at
// (a NaturalIndex, a fret code), and the code that goes into the list.
struct DrawnItem {
    int index;
    int code;
};

// The same rules over a kind's own draw, which turns one NextRandom() value
// into a candidate. Only the indices are compared, as numbers.
std::vector<int> GenerateItemsBy(DrillRandom& random, int count, const std::function<DrawnItem(int)>& draw);

// count items drawn evenly from pool (NextRandom() mod its size). With six
// or more different indices, the rules of GenerateItemsBy; with fewer, as
// many of them as can always be kept: no index repeats the one before it
// (two or more), nor the one before that (three or more), nor the third
// before (four or more). A pool of one index repeats it; an empty pool
// gives nothing.
std::vector<int> GeneratePoolItems(DrillRandom& random, const std::vector<DrawnItem>& pool, int count);

}  // namespace tonalis
