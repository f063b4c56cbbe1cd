// The window, its renderer, its size rules and the full-screen switch.
#include "desktop/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "desktop/window_size.h"

namespace ww {
namespace {

// The smallest window allowed: the size at which every text stays legible in whole words,
// or the largest 9:16 window the screen's usable area holds if that is smaller.
PixelSize minimumSize() {
    PixelSize size{kMinimumWindowWidth, kMinimumWindowHeight};
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (usable.w < size.width || usable.h < size.height)) {
        size.height = std::min(usable.h, usable.w * 16 / 9);
        size.width = size.height * 9 / 16;
    }
    return size;
}

}  // namespace

PixelSize preferredWindowSize() {
    SDL_Rect usable{0, 0, 0, 0};
    PixelSize size{540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return size;
    }
    size.height = static_cast<int>(usable.h * 0.92);
    size.width = size.height * 9 / 16;
    if (size.width > static_cast<int>(usable.w * 0.95)) {
        size.width = static_cast<int>(usable.w * 0.95);
        size.height = size.width * 16 / 9;
    }
    const PixelSize least = minimumSize();
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

GameWindow::GameWindow(PixelSize size, bool fullscreen) : windowed_(size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("SDL's video could not start: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("wishwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_ == nullptr) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + why);
    }
    const PixelSize least = minimumSize();
    SDL_SetWindowMinimumSize(window_, least.width, least.height);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot draw in the window: " + why);
    }
}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Where nothing hands the window its size back (no window manager, SDL's dummy video),
    // SDL still believes in the full-screen size and the renderer would go on drawing for
    // it. Asking for the size the window had makes SDL take it up again and tell the
    // renderer, which reads its output size afresh; under a window manager that restores the
    // same size this changes nothing.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
}

void GameWindow::resize(PixelSize size) {
    SDL_SetWindowSize(window_, size.width, size.height);
}

PixelSize GameWindow::outputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        return {};
    }
    return size;
}

FramePixels GameWindow::readPixels() const {
    return readOutput(SDL_PIXELFORMAT_RGBA32);
}

FramePixels GameWindow::readOutputBgra() const {
    return readOutput(SDL_PIXELFORMAT_BGRA32);
}

FramePixels GameWindow::readOutput(std::uint32_t format) const {
    FramePixels out;
    const PixelSize size = outputSize();
    out.width = size.width;
    out.height = size.height;
    out.rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                    4U);
    // The whole output, letterbox bars included: the logical size would read the layout only.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, format, out.rgba.data(), size.width * 4) != 0) {
        out.rgba.clear();
    }
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    return out;
}

bool GameWindow::drawsInSoftware() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GameWindow::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace ww
