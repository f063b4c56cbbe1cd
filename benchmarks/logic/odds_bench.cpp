// The whole odds table of one wish: both modes, the within-N table up to 1000 pulls, the
// spends, long-run shares, items and gaps, from a middle threshold.
#include <benchmark/benchmark.h>

#include "odds/wish_odds.h"

namespace {

void BM_OddsWholeTable(benchmark::State& state) {
    const ww::odds::PityState pity{.garantFiveStar = 11, .garantFoStar = 12, .wishPulls = 23};
    const int wish = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ww::odds::WishOdds odds = ww::odds::wishOdds(wish, pity, ww::odds::kTablePulls);
        benchmark::DoNotOptimize(odds);
    }
}
// Wish 1 has the guarantee; wish 2 a featured item, so both passages are worked out.
BENCHMARK(BM_OddsWholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
