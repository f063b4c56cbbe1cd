// One frame drawn by the game's renderer into a 540 x 960 window on SDL's dummy video
// driver (SDL's software renderer): the draw list read from the scene, every item drawn,
// the frame presented. Pictures and texts are cached by the renderer as in play, so the
// figures are those of a frame on a screen that is already up. The clip case shows a new clip
// frame every time, and its frames come at the clip's own rate, as in play: the renderer
// paints the next clip frame ahead on a worker while the game waits for its next frame, so
// the time between frames is real time, left out of the figure (what the worker costs is
// the figure of its own, BM_PaintClipFrame).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/clips.h"
#include "desktop/font_chain.h"
#include "desktop/renderer.h"
#include "desktop/sdl_system.h"
#include "headless/headless_game.h"
#include "platform/video_player.h"
#include "state/menu_script.h"
#include "view/draw_list.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class DummyWindow {
  public:
    DummyWindow() {
        // The dummy driver unless the caller chose another (./bench sets it as well).
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        sdl_ = std::make_unique<ww::SdlSystem>(SDL_INIT_VIDEO);
        window_ = SDL_CreateWindow("wishwell bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) {
            throw std::runtime_error(std::string("no window: ") + SDL_GetError());
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
            throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
        }
        fonts_ = std::make_unique<ww::FontChain>();
        draw_ = std::make_unique<ww::Renderer>(renderer_, *fonts_);
    }
    DummyWindow(const DummyWindow&) = delete;
    DummyWindow& operator=(const DummyWindow&) = delete;
    ~DummyWindow() {
        draw_.reset();
        fonts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void frame(const ww::Scene& scene) {
        draw_->draw(ww::buildDrawList(scene));
        SDL_RenderPresent(renderer_);
    }

    [[nodiscard]] const ww::RenderStats& stats() const { return draw_->stats(); }

  private:
    std::unique_ptr<ww::SdlSystem> sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ww::FontChain> fonts_;
    std::unique_ptr<ww::Renderer> draw_;
};

enum class Screen { Menu, PullClip, Grid, Inventory };

void drawOf(benchmark::State& state, Screen screen) {
    ww::HeadlessGame game;
    ww::MenuScript& menu = game.menu();
    game.frames(1);
    game.click("FirstLaunchEn");
    menu.ChangeWish(1);
    game.frames(2);
    switch (screen) {
        case Screen::Menu:
            break;
        case Screen::PullClip:
            game.click("PullOne_2");
            game.frames(2);
            if (!menu.BgSummon->isPlaying()) {
                state.SkipWithError("the pull clip is not playing");
                return;
            }
            break;
        case Screen::Grid:
            game.click("PullTen_2");
            menu.SkipVideo();
            game.frames(2);
            for (int i = 0; i < 10; ++i) {
                menu.CloseOneSummon();
            }
            game.wait(2.0);
            if (!menu.GetLootBgEndx10->isVisible()) {
                state.SkipWithError("the ten-pull grid is not shown");
                return;
            }
            break;
        case Screen::Inventory:
            game.click("InventoryButton");
            game.frames(2);
            if (!game.object("Inventory_Bg").isVisible()) {
                state.SkipWithError("the inventory is not shown");
                return;
            }
            break;
    }
    DummyWindow window;
    // The screen is up before the timing starts: its pictures and texts are painted.
    window.frame(game.scene());
    window.frame(game.scene());
    ww::VideoPlayer& clip = *menu.BgSummon;
    const long clipFrames = clip.frameCount();
    const auto clipFrameTime =
        std::chrono::duration<double>(screen == Screen::PullClip ? 1.0 / clip.clip()->fps() : 0.0);
    auto frameStarted = std::chrono::steady_clock::now();
    long framesPainted = 0;
    long spritesPainted = 0;
    for (auto _ : state) {
        if (screen == Screen::PullClip) {
            // The game's wait for the next clip frame, while the worker paints it.
            state.PauseTiming();
            std::this_thread::sleep_until(frameStarted + clipFrameTime);
            frameStarted = std::chrono::steady_clock::now();
            state.ResumeTiming();
            // The next frame of the clip, kept short of its end so it keeps playing.
            clip.setFrame((clip.frame() + 1) % (clipFrames - 1));
        }
        window.frame(game.scene());
        framesPainted += window.stats().clipFramesPainted;
        spritesPainted += window.stats().spritesPainted;
    }
    state.counters["items"] = window.stats().itemsDrawn;
    state.counters["blended"] = window.stats().blended;
    state.counters["from_layer"] = window.stats().fromLayer;
    // A screen that is up paints nothing again: anything here is a cache that fails.
    state.counters["sprites_painted"] =
        benchmark::Counter(static_cast<double>(spritesPainted), benchmark::Counter::kAvgIterations);
    if (screen == Screen::PullClip) {
        state.counters["clip_frames_painted"] = benchmark::Counter(
            static_cast<double>(framesPainted), benchmark::Counter::kAvgIterations);
    }
}

void BM_DrawMenu(benchmark::State& state) {
    drawOf(state, Screen::Menu);
}
void BM_DrawResultDuringClip(benchmark::State& state) {
    drawOf(state, Screen::PullClip);
}
// What the worker does for each clip frame: paint it at 540 x 960 in the renderer's order.
void BM_PaintClipFrame(benchmark::State& state) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kWidth) * kHeight * 4U);
    const int frames = ww::content::clipInfo("clip_5star").frameCount;
    int frame = 0;
    for (auto _ : state) {
        ww::content::paintClipFrameBgra("clip_5star", frame, kWidth, kHeight, px.data());
        benchmark::DoNotOptimize(px.data());
        frame = (frame + 1) % frames;
    }
}
void BM_DrawGrid(benchmark::State& state) {
    drawOf(state, Screen::Grid);
}
void BM_DrawInventory(benchmark::State& state) {
    drawOf(state, Screen::Inventory);
}

}  // namespace

BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond);
// Each iteration waits a clip frame's time untimed: a fixed count keeps the run short.
BENCHMARK(BM_DrawResultDuringClip)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_PaintClipFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawInventory)->Unit(benchmark::kMillisecond);
