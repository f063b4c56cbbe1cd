// Luck over a full history: the five-star count distribution of 100,000 results on one
// wish from scratch, in each mode, and the page asking again after one more pull.
#include <benchmark/benchmark.h>

#include "history/exact_luck_odds.h"
#include "history/five_star_counts.h"

namespace {

constexpr int kFullHistory = 100'000;

void BM_LuckCountFullHistory(benchmark::State& state) {
    const bool ten = state.range(0) != 0;
    for (auto _ : state) {
        ww::history::FiveStarCounts counts(2, ten);
        benchmark::DoNotOptimize(counts.distribution(kFullHistory));
    }
}
// 0: single pulls, 1: ten-pulls.
BENCHMARK(BM_LuckCountFullHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A history one pull longer each time: the programme carries on from the last count.
void BM_LuckCountOneMorePull(benchmark::State& state) {
    const ww::history::ExactLuckOdds odds;
    int pulls = kFullHistory;
    benchmark::DoNotOptimize(odds.fiveStarCountDistribution(2, false, pulls));
    for (auto _ : state) {
        benchmark::DoNotOptimize(odds.fiveStarCountDistribution(2, false, ++pulls));
    }
}
BENCHMARK(BM_LuckCountOneMorePull)->Unit(benchmark::kMicrosecond);

}  // namespace
