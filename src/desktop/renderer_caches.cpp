// The renderer's texture caches: sprites per painted size, texts per style and box, the
// frame of each clip, and what makes room when they grow.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/clips.h"
#include "content/picture.h"
#include "desktop/renderer_textures.h"
#include "desktop/text_layout.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// Pictures above this many bytes of textures make room by dropping the longest unused. A
// screen's pictures are painted at the size they are drawn, so a screenful fits easily.
constexpr std::size_t kSpriteBudgetBytes = 8U * 1024U * 1024U;
// Texts unused for this many frames go once the cache holds more than kTextKeep.
constexpr std::size_t kTextKeep = 400;
constexpr std::uint64_t kTextIdleFrames = 120;
// Texts off screen also go, longest unused first, once their textures pass this many bytes:
// a page of statistics weighs as much as a few hundred captions, so a count alone lets a
// walk through the history and statistics pages pile up megabytes nobody is looking at.
constexpr std::size_t kTextBudgetBytes = 4U * 1024U * 1024U;
// Clip frames are painted at a quarter of the reference size and scaled up: the clips are
// soft light shows, and a quarter keeps a frame well inside the frame time.
constexpr int kClipWidth = 270;
constexpr int kClipHeight = 480;

}  // namespace

std::string Renderer::textKey(const DrawItem& item, float scale) {
    const TextStyle& s = item.style;
    std::string key = item.text;
    key.push_back('\0');
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.2f|%d|%d|%d|%.1f|%.1f|%.3f", static_cast<double>(s.size),
                  static_cast<int>(s.align), s.bold ? 1 : 0, s.wrap ? 1 : 0,
                  static_cast<double>(item.layoutRect.w), static_cast<double>(item.layoutRect.h),
                  static_cast<double>(scale));
    key += buf;
    return key;
}

RasterText Renderer::rasterise(FontChain& fonts, const DrawItem& item, float scale) {
    const int boxW = std::max(1, static_cast<int>(std::floor(item.layoutRect.w * scale)));
    const int boxH = std::max(1, static_cast<int>(std::floor(item.layoutRect.h * scale)));
    return rasteriseText(fonts, item.text, item.style, scale, boxW, boxH);
}

bool isOpaque(const content::Picture& picture) {
    return !picture.rgba.empty() && allOpaque(picture.rgba.data(), picture.rgba.size());
}

Renderer::SpriteEntry* Renderer::spriteFor(const SpriteKey& key) {
    const Sprite& sprite = *key.sprite;
    auto it = sprites_.find(key);
    if (it != sprites_.end() && it->second.name != sprite.name()) {
        forget(it);
        it = sprites_.end();
    }
    if (it == sprites_.end()) {
        ReadyPicture ready;
        if (auto painted = prepainted_.find(key); painted != prepainted_.end()) {
            ready = std::move(painted->second);
            prepainted_.erase(painted);
        }
        const content::Picture& pic = ready.bgra;
        if (pic.width != key.width || pic.height != key.height || ready.bytes() == nullptr) {
            ready = {};
            ready.bgra = content::paintSprite(sprite.name(), key.width, key.height);
            ready.opaque = isOpaque(ready.bgra);
            swapRedBlue(ready.bgra.rgba);
        }
        SpriteEntry e;
        e.width = pic.width;
        e.height = pic.height;
        e.name = sprite.name();
        e.opaque = ready.opaque;
        e.texture = textureFromBgra(renderer_, ready.bytes(), pic.width, pic.height);
        if (e.texture == nullptr) {
            return nullptr;
        }
        ++stats_.spritesPainted;
        spriteBytes_ +=
            static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height) * 4U;
        it = sprites_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void Renderer::forget(SpriteMap::iterator it) {
    spriteBytes_ -= static_cast<std::size_t>(it->second.width) *
                    static_cast<std::size_t>(it->second.height) * 4U;
    SDL_DestroyTexture(it->second.texture);
    sprites_.erase(it);
}

std::size_t Renderer::textureBytes(const TextEntry& e) {
    return e.texture == nullptr
               ? 0U
               : static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4U;
}

Renderer::TextMap::iterator Renderer::forgetText(TextMap::iterator it) {
    textBytes_ -= textureBytes(it->second);
    SDL_DestroyTexture(it->second.texture);
    return texts_.erase(it);
}

Renderer::TextEntry* Renderer::textFor(const DrawItem& item, float scale) {
    const std::string key = textKey(item, scale);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        RasterText raster;
        if (auto ready = textsAhead_.find(key); ready != textsAhead_.end()) {
            raster = std::move(ready->second);
            textsAhead_.erase(ready);
            ++stats_.fromAhead;
        } else {
            raster = rasterise(fonts_, item, scale);
        }
        ++stats_.textsRasterised;
        TextEntry e;
        e.missing = raster.missingGlyphs;
        if (raster.surface) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, raster.surface.get());
            if (e.texture != nullptr) {
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            }
            e.x = raster.x;
            e.y = raster.y;
            e.w = raster.surface->w;
            e.h = raster.surface->h;
        }
        textBytes_ += textureBytes(e);
        it = texts_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

