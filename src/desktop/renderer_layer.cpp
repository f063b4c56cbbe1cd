// The renderer's kept bottom layer: the items at the bottom of the list that did not change
// since the last frame, kept drawn in one picture of the output's size.
#include "desktop/renderer.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sprite.h"

namespace ww {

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
        // The whole output, bars and all: the frame needs no clearing under it.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
        clipToLayout();
        stats_.fromLayer = static_cast<int>(drawn - first);
    }
    previous_.assign(list.items.begin() + static_cast<std::ptrdiff_t>(first), list.items.end());
    previousSprites_.clear();
    for (const DrawItem& it : previous_) {
        previousSprites_.push_back(it.sprite != nullptr ? it.sprite->name() : std::string());
    }
    return drawn;
}

}  // namespace ww
