#pragma once

// The drills' random generator and item list. The generator is a fixed linear
// congruential one so that a seeded run is reproducible.

#include <cstdint>
#include <span>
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
// candidates must be at least 5 so that a value is always acceptable.
std::vector<NaturalIndex> GenerateItems(DrillRandom& random, int first, int candidates, int count);

// The same rules over a list of values compared as numbers: each candidate
// is values[next() % size]. values must hold at least 5 entries.
std::vector<int> GenerateItemsFrom(DrillRandom& random, std::span<const int> values, int count);

}  // namespace tonalis