SDL_Texture* Renderer::clipFor(const std::string& name, long frame, const SDL_Rect& shown) {
    // Painted at the size shown, SDL copies the frame pixel for pixel; scaling a smaller one
    // up costs more than painting the whole frame does.
    const bool full = clipPainter_ != nullptr;
    const int width = full ? std::max(1, shown.w) : kClipWidth;
    const int height = full ? std::max(1, shown.h) : kClipHeight;
    ClipEntry& e = clips_[name];
    if (e.texture != nullptr && (e.width != width || e.height != height)) {
        SDL_DestroyTexture(e.texture);
        e = {};
    }
    if (e.texture == nullptr) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
        if (e.texture == nullptr) {
            return nullptr;
        }
        e.width = width;
        e.height = height;
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (e.frame != frame) {
        // Painted in the renderer's own byte order, and opaque by the painter's contract:
        // nothing to reorder or scan.
        if (full) {
            // While the worker finishes a frame, the one just before it stays on screen; a
            // clip that starts again, or jumps, shows its own frame at once.
            const bool shownIsClose = e.frame >= 0 && e.frame < frame && frame - e.frame <= 4;
            const std::vector<std::uint8_t>* px =
                clipPainter_->frame(name, frame, width, height, shownIsClose);
            if (px == nullptr) {
                return e.texture;
            }
            SDL_UpdateTexture(e.texture, nullptr, px->data(), width * 4);
        } else {
            clipScratch_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                4U);
            content::paintClipFrameBgra(name, static_cast<int>(frame), width, height,
                                        clipScratch_.data());
            SDL_UpdateTexture(e.texture, nullptr, clipScratch_.data(), width * 4);
        }
        e.frame = frame;
        ++stats_.clipFramesPainted;
    }
    return e.texture;
}

void Renderer::trimCaches() {
    if (texts_.size() > kTextKeep) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.lastUsed + kTextIdleFrames < frame_) {
                it = forgetText(it);
            } else {
                ++it;
            }
        }
    }
    if (textBytes_ > kTextBudgetBytes) {
        std::vector<TextMap::iterator> idle;
        for (auto it = texts_.begin(); it != texts_.end(); ++it) {
            if (it->second.lastUsed < frame_) {
                idle.push_back(it);
            }
        }
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            return a->second.lastUsed < b->second.lastUsed;
        });
        for (auto it = idle.begin(); it != idle.end() && textBytes_ > kTextBudgetBytes; ++it) {
            forgetText(*it);
        }
    }
    while (spriteBytes_ > kSpriteBudgetBytes) {
        auto oldest = sprites_.end();
        for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
            if (it->second.lastUsed < frame_ &&
                (oldest == sprites_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == sprites_.end()) {
            break;  // everything is on screen now
        }
        forget(oldest);
    }
}

}  // namespace ww
