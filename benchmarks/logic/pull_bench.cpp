// Pulls through MenuScript's public operations, delayed calls included, and the physical
// limit of a pull (a roll and its classification) as their baseline.
#include <benchmark/benchmark.h>

#include "headless/headless_game.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "state/menu_script.h"

namespace {

// Runs the delayed calls that a pull scheduled (the menu hides 0.8 s in) without running
// frames: the clock jumps past them.
void runDelayedCalls(ww::HeadlessGame& game, double& now) {
    now += 1.0;
    ww::Services& services = game.scene().services();
    services.clock.advanceTo(now);
    services.scheduler.runDue([](const std::exception&) {});
}

void BM_SinglePullAndClose(benchmark::State& state) {
    ww::HeadlessGame game;
    ww::MenuScript& menu = game.menu();
    menu.SetLanguage(2);
    double now = 0.0;
    for (auto _ : state) {
        menu.countBillets = 1000;
        menu.Summon(2);
        runDelayedCalls(game, now);
        menu.CloseOneSummon();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TenPullWithReveals(benchmark::State& state) {
    ww::HeadlessGame game;
    ww::MenuScript& menu = game.menu();
    menu.SetLanguage(2);
    double now = 0.0;
    for (auto _ : state) {
        menu.countBillets = 1000;
        menu.Summon_x10_2();
        runDelayedCalls(game, now);
        for (int i = 0; i < 10; ++i) {
            menu.CloseOneSummon();
        }
        menu.GetLootBgEndx10->setShown(false);
    }
    state.SetItemsProcessed(state.iterations());
}

// What any pull must do at the least: roll 0..999 and decide the rarity.
void BM_BaselineRollAndClassify(benchmark::State& state) {
    ww::SeededRandom random(1);
    int fiveStar = 7;
    int counts[3] = {0, 0, 0};
    for (auto _ : state) {
        const int roll = random.range(0, 1000);
        const int rarity = roll <= fiveStar ? 2 : (roll <= 51 ? 1 : 0);
        ++counts[rarity];
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same with the pity as the game moves it: the five-star threshold rises by one a pull
// up to its cap and falls back after a five-star, so every roll is held against a moving
// bound. The least a simulated single pull must do, and the baseline of simulate.
void BM_BaselineMovingThresholds(benchmark::State& state) {
    ww::SeededRandom random(1);
    int fiveStar = 6;
    int counts[3] = {0, 0, 0};
    for (auto _ : state) {
        fiveStar = fiveStar <= 15 ? fiveStar + 1 : fiveStar;
        const int roll = random.range(0, 1000);
        const int rarity = roll <= fiveStar ? 2 : (roll >= fiveStar + 1 && roll <= 51 ? 1 : 0);
        ++counts[rarity];
        fiveStar = rarity == 2 ? 6 : fiveStar;
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_BaselineMovingThresholds);
BENCHMARK(BM_SinglePullAndClose);
BENCHMARK(BM_TenPullWithReveals);
BENCHMARK(BM_BaselineRollAndClassify);
