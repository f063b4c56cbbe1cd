// The real renderer without a window: SDL's software renderer drawing into a 1080 x 1920
// picture, for screenshots of scripted sessions and for rendering every frame of a
// headless run. Needs no display at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "desktop/renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace ww {

class FontChain;
class HeadlessGame;
class Scene;
class SceneObject;
class ScriptRunner;
class SdlSystem;

// RGBA bytes of a drawn frame, row by row.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Snapshot {
  public:
    // A snapshot usually draws each frame once, so it keeps no layers (see Renderer). It
    // draws into a picture of the reference size unless told another (a window's, with
    // its letterbox).
    explicit Snapshot(bool keepStaticLayers = false, int width = 1080, int height = 1920);
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot();

    // Draws the scene as the window would show it, with the keys' focus ring if given.
    void render(const Scene& scene, const SceneObject* focus = nullptr);
    // The last drawn frame, the whole picture.
    [[nodiscard]] FramePixels pixels() const;
    // Writes the last drawn frame as a PNG; throws std::runtime_error when it cannot.
    void savePng(const std::filesystem::path& file) const;

    // As Renderer::setPainterThreads (a snapshot paints on one thread unless told).
    void setPainterThreads(unsigned threads) { renderer_->setPainterThreads(threads); }
    // As Renderer::takeAhead: the next frame draws what was painted ahead for it.
    void takeAhead(Renderer::Ahead&& ahead) { renderer_->takeAhead(std::move(ahead)); }
    // As Renderer::drawComposed, as a frame of its own: false (nothing drawn) when the
    // frame was composed for another size.
    bool showComposed(const Renderer::Composed& frame);
    [[nodiscard]] const RenderStats& stats() const { return renderer_->stats(); }
    [[nodiscard]] std::size_t cachedTextBytes() const { return renderer_->textBytes(); }
    [[nodiscard]] FontChain& fonts() { return *fonts_; }
    [[nodiscard]] long framesRendered() const { return frames_; }

  private:
    std::unique_ptr<SdlSystem> sdl_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<FontChain> fonts_;
    std::unique_ptr<Renderer> renderer_;
    long frames_ = 0;
};

// Adds `screenshot FILE` to a script runner; with renderEveryFrame, every frame of the
// run is drawn as well. The snapshot must outlive the runner and the game.
void installDesktopCommands(ScriptRunner& runner, HeadlessGame& game, Snapshot& snapshot,
                            bool renderEveryFrame);

}  // namespace ww
