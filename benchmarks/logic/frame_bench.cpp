// One frame of every controller's onFrame on the real scene, in the three states a player
// spends most time in.
#include <benchmark/benchmark.h>

#include "headless/headless_game.h"
#include "platform/controller.h"
#include "state/menu_script.h"

namespace {

enum class Screen { Menu, Inventory, Grid };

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

}  // namespace

BENCHMARK(BM_FrameMenu);
BENCHMARK(BM_FrameInventory);
BENCHMARK(BM_FrameGrid);
