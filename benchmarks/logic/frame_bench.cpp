// One frame of every controller's onFrame on the real scene, in the states a player spends
// most time in, and the odds screen's frame when the pity it shows has just moved.
#include <benchmark/benchmark.h>

#include "headless/headless_game.h"
#include "platform/controller.h"
#include "platform/engine.h"
#include "state/menu_script.h"

namespace {

enum class Screen { Menu, Inventory, Grid, Odds };

void frameOf(benchmark::State& state, Screen screen) {
    ww::HeadlessGame game;
    game.menu().SetLanguage(2);
    game.frames(2);
    switch (screen) {
        case Screen::Menu:
            break;
        case Screen::Inventory:
            game.object("Inventory_Bg").setShown(true);
            break;
        case Screen::Grid:
            game.menu().Summon_x10_2();
            game.wait(6.0);
            for (int i = 0; i < 10; ++i) {
                game.menu().CloseOneSummon();
            }
            game.object("GetLootBgEndx10").setShown(true);
            break;
        case Screen::Odds:
            game.object("Odds_Bg").setShown(true);
            break;
    }
    game.frames(2);
    const auto& controllers = game.scene().controllers();
    for (auto _ : state) {
        for (ww::Controller* c : controllers) {
            c->onFrame();
        }
        benchmark::ClobberMemory();
    }
}

void BM_FrameMenu(benchmark::State& state) {
    frameOf(state, Screen::Menu);
}
void BM_FrameInventory(benchmark::State& state) {
    frameOf(state, Screen::Inventory);
}
void BM_FrameGrid(benchmark::State& state) {
    frameOf(state, Screen::Grid);
}
void BM_FrameOdds(benchmark::State& state) {
    frameOf(state, Screen::Odds);
}

// The odds screen shown while the pity moves every frame, as it does in the frame after a
// pull: the odds are worked out again and every figure rewritten.
void BM_FrameOddsPityMoved(benchmark::State& state) {
    ww::HeadlessGame game;
    game.menu().SetLanguage(2);
    game.object("Odds_Bg").setShown(true);
    game.frames(2);
    ww::MenuScript& menu = game.menu();
    const auto& controllers = game.scene().controllers();
    for (auto _ : state) {
        const int five = menu.garantFiveStar == 6 ? 7 : 6;
        menu.garantFiveStar = five;
        menu.garantFoStar = five + 1;
        for (ww::Controller* c : controllers) {
            c->onFrame();
        }
        benchmark::ClobberMemory();
    }
}

// The engine's whole frame with the menu shown, a frame's step of the clock each time: the
// due calls, the controllers' frames as the engine reaches them, the players and clips.
void BM_EngineFrameMenu(benchmark::State& state) {
    ww::HeadlessGame game;
    game.menu().SetLanguage(2);
    game.frames(2);
    ww::Engine& engine = game.engine();
    double now = game.now();
    for (auto _ : state) {
        now += 1.0 / 60.0;
        engine.frame(now);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_FrameMenu);
BENCHMARK(BM_FrameInventory);
BENCHMARK(BM_FrameGrid);
BENCHMARK(BM_FrameOdds);
BENCHMARK(BM_FrameOddsPityMoved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameMenu);
