// The renderer's first frame painted ahead: its pictures and texts made before the SDL
// renderer exists, and taken over by a renderer whose output has the size they were made for.
#include "desktop/renderer.h"

#include <SDL.h>

#include <utility>

#include "desktop/font_chain.h"

namespace ww {

void Renderer::paintAhead(Ahead& ahead, const DrawList& list, unsigned threads) {
    const std::vector<SpriteKey> keys = picturesShown(viewFor(ahead.width, ahead.height), list, 0);
    paintPictures(keys, threads, ahead.pictures);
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
