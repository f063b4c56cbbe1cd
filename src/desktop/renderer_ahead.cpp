// The renderer's first frame painted ahead: its pictures and texts made before the SDL
// renderer exists, and taken over by a renderer whose output has the size they were made for.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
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

void Renderer::rasteriseAhead(Ahead& ahead, const DrawList& list, FontChain& fonts) {
    const float scale = viewFor(ahead.width, ahead.height).scale;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawKind::Text) {
            continue;
        }
        std::string key = textKey(item, scale);
        if (!ahead.texts.contains(key)) {
            ahead.texts.emplace(std::move(key), rasterise(fonts, item, scale));
        }
    }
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
