// The first frame composed ahead: drawn by SDL's software renderer into a picture of the
// output's size on a start-up thread, and shown by the window's renderer as one picture.
#include <SDL.h>

#include <exception>
#include <new>
#include <utility>

#include "desktop/renderer.h"
#include "desktop/renderer_textures.h"

namespace ww {
namespace {

// What the software renderer draws from: its own copy, the window's renderer takes the
// original for the frames after. A kept picture is a pointer into the file read back (the
// copy shares the file), a painted one its bytes; texts are small surfaces.
Renderer::Ahead copyOf(const Renderer::Ahead& ahead) {
    Renderer::Ahead copy;
    copy.width = ahead.width;
    copy.height = ahead.height;
    copy.pictures = ahead.pictures;
    for (const auto& [key, text] : ahead.texts) {
        RasterText& t = copy.texts[key];
        t.x = text.x;
        t.y = text.y;
        t.missingGlyphs = text.missingGlyphs;
        t.layout = text.layout;
        if (text.surface) {
            t.surface.reset(SDL_DuplicateSurface(text.surface.get()));
            if (!t.surface) {
                throw std::bad_alloc();
            }
        }
    }
    return copy;
}

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

std::optional<Renderer::Composed> Renderer::composeAhead(const Ahead& ahead, const DrawList& list,
                                                         FontChain& fonts) {
    if (ahead.width < 1 || ahead.height < 1) {
        return std::nullopt;
    }
    Composed out;
    out.width = ahead.width;
    out.height = ahead.height;
    const int pitch = ahead.width * 4;
    out.bgra.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(ahead.height));
    // Only a surface of its own (over the picture it hands back) and a software renderer on
    // it: no window, no GL, nothing of SDL's video the main thread is busy with meanwhile.
    const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(
        out.bgra.data(), ahead.width, ahead.height, 32, pitch, SDL_PIXELFORMAT_BGRA32));
    if (!target) {
        return std::nullopt;
    }
    const std::unique_ptr<SDL_Renderer, RendererDeleter> software(
        SDL_CreateSoftwareRenderer(target.get()));
    if (!software) {
        return std::nullopt;
    }
    try {
        Renderer drawing(software.get(), fonts, false);
        drawing.setPainterThreads(1);  // everything it needs was painted ahead
        drawing.takeAhead(copyOf(ahead));
        drawing.draw(list);
        SDL_RenderFlush(software.get());
        out.stats = drawing.stats();
    } catch (const std::exception&) {
        return std::nullopt;  // the window draws its first frame itself
    }
    return out;
}

bool Renderer::drawComposed(const Composed& frame) {
    if (frame.bgra.size() != static_cast<std::size_t>(frame.width) * frame.height * 4U) {
        return false;
    }
    SDL_Texture* whole =
        wholeOutputTexture(renderer_, frame.bgra.data(), frame.width, frame.height);
    if (whole == nullptr) {
        return false;
    }
    drawWholeOutput(renderer_, whole);
    ++frame_;
    stats_ = frame.stats;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth),
                             static_cast<int>(kReferenceHeight));
    return true;
}

}  // namespace ww
