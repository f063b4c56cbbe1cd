// A label's text drawn with the game's fonts: fitted into its rectangle by the shared
// fitting rules, then the lines drawn into one surface with a shared baseline.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_label.h"
#include "view/text_fit.h"

struct SDL_Surface;

namespace ww {

class FontChain;

// The fitting rules measured with the game's fonts.
[[nodiscard]] TextLines fitText(FontChain& fonts, std::u32string_view text, const TextStyle& style,
                                int pixels, int boxWidth, int boxHeight);

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RasterText {
    SurfacePtr surface;  // white glyphs on transparent; the colour is applied when drawn
    int x = 0;           // where the block sits in the box, in pixels
    int y = 0;
    int missingGlyphs = 0;  // characters no face could draw
    TextLines layout;
};

// The label's text rendered for a box of that many pixels. An empty text gives no surface.
[[nodiscard]] RasterText rasteriseText(FontChain& fonts, std::string_view utf8,
                                       const TextStyle& style, float scale, int boxWidth,
                                       int boxHeight);

}  // namespace ww
