// The renderer's drawing: where the layout lands in the output, and each kind of item of the
// draw list turned into SDL calls.
#include "desktop/renderer.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/picture.h"
#include "desktop/renderer_textures.h"
#include "platform/sprite.h"

namespace ww {
namespace {

bool coversScreen(const Rect& r) {
    return r.x <= 0.0F && r.y <= 0.0F && r.x + r.w >= kReferenceWidth &&
           r.y + r.h >= kReferenceHeight;
}

// A picture is painted in a scratch buffer several times its size, freed once the texture
// is made; glibc keeps such freed memory in its heap (its mmap threshold grows with the
// biggest buffer freed), so a new screen would leave tens of megabytes resident. After a
// frame that painted pictures, the free pages go back to the system. Frames that only
// paint a clip frame skip this: reusing that buffer from the heap costs no page faults.
void handBackPaintBuffers() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontChain& fonts, bool keepStaticLayers)
    : renderer_(renderer),
      fonts_(fonts),
      keepLayers_(keepStaticLayers),
      clipPainter_(std::make_unique<ClipPainter>()) {
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth),
                             static_cast<int>(kReferenceHeight));
    // The slider's knob: a soft white disc.
    constexpr int kKnob = 96;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kKnob * kKnob * 4));
    for (int y = 0; y < kKnob; ++y) {
        for (int x = 0; x < kKnob; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - kKnob / 2.0F;
            const float dy = static_cast<float>(y) + 0.5F - kKnob / 2.0F;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(kKnob / 2.0F - 1.0F - d, 0.0F, 1.0F);
            const float rim = d > kKnob / 2.0F - 8.0F ? 0.75F : 1.0F;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * kKnob + x) * 4)];
            p[0] = static_cast<std::uint8_t>(255 * rim);
            p[1] = static_cast<std::uint8_t>(240 * rim);
            p[2] = static_cast<std::uint8_t>(200 * rim);
            p[3] = static_cast<std::uint8_t>(a * 255.0F);
        }
    }
    knob_ = textureFromRgba(renderer_, px, kKnob, kKnob);
}

void Renderer::setPainterThreads(unsigned threads) {
    painterThreads_ = std::max(1U, threads);
    if (painterThreads_ < 2) {
        clipPainter_.reset();
    } else if (!clipPainter_) {
        clipPainter_ = std::make_unique<ClipPainter>();
    }
}

Renderer::~Renderer() {
    for (auto& [sprite, e] : sprites_) {
        SDL_DestroyTexture(e.texture);
    }
    for (auto& [key, e] : texts_) {
        SDL_DestroyTexture(e.texture);
    }
    for (auto& [name, e] : clips_) {
        SDL_DestroyTexture(e.texture);
    }
    if (knob_ != nullptr) {
        SDL_DestroyTexture(knob_);
    }
    if (layer_ != nullptr) {
        SDL_DestroyTexture(layer_);
    }
}

float Renderer::outputScale() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        return 1.0F;
    }
    return std::min(static_cast<float>(w) / kReferenceWidth,
                    static_cast<float>(h) / kReferenceHeight);
}

Renderer::View Renderer::viewFor(int outputWidth, int outputHeight) {
    const float scale =
        std::max(0.05F, std::min(static_cast<float>(outputWidth) / kReferenceWidth,
                                 static_cast<float>(outputHeight) / kReferenceHeight));
    return {scale, std::floor((static_cast<float>(outputWidth) - kReferenceWidth * scale) / 2.0F),
            std::floor((static_cast<float>(outputHeight) - kReferenceHeight * scale) / 2.0F),
            outputWidth, outputHeight};
}

