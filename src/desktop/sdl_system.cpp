#include "desktop/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <stdexcept>

namespace ww {
namespace {

// Pictures are painted on two threads at most (see Renderer); glibc would give every
// thread that ever allocated an arena of its own, each holding on to its freed buffers.
void keepBigBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

// SDL fills some of its tables (the CPU's features, which its fills and blits consult) the
// first time it needs them, without a lock. Text is rasterised on a worker while the main
// thread opens the window: a fill and a conversion here, before any thread starts, leave
// nothing for two threads to fill at once.
void fillSdlTablesNow() {
    SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (a == nullptr) {
        return;
    }
    SDL_FillRect(a, nullptr, 0x00FFFFFF);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(b);
    SDL_FreeSurface(a);
}

}  // namespace

SdlSystem::SdlSystem(std::uint32_t subsystems) {
    keepBigBuffersOutOfTheHeap();
    if (SDL_Init(subsystems) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_image could not start: ") + IMG_GetError());
    }
    fillSdlTablesNow();
}

void SdlSystem::start(std::uint32_t subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace ww
