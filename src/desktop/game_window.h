// The game's window and the SDL renderer that draws into it: opened portrait at the size
// the screen allows, never smaller than the size at which every text stays legible, and
// switched to and from full screen by F11.
#pragma once

#include <cstdint>
#include <memory>

#include "desktop/snapshot.h"

struct SDL_Window;
struct SDL_Renderer;

namespace ww {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The window the game opens on this screen: portrait 9:16, as large as the screen's usable
// area comfortably allows, at least the minimum size. SDL's video must be up.
[[nodiscard]] PixelSize preferredWindowSize();

class GameWindow {
  public:
    // Opens the window at `size` (full screen from the start with `fullscreen`) and its
    // renderer: the accelerated one with vsync where there is one, else SDL's software
    // renderer. Starts SDL's video for as long as it lives. Throws std::runtime_error with
    // SDL's message when either cannot be made.
    GameWindow(PixelSize size, bool fullscreen);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Full screen if it is windowed, and back to the window the player had.
    void toggleFullscreen();
    // Asks for a window of this size, as dragging its edge does.
    void resize(PixelSize size);
    // The size of what the renderer draws into, in output pixels.
    [[nodiscard]] PixelSize outputSize() const;
    // The pixels drawn since the last present (tests look at them).
    [[nodiscard]] FramePixels readPixels() const;
    // The same in the byte order pictures are uploaded in (B, G, R, A).
    [[nodiscard]] FramePixels readOutputBgra() const;
    // Whether the renderer is SDL's software one (reading its pixels back is a copy).
    [[nodiscard]] bool drawsInSoftware() const;
    void present();

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

  private:
    [[nodiscard]] FramePixels readOutput(std::uint32_t format) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelSize windowed_;
};

}  // namespace ww