SDL_Rect Renderer::toOutput(const View& view, const Rect& r) {
    const auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
    const int x0 = edge(view.x + r.x * view.scale);
    const int y0 = edge(view.y + r.y * view.scale);
    const int x1 = edge(view.x + (r.x + r.w) * view.scale);
    const int y1 = edge(view.y + (r.y + r.h) * view.scale);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Renderer::onScreen(const View& view, const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 && r.x < view.width && r.y < view.height && r.x + r.w > 0 &&
           r.y + r.h > 0;
}

SDL_Rect Renderer::toOutput(const Rect& r) const {
    return toOutput(view_, r);
}

bool Renderer::onScreen(const SDL_Rect& r) const {
    return onScreen(view_, r);
}

Renderer::SpriteKey Renderer::keyFor(const View& view, const DrawItem& item) {
    const content::Size natural = content::preferredSize(item.sprite->name());
    const SDL_Rect out = toOutput(view, item.rect);
    if (item.settled && out.w <= natural.width && out.h <= natural.height) {
        return {item.sprite, std::max(1, out.w), std::max(1, out.h)};
    }
    const float w = item.rect.w * view.scale;
    const float h = item.rect.h * view.scale;
    int level = 0;
    while (level < 3 && w * 2.0F <= static_cast<float>(natural.width >> level) &&
           h * 2.0F <= static_cast<float>(natural.height >> level)) {
        ++level;
    }
    return {item.sprite, std::max(1, natural.width >> level), std::max(1, natural.height >> level)};
}

void Renderer::drawPicture(const DrawItem& item) {
    const Uint8 alpha = channel(item.tint.a);
    const SDL_Rect dst = toOutput(item.rect);
    if (alpha == 0 || !onScreen(dst)) {
        return;  // nothing of it would show
    }
    SpriteEntry* e = spriteFor(keyFor(item));
    if (e == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(e->texture, channel(item.tint.r), channel(item.tint.g),
                           channel(item.tint.b));
    SDL_SetTextureAlphaMod(e->texture, alpha);
    // An opaque picture drawn at full opacity covers what is under it: a plain copy.
    const bool blend = !e->opaque || alpha < 255;
    SDL_SetTextureBlendMode(e->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    stats_.blended += blend ? 1 : 0;
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
    ++stats_.itemsDrawn;
}

void Renderer::drawClip(const DrawItem& item) {
    const SDL_Rect dst = toOutput(item.rect);
    if (!onScreen(dst)) {
        return;
    }
    SDL_Texture* t = clipFor(item.clipName, item.clipFrame, dst);
    if (t == nullptr) {
        return;
    }
    const Uint8 alpha = channel(item.tint.a);
    SDL_SetTextureAlphaMod(t, alpha);
    // Clip frames are opaque: at full opacity a plain copy.
    SDL_SetTextureBlendMode(t, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    ++stats_.itemsDrawn;
}

void Renderer::drawSlider(const DrawItem& item) {
    const Rect& r = item.rect;
    const float v = std::clamp(item.value, 0.0F, 1.0F);
    const float knob = r.h;
    // The filled part of the track runs from the left end to the knob's centre.
    const float trackX = r.x + knob / 2.0F;
    const float trackW = r.w - knob;
    const SDL_Rect fill = toOutput({trackX, r.y + r.h * 0.38F, trackW * v, r.h * 0.24F});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 200, 90, channel(item.tint.a));
    SDL_RenderFillRect(renderer_, &fill);
    if (knob_ != nullptr) {
        const SDL_Rect k = toOutput({trackX + trackW * v - knob / 2.0F, r.y, knob, knob});
        SDL_SetTextureAlphaMod(knob_, channel(item.tint.a));
        SDL_RenderCopy(renderer_, knob_, nullptr, &k);
    }
    ++stats_.itemsDrawn;
}

void Renderer::drawText(const DrawItem& item, float scale) {
    TextEntry* e = textFor(item, scale);
    if (e == nullptr) {
        return;
    }
    stats_.missingGlyphs += e->missing;
    if (e->texture == nullptr) {
        return;
    }
    const Color& c = item.style.color;
    SDL_SetTextureColorMod(e->texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(e->texture, channel(c.a * item.tint.a));
    // The text was laid out in the label's own box, in output pixels; an animation only
    // moves and scales it. At rest it lands pixel for pixel.
    const float k = item.layoutRect.w > 0.0F ? item.rect.w / item.layoutRect.w : 1.0F;
    const SDL_Rect box = toOutput(item.rect);
    SDL_Rect dst{box.x + static_cast<int>(std::lround(static_cast<float>(e->x) * k)),
                 box.y + static_cast<int>(std::lround(static_cast<float>(e->y) * k)), e->w, e->h};
    if (k != 1.0F) {
        dst.w = static_cast<int>(std::lround(static_cast<float>(e->w) * k));
        dst.h = static_cast<int>(std::lround(static_cast<float>(e->h) * k));
    }
    if (!onScreen(dst)) {
        return;
    }
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
    ++stats_.itemsDrawn;
}

void Renderer::draw(const DrawList& list) {
    ++frame_;
    stats_ = {};
    int outW = 0;
    int outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
        outW = static_cast<int>(kReferenceWidth);
        outH = static_cast<int>(kReferenceHeight);
    }
    view_ = viewFor(outW, outH);
    const float scale = view_.scale;
    // Drawn in output pixels: SDL's logical size stays set between frames only so that it
    // maps the pointer into reference pixels.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1.0F, 1.0F);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Nothing of the layout spills onto the letterbox bars: a text shrunk to its limit, or
    // a picture on its way in, is cut at the layout's edge.
    clipToLayout();

    // Whatever lies under the last opaque picture that covers the whole screen cannot be
    // seen: start there (and paint nothing hidden behind it).
    std::size_t first = 0;
    bool firstCovers = false;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& it = list.items[i];
        if (channel(it.tint.a) < 255 || !coversScreen(it.rect)) {
            continue;
        }
        if (it.kind == DrawKind::ClipFrame) {
            first = i;  // clip frames are opaque
            firstCovers = true;
            break;
        }
        if (it.kind != DrawKind::Picture) {
            continue;
        }
        const SpriteEntry* e = spriteFor(keyFor(it));
        if (e != nullptr && e->opaque) {
            first = i;
            firstCovers = true;
            break;
        }
    }
    // Only what is not in the kept layer needs its pictures now (a layer being made
    // paints its own first).
    const std::size_t direct = keepLayers_ ? drawLayer(list, first, scale) : first;
    // The frame starts black (the letterbox bars), unless what is drawn first covers the
    // whole output anyway: the kept layer, bars included, or an opaque picture or clip
    // over the layout of a window that has no bars. Clearing is a pass over every pixel.
    const SDL_Rect layout = toOutput({0.0F, 0.0F, kReferenceWidth, kReferenceHeight});
    const bool noBars = layout.x <= 0 && layout.y <= 0 && layout.x + layout.w >= view_.width &&
                        layout.y + layout.h >= view_.height;
    if (direct == first && !(firstCovers && noBars)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    prepaint(list, direct);
    drawItems(list, direct, list.items.size(), scale);
    for (const SpriteKey& k : picturesAhead_) {
        stats_.fromAhead += prepainted_.contains(k) ? 0 : 1;
    }
    picturesAhead_.clear();
    prepainted_.clear();
    textsAhead_.clear();
    trimCaches();
    if (stats_.spritesPainted > 0) {
        handBackPaintBuffers();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth),
                             static_cast<int>(kReferenceHeight));
}

void Renderer::drawItems(const DrawList& list, std::size_t from, std::size_t to, float scale) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawItem& it = list.items[i];
        switch (it.kind) {
            case DrawKind::Picture:
                drawPicture(it);
                break;
            case DrawKind::ClipFrame:
                drawClip(it);
                break;
            case DrawKind::Slider:
                drawSlider(it);
                break;
            case DrawKind::Text:
                drawText(it, scale);
                break;
        }
    }
}

void Renderer::clipToLayout() {
    const SDL_Rect layout = toOutput({0.0F, 0.0F, kReferenceWidth, kReferenceHeight});
    SDL_RenderSetClipRect(renderer_, &layout);
}

}  // namespace ww
