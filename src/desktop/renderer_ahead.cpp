// The renderer's first frame painted ahead: its pictures and texts made before the SDL
// renderer exists, and taken over by a renderer whose output has the size they were made for.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "desktop/font_chain.h"
#include "platform/sprite.h"

namespace ww {

bool Renderer::paintAhead(Ahead& ahead, const DrawList& list, unsigned threads,
                          const KeptPictures& kept) {
    std::vector<SpriteKey> keys = picturesShown(viewFor(ahead.width, ahead.height), list, 0);
    std::erase_if(keys, [&](const SpriteKey& key) {
        const auto& pictures = kept.pictures;
        const auto k = std::find_if(pictures.begin(), pictures.end(), [&](const KeptPicture& p) {
            return p.width == key.width && p.height == key.height && p.sprite == key.sprite->name();
        });
        if (k == pictures.end()) {
            return false;
        }
        ReadyPicture& ready = ahead.pictures[key];
        ready.bgra.width = k->width;
        ready.bgra.height = k->height;
        ready.opaque = k->opaque;
        ready.kept = k->bgra;
        ready.keptFile = kept.file;
        return true;
    });
    paintPictures(keys, threads, ahead.pictures);
    return keys.empty();
}

std::vector<KeptPicture> Renderer::keptFrom(const Ahead& ahead) {
    std::vector<KeptPicture> out;
    for (const auto& [key, ready] : ahead.pictures) {
        if (ready.bytes() == nullptr || ready.bgra.width < 1 || ready.bgra.height < 1) {
            continue;  // nothing was painted
        }
        out.push_back(
            {key.sprite->name(), ready.bgra.width, ready.bgra.height, ready.opaque, ready.bytes()});
    }
    return out;
}

namespace {

// A kept text as the renderer takes it: a surface of its own, in the rasteriser's format.
RasterText fromKept(const KeptPicture& k) {
    RasterText out;
    out.x = k.x;
    out.y = k.y;
    out.missingGlyphs = k.missing;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, k.width, k.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) {
        return out;
    }
    const auto row = static_cast<std::size_t>(k.width) * 4U;
    for (int y = 0; y < k.height; ++y) {
        std::memcpy(
            static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
            k.bgra + static_cast<std::size_t>(y) * row, row);
    }
    out.surface.reset(s);
    return out;
}

}  // namespace

bool Renderer::rasteriseAhead(Ahead& ahead, const DrawList& list, FontChain& fonts,
                              const KeptPictures& kept) {
    const float scale = viewFor(ahead.width, ahead.height).scale;
    bool allKept = true;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawKind::Text) {
            continue;
        }
        std::string key = textKey(item, scale);
        if (ahead.texts.contains(key)) {
            continue;
        }
        const auto& texts = kept.pictures;
        const auto k = std::find_if(texts.begin(), texts.end(),
                                    [&](const KeptPicture& p) { return p.sprite == key; });
        if (k != texts.end()) {
            ahead.texts.emplace(std::move(key), fromKept(*k));
            continue;
        }
        RasterText made = rasterise(fonts, item, scale);
        // A text with no pixels (an empty one) is not kept, and costs nothing to make.
        allKept = allKept && !made.surface;
        ahead.texts.emplace(std::move(key), std::move(made));
    }
    return allKept;
}

std::vector<KeptPicture> Renderer::keptTextsFrom(const Ahead& ahead) {
    std::vector<KeptPicture> out;
    for (const auto& [key, text] : ahead.texts) {
        const SDL_Surface* s = text.surface.get();
        // The rasteriser's blocks are whole rows of ARGB pixels, without padding.
        if (s == nullptr || s->w < 1 || s->h < 1 || s->pitch != s->w * 4) {
            continue;
        }
        out.push_back({key, s->w, s->h, false, static_cast<const std::uint8_t*>(s->pixels), text.x,
                       text.y, text.missingGlyphs});
    }
    return out;
}

void Renderer::takeAhead(Ahead&& ahead) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != ahead.width ||
        h != ahead.height) {
        return;  // painted for another size: the keys would not match anyway
    }
    for (auto& [key, picture] : ahead.pictures) {
        picturesAhead_.push_back(key);
        prepainted_[key] = std::move(picture);
    }
    for (auto& [key, text] : ahead.texts) {
        textsAhead_[key] = std::move(text);
    }
}

}  // namespace ww
