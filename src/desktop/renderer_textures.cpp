// Painted pixels into SDL textures, in the byte order the software renderer copies fastest.
#include "desktop/renderer_textures.h"

#include <utility>

namespace ww {

void swapRedBlue(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        std::swap(rgba[i], rgba[i + 2]);
    }
}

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

}  // namespace ww
