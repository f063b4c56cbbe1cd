// The save record: fill and serialise at a pause, parse and copy at a start; the disk is
// not part of it (the store is in memory).
#include <benchmark/benchmark.h>

#include "headless/headless_game.h"
#include "state/menu_script.h"
#include "state/save_record.h"

namespace {

void fillCounters(ww::MenuScript& menu) {
    int v = 1;
#define WW_BENCH_FILL(type, name) menu.name = v++ * 7919;
    WW_COLLECTION_COUNTERS(WW_BENCH_FILL)
#undef WW_BENCH_FILL
    menu.soundValue = 0.37F;
}

void BM_RecordSave(benchmark::State& state) {
    ww::HeadlessGame game;
    fillCounters(game.menu());
    for (auto _ : state) {
        game.menu().onPause();
    }
}

void BM_RecordRestore(benchmark::State& state) {
    ww::HeadlessGame game;
    fillCounters(game.menu());
    game.menu().onPause();
    for (auto _ : state) {
        game.menu().onCreate();
        benchmark::DoNotOptimize(game.menu().countBillets);
    }
}

}  // namespace

BENCHMARK(BM_RecordSave);
BENCHMARK(BM_RecordRestore);
