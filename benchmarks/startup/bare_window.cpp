// The least a windowed SDL program does before its first picture, as the game does it: SDL's
// video started, the game's window and renderer made (same size rule, flags and fallback),
// one clear and present. ./bench runs it beside `wishwell --measure-startup` as the floor.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "desktop/game_window.h"

int main() {
    const auto startedAt = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    try {
        ww::GameWindow window(ww::preferredWindowSize(), false);
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        window.present();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt)
                .count();
        std::printf("first frame: %.1f ms\n", ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_window: %s\n", e.what());
        code = 1;
    }
    SDL_Quit();
    return code;
}
