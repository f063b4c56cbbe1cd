#include "desktop/renderer.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "content/clips.h"
#include "content/picture.h"
#include "desktop/text_layout.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// Pictures above this many bytes of textures make room by dropping the longest unused. A
// screen's pictures are painted at the size they are drawn, so a screenful fits easily.
constexpr std::size_t kSpriteBudgetBytes = 8U * 1024U * 1024U;
// The painters work in a buffer four times the size of the picture; above this many pixels
// only one such picture is painted at a time, so two big buffers never coexist.
constexpr long kBigPicturePixels = 512L * 512L;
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

// The software renderer's fast copies and blends want the byte order of its own surfaces
// (B, G, R, A in memory); the painters give R, G, B, A.
void swapRedBlue(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        std::swap(rgba[i], rgba[i + 2]);
    }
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

// Takes the picture's bytes: they are reordered in place before the upload.
SDL_Texture* textureFromRgba(SDL_Renderer* r, std::vector<std::uint8_t>& rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr) {
        return nullptr;
    }
    swapRedBlue(rgba);
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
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

bool isOpaque(const content::Picture& picture) {
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        if (picture.rgba[i] != 255) {
            return false;
        }
    }
    return !picture.rgba.empty();
}

Renderer::Renderer(SDL_Renderer* renderer, FontChain& fonts, bool keepStaticLayers)
    : renderer_(renderer), fonts_(fonts), keepLayers_(keepStaticLayers) {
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

Renderer::SpriteEntry* Renderer::spriteFor(const SpriteKey& key) {
    const Sprite& sprite = *key.sprite;
    auto it = sprites_.find(key);
    if (it != sprites_.end() && it->second.name != sprite.name()) {
        forget(it);
        it = sprites_.end();
    }
    if (it == sprites_.end()) {
        content::Picture pic;
        if (auto ready = prepainted_.find(key); ready != prepainted_.end()) {
            pic = std::move(ready->second);
            prepainted_.erase(ready);
        }
        if (pic.width != key.width || pic.height != key.height) {
            pic = content::paintSprite(sprite.name(), key.width, key.height);
        }
        SpriteEntry e;
        e.width = pic.width;
        e.height = pic.height;
        e.name = sprite.name();
        e.opaque = isOpaque(pic);
        e.texture = textureFromRgba(renderer_, pic.rgba, pic.width, pic.height);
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

SDL_Rect Renderer::toOutput(const Rect& r) const {
    const auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
    const int x0 = edge(view_.x + r.x * view_.scale);
    const int y0 = edge(view_.y + r.y * view_.scale);
    const int x1 = edge(view_.x + (r.x + r.w) * view_.scale);
    const int y1 = edge(view_.y + (r.y + r.h) * view_.scale);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Renderer::onScreen(const SDL_Rect& r) const {
    return r.w > 0 && r.h > 0 && r.x < view_.width && r.y < view_.height && r.x + r.w > 0 &&
           r.y + r.h > 0;
}

Renderer::SpriteKey Renderer::keyFor(const DrawItem& item) const {
    const content::Size natural = content::preferredSize(item.sprite->name());
    const SDL_Rect out = toOutput(item.rect);
    if (item.settled && out.w <= natural.width && out.h <= natural.height) {
        return {item.sprite, std::max(1, out.w), std::max(1, out.h)};
    }
    const float w = item.rect.w * view_.scale;
    const float h = item.rect.h * view_.scale;
    int level = 0;
    while (level < 3 && w * 2.0F <= static_cast<float>(natural.width >> level) &&
           h * 2.0F <= static_cast<float>(natural.height >> level)) {
        ++level;
    }
    return {item.sprite, std::max(1, natural.width >> level), std::max(1, natural.height >> level)};
}

void Renderer::prepaint(const DrawList& list, std::size_t first) {
    struct Job {
        SpriteKey key;
        std::string name;
        int w, h;
        content::Picture picture;
    };
    std::vector<Job> jobs;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture || channel(it.tint.a) == 0 ||
            !onScreen(toOutput(it.rect))) {
            continue;
        }
        const SpriteKey key = keyFor(it);
        const auto cached = sprites_.find(key);
        if ((cached != sprites_.end() && cached->second.name == it.sprite->name()) ||
            prepainted_.contains(key)) {
            continue;
        }
        const bool queued =
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        if (!queued) {
            jobs.push_back({key, it.sprite->name(), key.width, key.height, {}});
        }
    }
    if (jobs.size() < 2 || painterThreads_ < 2) {
        return;  // painted where they are drawn
    }
    std::atomic<std::size_t> next{0};
    std::mutex bigOne;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, painterThreads_);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(workers, jobs.size()); ++t) {
        pool.emplace_back([&] {
            for (std::size_t j = next++; j < jobs.size(); j = next++) {
                Job& job = jobs[j];
                std::unique_lock<std::mutex> big(bigOne, std::defer_lock);
                if (static_cast<long>(job.w) * job.h > kBigPicturePixels) {
                    big.lock();
                }
                job.picture = content::paintSprite(job.name, job.w, job.h);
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
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32,
                                      SDL_TEXTUREACCESS_STREAMING, kClipWidth, kClipHeight);
        if (e.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (e.frame != frame) {
        content::Picture pic = content::paintClipFrame(name, frame, kClipWidth, kClipHeight);
        if (pic.width == kClipWidth && pic.height == kClipHeight) {
            e.opaque = isOpaque(pic);
            swapRedBlue(pic.rgba);
            SDL_UpdateTexture(e.texture, nullptr, pic.rgba.data(), kClipWidth * 4);
        }
        e.frame = frame;
        ++stats_.clipFramesPainted;
    }
    return e.texture;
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
    SDL_Texture* t = clipFor(item.clipName, item.clipFrame);
    if (t == nullptr) {
        return;
    }
    const Uint8 alpha = channel(item.tint.a);
    SDL_SetTextureAlphaMod(t, alpha);
    const bool blend = !clips_[item.clipName].opaque || alpha < 255;
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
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
    const float scale = std::max(0.05F, outputScale());
    view_ = {scale, std::floor((static_cast<float>(outW) - kReferenceWidth * scale) / 2.0F),
             std::floor((static_cast<float>(outH) - kReferenceHeight * scale) / 2.0F), outW, outH};
    // Drawn in output pixels: SDL's logical size stays set between frames only so that it
    // maps the pointer into reference pixels.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1.0F, 1.0F);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Nothing of the layout spills onto the letterbox bars: a text shrunk to its limit, or
    // a picture on its way in, is cut at the layout's edge.
    clipToLayout();

    // Whatever lies under the last opaque picture that covers the whole screen cannot be
    // seen: start there (and paint nothing hidden behind it).
    std::size_t first = 0;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture || channel(it.tint.a) < 255 || !coversScreen(it.rect)) {
            continue;
        }
        const SpriteEntry* e = spriteFor(keyFor(it));
        if (e != nullptr && e->opaque) {
            first = i;
            break;
        }
    }
    // Only what is not in the kept layer needs its pictures now (a layer being made
    // paints its own first).
    const std::size_t direct = keepLayers_ ? drawLayer(list, first, scale) : first;
    prepaint(list, direct);
    drawItems(list, direct, list.items.size(), scale);
    prepainted_.clear();
    trimCaches();
    if (stats_.spritesPainted > 0) {
        handBackPaintBuffers();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth),
                             static_cast<int>(kReferenceHeight));
}

bool Renderer::sameItem(const DrawItem& item, const DrawItem& kept, const std::string& keptSprite) {
    if (item.kind != kept.kind || item.rect != kept.rect || item.tint != kept.tint ||
        item.settled != kept.settled || item.sprite != kept.sprite) {
        return false;
    }
    switch (item.kind) {
        case DrawKind::Picture:
            return item.sprite->name() == keptSprite;
        case DrawKind::ClipFrame:
            return item.clipName == kept.clipName && item.clipFrame == kept.clipFrame;
        case DrawKind::Slider:
            return item.value == kept.value;
        case DrawKind::Text: {
            const TextStyle& a = item.style;
            const TextStyle& b = kept.style;
            return item.text == kept.text && item.layoutRect == kept.layoutRect &&
                   a.size == b.size && a.color == b.color && a.align == b.align &&
                   a.bold == b.bold && a.wrap == b.wrap;
        }
    }
    return false;
}

std::size_t Renderer::drawLayer(const DrawList& list, std::size_t first, float scale) {
    const std::size_t count = list.items.size() - first;
    // How many items at the bottom are as they were in the last frame.
    std::size_t same = 0;
    while (same < count && same < previous_.size() &&
           sameItem(list.items[first + same], previous_[same], previousSprites_[same])) {
        ++same;
    }
    const bool sizeHolds = layerWidth_ == view_.width && layerHeight_ == view_.height;
    std::size_t drawn = first;
    if (layer_ != nullptr && sizeHolds && layerItems_ > 0 && layerItems_ <= same) {
        drawn = first + layerItems_;  // the kept layer still shows exactly these items
    } else if (same >= 2) {
        // Something in the kept layer changed (or there is none yet): what stood still
        // since the last frame becomes the new layer.
        if (layer_ == nullptr || !sizeHolds) {
            if (layer_ != nullptr) {
                SDL_DestroyTexture(layer_);
            }
            layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET,
                                       view_.width, view_.height);
            layerWidth_ = view_.width;
            layerHeight_ = view_.height;
        }
        layerItems_ = 0;
        if (layer_ != nullptr && SDL_SetRenderTarget(renderer_, layer_) == 0) {
            prepaint(list, first);
            // A new target starts without a clip: the layer is cut like the screen.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            clipToLayout();
            drawItems(list, first, first + same, scale);
            SDL_SetRenderTarget(renderer_, nullptr);
            clipToLayout();
            layerItems_ = same;
            drawn = first + same;
            stats_.layerRebuilt = true;
        }
    } else {
        layerItems_ = 0;  // too little stands still to be worth a picture of the screen
    }
    if (drawn > first) {
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
        stats_.fromLayer = static_cast<int>(drawn - first);
    }
    previous_.assign(list.items.begin() + static_cast<std::ptrdiff_t>(first), list.items.end());
    previousSprites_.clear();
    for (const DrawItem& it : previous_) {
        previousSprites_.push_back(it.sprite != nullptr ? it.sprite->name() : std::string());
    }
    return drawn;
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
