// What every part of the renderer needs to turn painted pixels into SDL textures: a
// colour channel as a byte, and a picture uploaded in the software renderer's byte order.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ww {

inline Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

// The software renderer's fast copies and blends want the byte order of its own surfaces
// (B, G, R, A in memory); the painters give R, G, B, A.
void swapRedBlue(std::uint8_t* pixels, std::size_t bytes);
inline void swapRedBlue(std::vector<std::uint8_t>& rgba) {
    swapRedBlue(rgba.data(), rgba.size());
}

// True when every pixel of those 4-byte pixels has full opacity (either byte order).
[[nodiscard]] bool allOpaque(const std::uint8_t* pixels, std::size_t bytes);

// Takes the picture's bytes: they are reordered in place before the upload.
SDL_Texture* textureFromRgba(SDL_Renderer* r, std::vector<std::uint8_t>& rgba, int w, int h);
// The same for bytes already in the software renderer's order.
SDL_Texture* textureFromBgra(SDL_Renderer* r, const std::uint8_t* bgra, int w, int h);

// A picture of the whole output (a frame drawn whole elsewhere) as a texture, or nothing
// when the output is not w x h or SDL cannot make it.
SDL_Texture* wholeOutputTexture(SDL_Renderer* r, const std::uint8_t* bgra, int w, int h);
// Draws such a texture over all of the output, pixel for pixel, bars included, and lets it
// go; the caller presents. Leaves the renderer without a logical size.
void drawWholeOutput(SDL_Renderer* r, SDL_Texture* whole);

}  // namespace ww
