// Learn practice: choosing the next item among 5,000 item states (goal at
// most 0.2 ms) and updating a state after an answer (at most 0.1 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "history/LearnChoice.h"
#include "history/MemoryModel.h"

namespace tonalis {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;

// A mix of every status: a fifth new, a tenth learning, the rest reviewed
// over the last months with due dates either side of today.
std::vector<ItemMemory> States(int n) {
    std::vector<ItemMemory> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ItemMemory& m = out[static_cast<std::size_t>(i)];
        m.state = {0.5 + (i * 37) % 400 / 4.0, 1 + (i * 13) % 90 / 10.0};
        m.lastReview = kNow - (i * 7919) % (90 * 86400);
        m.due = kNow - 30 * 86400 + (i * 104729) % (60 * 86400);
        m.step = i % 10 == 0 ? i % 2 : -1;
    }
    return out;
}

void BM_ChooseAmong5000(benchmark::State& state) {
    const std::vector<ItemMemory> memories = States(5000);
    std::vector<LearnCandidate> candidates;
    for (int i = 0; i < 5000; ++i)
        candidates.push_back({i, i % 5 == 0 ? nullptr : &memories[static_cast<std::size_t>(i)]});
    std::vector<int> recent = {10, 20, 30};
    int r = 0;
    for (auto _ : state) {
        const LearnContext ctx{kNow, kNow + 3600, recent, r = (r * 1103 + 12345) & 0x7FFF};
        benchmark::DoNotOptimize(ChooseLearnItem(candidates, ctx));
    }
}
BENCHMARK(BM_ChooseAmong5000)->Unit(benchmark::kMicrosecond);

void BM_UpdateAState(benchmark::State& state) {
    const std::vector<ItemMemory> memories = States(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        const ItemMemory& before = memories[i++ & 1023];
        benchmark::DoNotOptimize(Review(before, static_cast<Grade>(1 + i % 4), kNow));
    }
}
BENCHMARK(BM_UpdateAState)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tonalis

BENCHMARK_MAIN();
