#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "content/picture.h"
// The clips arrive with the content module's clip painter; until it is in the tree the
// clip surface stays dark (the reveal after it is unaffected).
#include "content/clips.h"
#include "desktop/text_layout.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// Pictures above this many bytes of textures make room by dropping the longest unused.
constexpr std::size_t kSpriteBudgetBytes = 24U * 1024U * 1024U;
// Texts unused for this many frames go once the cache holds more than kTextKeep.
constexpr std::size_t kTextKeep = 400;
constexpr std::uint64_t kTextIdleFrames = 120;
// Clip frames are painted at a quarter of the reference size and scaled up: the clips are
// soft light shows, and a quarter keeps a frame well inside the frame time.
constexpr int kClipWidth = 270;
constexpr int kClipHeight = 480;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

SDL_FRect toFRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

bool coversScreen(const Rect& r) {
    return r.x <= 0.0F && r.y <= 0.0F && r.x + r.w >= kReferenceWidth &&
           r.y + r.h >= kReferenceHeight;
}

std::string textKey(const DrawItem& item, float scale) {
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

SDL_Texture* textureFromRgba(SDL_Renderer* r, const std::uint8_t* rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontChain& fonts) : renderer_(renderer), fonts_(fonts) {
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
    knob_ = textureFromRgba(renderer_, px.data(), kKnob, kKnob);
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

Renderer::SpriteEntry* Renderer::spriteFor(const Sprite& sprite, const Rect& drawn, float scale) {
    const content::Size natural = content::preferredSize(sprite.name());
    const int level = levelFor(sprite, drawn, scale);
    const SpriteKey key{&sprite, level};
    auto it = sprites_.find(key);
    if (it != sprites_.end() && it->second.name != sprite.name()) {
        forget(it);
        it = sprites_.end();
    }
    if (it == sprites_.end()) {
        const int w = std::max(1, natural.width >> level);
        const int h = std::max(1, natural.height >> level);
        content::Picture pic;
        if (auto ready = prepainted_.find(key); ready != prepainted_.end()) {
            pic = std::move(ready->second);
            prepainted_.erase(ready);
        }
        if (pic.width != w || pic.height != h) {
            pic = content::paintSprite(sprite.name(), w, h);
        }
        SpriteEntry e;
        e.width = pic.width;
        e.height = pic.height;
        e.name = sprite.name();
        e.opaque = true;
        for (std::size_t i = 3; i < pic.rgba.size(); i += 4) {
            if (pic.rgba[i] != 255) {
                e.opaque = false;
                break;
            }
        }
        e.texture = textureFromRgba(renderer_, pic.rgba.data(), pic.width, pic.height);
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

int Renderer::levelFor(const Sprite& sprite, const Rect& drawn, float scale) {
    const content::Size natural = content::preferredSize(sprite.name());
    int level = 0;
    while (level < 3 && drawn.w * scale * 2.0F <= static_cast<float>(natural.width >> level) &&
           drawn.h * scale * 2.0F <= static_cast<float>(natural.height >> level)) {
        ++level;
    }
    return level;
}

void Renderer::prepaint(const DrawList& list, std::size_t first, float scale) {
    struct Job {
        SpriteKey key;
        std::string name;
        int w, h;
        content::Picture picture;
    };
    std::vector<Job> jobs;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture) {
            continue;
        }
        const SpriteKey key{it.sprite, levelFor(*it.sprite, it.rect, scale)};
        const auto cached = sprites_.find(key);
        if (cached != sprites_.end() && cached->second.name == it.sprite->name()) {
            continue;
        }
        const bool queued =
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        if (!queued) {
            const content::Size natural = content::preferredSize(it.sprite->name());
            jobs.push_back({key,
                            it.sprite->name(),
                            std::max(1, natural.width >> key.level),
                            std::max(1, natural.height >> key.level),
                            {}});
        }
    }
    if (jobs.size() < 2) {
        return;  // one picture is painted where it is drawn
    }
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 2U);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(workers, jobs.size()); ++t) {
        pool.emplace_back([&] {
            for (std::size_t j = next++; j < jobs.size(); j = next++) {
                jobs[j].picture = content::paintSprite(jobs[j].name, jobs[j].w, jobs[j].h);
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    for (Job& j : jobs) {
        prepainted_[j.key] = std::move(j.picture);
    }
}

void Renderer::forget(SpriteMap::iterator it) {
    spriteBytes_ -= static_cast<std::size_t>(it->second.width) *
                    static_cast<std::size_t>(it->second.height) * 4U;
    SDL_DestroyTexture(it->second.texture);
    sprites_.erase(it);
}

Renderer::TextEntry* Renderer::textFor(const DrawItem& item, float scale) {
    const std::string key = textKey(item, scale);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const int boxW = std::max(1, static_cast<int>(std::floor(item.layoutRect.w * scale)));
        const int boxH = std::max(1, static_cast<int>(std::floor(item.layoutRect.h * scale)));
        RasterText raster = rasteriseText(fonts_, item.text, item.style, scale, boxW, boxH);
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
        it = texts_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

SDL_Texture* Renderer::clipFor(const std::string& name, long frame) {
    ClipEntry& e = clips_[name];
    if (e.texture == nullptr) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STREAMING, kClipWidth, kClipHeight);
        if (e.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (e.frame != frame) {
        const content::Picture pic = content::paintClipFrame(name, frame, kClipWidth, kClipHeight);
        if (pic.width == kClipWidth && pic.height == kClipHeight) {
            SDL_UpdateTexture(e.texture, nullptr, pic.rgba.data(), kClipWidth * 4);
        }
        e.frame = frame;
        ++stats_.clipFramesPainted;
    }
    return e.texture;
}

void Renderer::drawPicture(const DrawItem& item, float scale) {
    SpriteEntry* e = spriteFor(*item.sprite, item.rect, scale);
    if (e == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(e->texture, channel(item.tint.r), channel(item.tint.g),
                           channel(item.tint.b));
    SDL_SetTextureAlphaMod(e->texture, channel(item.tint.a));
    const SDL_FRect dst = toFRect(item.rect);
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

void Renderer::drawClip(const DrawItem& item) {
    SDL_Texture* t = clipFor(item.clipName, item.clipFrame);
    if (t == nullptr) {
        return;
    }
    SDL_SetTextureAlphaMod(t, channel(item.tint.a));
    const SDL_FRect dst = toFRect(item.rect);
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void Renderer::drawSlider(const DrawItem& item) {
    const Rect& r = item.rect;
    const float v = std::clamp(item.value, 0.0F, 1.0F);
    const float knob = r.h;
    // The filled part of the track runs from the left end to the knob's centre.
    const float trackX = r.x + knob / 2.0F;
    const float trackW = r.w - knob;
    const SDL_FRect fill{trackX, r.y + r.h * 0.38F, trackW * v, r.h * 0.24F};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 200, 90, channel(item.tint.a));
    SDL_RenderFillRectF(renderer_, &fill);
    if (knob_ != nullptr) {
        const SDL_FRect k{trackX + trackW * v - knob / 2.0F, r.y, knob, knob};
        SDL_SetTextureAlphaMod(knob_, channel(item.tint.a));
        SDL_RenderCopyF(renderer_, knob_, nullptr, &k);
    }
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
    // The text was laid out in the label's own box; an animation only moves and scales it.
    const float k = item.layoutRect.w > 0.0F ? item.rect.w / item.layoutRect.w : 1.0F;
    const SDL_FRect dst{item.rect.x + static_cast<float>(e->x) / scale * k,
                        item.rect.y + static_cast<float>(e->y) / scale * k,
                        static_cast<float>(e->w) / scale * k, static_cast<float>(e->h) / scale * k};
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

void Renderer::draw(const DrawList& list) {
    ++frame_;
    stats_ = {};
    const float scale = std::max(0.05F, outputScale());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Whatever lies under the last opaque picture that covers the whole screen cannot be
    // seen: start there (and paint nothing hidden behind it).
    std::size_t first = 0;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture || it.tint.a < 1.0F || !coversScreen(it.rect)) {
            continue;
        }
        const SpriteEntry* e = spriteFor(*it.sprite, it.rect, scale);
        if (e != nullptr && e->opaque) {
            first = i;
            break;
        }
    }
    prepaint(list, first, scale);
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        switch (it.kind) {
            case DrawKind::Picture:
                drawPicture(it, scale);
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
        ++stats_.itemsDrawn;
    }
    prepainted_.clear();
    trimCaches();
}

void Renderer::trimCaches() {
    if (texts_.size() > kTextKeep) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.lastUsed + kTextIdleFrames < frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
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
