// Screenshots and frame-by-frame drawing of headless runs on the software renderer.
#include "desktop/snapshot.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "desktop/font_chain.h"
#include "desktop/sdl_system.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/rect.h"
#include "view/draw_list.h"

namespace ww {

Snapshot::Snapshot(bool keepStaticLayers, int width, int height)
    : sdl_(std::make_unique<SdlSystem>(0)) {
#if defined(__GLIBC__)
    // Drawing at the full reference size makes scratch buffers of 8 MB and more (a picture
    // being painted, a scaled copy); with a fixed mmap threshold each goes back to the
    // system when freed instead of growing the heap. The page faults that costs do not
    // matter here: nothing waits for a snapshot's frames.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("no picture to draw into: ") + SDL_GetError());
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdlRenderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    }
    fonts_ = std::make_unique<FontChain>();
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, *fonts_, keepStaticLayers);
    // Its pictures are the reference size's, the biggest there are: one painter at a time.
    renderer_->setPainterThreads(1);
}

Snapshot::~Snapshot() {
    renderer_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_FreeSurface(surface_);
}

void Snapshot::render(const Scene& scene, const SceneObject* focus) {
    renderer_->draw(buildDrawList(scene, focus));
    SDL_RenderFlush(sdlRenderer_);
    ++frames_;
}

bool Snapshot::showComposed(const Renderer::Composed& frame) {
    if (!renderer_->drawComposed(frame)) {
        return false;
    }
    SDL_RenderFlush(sdlRenderer_);
    ++frames_;
    return true;
}

FramePixels Snapshot::pixels() const {
    FramePixels out;
    out.width = surface_->w;
    out.height = surface_->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    // Straight from the picture, letterbox bars included (reading through the renderer
    // would give only the layout's part).
    SDL_ConvertPixels(out.width, out.height, surface_->format->format, surface_->pixels,
                      surface_->pitch, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
    return out;
}

void Snapshot::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

void installDesktopCommands(ScriptRunner& runner, HeadlessGame& game, Snapshot& snapshot,
                            bool renderEveryFrame) {
    runner.addCommand("screenshot",
                      [&game, &snapshot](const std::vector<std::string>& args, std::string_view) {
                          if (args.size() != 1) {
                              throw ScriptError("screenshot needs one file name");
                          }
                          snapshot.render(game.scene());
                          try {
                              snapshot.savePng(args[0]);
                          } catch (const std::runtime_error& e) {
                              throw ScriptError(e.what());
                          }
                      });
    if (renderEveryFrame) {
        game.setAfterFrame([&game, &snapshot] { snapshot.render(game.scene()); });
    }
}

}  // namespace ww
