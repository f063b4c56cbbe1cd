// Fitting a label's text into its rectangle: word wrap (and a break anywhere between
// Chinese characters), then a smaller size until every line fits, so nothing is cut off
// in any language. Then the lines are drawn into one surface with a shared baseline.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_label.h"

struct SDL_Surface;

namespace ww {

class FontChain;

struct TextLines {
    std::vector<std::u32string> lines;
    std::vector<int> widths;
    int pixels = 0;  // the size the text was fitted at
    int lineSkip = 0;
    int height = 0;     // of the whole block
    bool fits = false;  // false only when even the smallest size overflows
};

// Lays the text out in a box of boxWidth x boxHeight pixels, starting at `pixels` and
// shrinking until it fits (never below a legible minimum).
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
