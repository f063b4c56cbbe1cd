// Painted pixels into SDL textures, in the byte order the software renderer copies fastest.
#include "desktop/renderer_textures.h"

#include <utility>

namespace ww {

void swapRedBlue(std::uint8_t* pixels, std::size_t bytes) {
    // Testing i + 3 rather than bytes - 3 keeps the unsigned sum from wrapping when bytes is 0;
    // with 10 bytes, the pixels at 0 and 4 are swapped and the last two bytes stay.
    for (std::size_t i = 0; i + 3 < bytes; i += 4) {
        std::swap(pixels[i], pixels[i + 2]);
    }
}

bool allOpaque(const std::uint8_t* pixels, std::size_t bytes) {
    // Alpha is byte 3 in both orders, so this works before or after swapRedBlue; an empty buffer
    // counts as opaque.
    for (std::size_t i = 3; i < bytes; i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

SDL_Texture* textureFromBgra(SDL_Renderer* r, const std::uint8_t* bgra, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, bgra, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* textureFromRgba(SDL_Renderer* r, std::vector<std::uint8_t>& rgba, int w, int h) {
    // The caller's buffer stays in B, G, R, A order; passing it here again would swap it back.
    swapRedBlue(rgba);
    return textureFromBgra(r, rgba.data(), w, h);
}

SDL_Texture* wholeOutputTexture(SDL_Renderer* r, const std::uint8_t* bgra, int w, int h) {
    int outW = 0;
    int outH = 0;
    // drawWholeOutput copies without a target rectangle, so another size would be stretched.
    if (SDL_GetRendererOutputSize(r, &outW, &outH) != 0 || outW != w || outH != h) {
        return nullptr;
    }
    SDL_Texture* whole = textureFromBgra(r, bgra, w, h);
    if (whole != nullptr) {
        // Replaces the blending textureFromBgra set, so the frame overwrites what lies beneath.
        SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
    }
    return whole;
}

void drawWholeOutput(SDL_Renderer* r, SDL_Texture* whole) {
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderSetScale(r, 1.0F, 1.0F);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, whole, nullptr, nullptr);
    // SDL runs the queued copy before it lets the texture go.
    SDL_DestroyTexture(whole);
}

}  // namespace ww
