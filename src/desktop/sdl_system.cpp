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
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace ww
