// Texts drawn with the game's fonts: the fonts' measure for the fitting rules, and the rasteriser.
#include "desktop/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/font_chain.h"

namespace ww {
namespace {

// The fonts' answers to the fitting rules: widths run by run through the face that draws
// each character, line metrics from the primary face.
class FontMeasure final : public TextMeasure {
  public:
    explicit FontMeasure(FontChain& fonts) : fonts_(fonts) {}
    // Measures the same runs that rasteriseText() draws, so a line's measured width agrees with
    // the room it takes. A run without a face counts half the pixel size per character, multiplied
    // before halving: 3 characters at 25 pixels give 75 / 2 = 37.
    int width(std::u32string_view text, bool bold, int pixels) override {
        int total = 0;
        for (const FontRun& run : fonts_.runs(text, bold, pixels)) {
            if (run.font == nullptr) {
                // No face has it: the primary face's box is what would be drawn.
                total += static_cast<int>(run.text.size()) * pixels / 2;
                continue;
            }
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(run.font, encodeUtf8(run.text).c_str(), &w, &h);
            total += w;
        }
        return total;
    }
    int ascent(bool bold, int pixels) override { return fonts_.ascent(bold, pixels); }
    int lineSkip(bool bold, int pixels) override { return fonts_.lineSkip(bold, pixels); }

  private:
    FontChain& fonts_;
};

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

// The measure only borrows the fonts and lives for this one call.
TextLines fitText(FontChain& fonts, std::u32string_view text, const TextStyle& style, int pixels,
                  int boxWidth, int boxHeight) {
    FontMeasure measure(fonts);
    return fitText(measure, text, style, pixels, boxWidth, boxHeight);
}

// Fits the text first, then draws its lines into a block as wide as the widest of them, and last
// places that block in the box; x and y are relative to the box's corner. The surface stays unset
// for empty text, a box under one pixel or a failed allocation.
RasterText rasteriseText(FontChain& fonts, std::string_view utf8, const TextStyle& style,
                         float scale, int boxWidth, int boxHeight) {
    RasterText out;
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty() || boxWidth < 1 || boxHeight < 1) {
        return out;
    }
    const int start = static_cast<int>(std::lround(style.size * scale));
    // The fit may settle on another size than the start, so all drawing below uses the layout's
    // pixels.
    out.layout = fitText(fonts, text, style, start, boxWidth, boxHeight);
    const TextLines& l = out.layout;
    int blockWidth = 1;
    for (int w : l.widths) {
        blockWidth = std::max(blockWidth, w);
    }
    const int blockHeight = std::max(1, l.height);
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) {
        return out;
    }
    out.surface.reset(block);
    // White with zero alpha: the colour is the same in every pixel and only alpha carries the
    // shape, so filtering between neighbours cannot darken the edges.
    SDL_FillRect(block, nullptr, 0x00FFFFFF);
    const int ascent = fonts.ascent(style.bold, l.pixels);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        int x = 0;
        if (style.align == TextAlign::Center) {
            x = (blockWidth - l.widths[i]) / 2;
        } else if (style.align == TextAlign::Right) {
            x = blockWidth - l.widths[i];
        }
        // With an ascent of 30 and a line skip of 40, the second line's baseline is at 70. A face
        // whose own ascent is 26 then starts its rows at 44, which keeps mixed faces on one
        // baseline.
        const int baseline = static_cast<int>(i) * l.lineSkip + ascent;
        for (FontRun& run : fonts.runs(l.lines[i], style.bold, l.pixels)) {
            TTF_Font* font = run.font;
            if (font == nullptr) {
                out.missingGlyphs += static_cast<int>(run.text.size());
                x += static_cast<int>(run.text.size()) * l.pixels / 2;
                continue;
            }
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, encodeUtf8(run.text).c_str(), white);
            if (glyphs == nullptr) {
                continue;
            }
            // The loop below takes alpha from the top byte of 32-bit pixels, so the glyphs must be
            // in the block's format.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (argb == nullptr) {
                continue;
            }
            // Runs may overlap by a pixel of overhang: keep the stronger coverage.
            const int top = baseline - FontChain::faceAscent(font);
            for (int y = 0; y < argb->h; ++y) {
                const int by = top + y;
                if (by < 0 || by >= block->h) {
                    continue;
                }
                // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its
                // width.
                const auto* src = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) +
                                                      by * block->pitch);
                for (int px = 0; px < argb->w; ++px) {
                    const int bx = x + px;
                    if (bx < 0 || bx >= block->w) {
                        continue;
                    }
                    // A plain copy would let this run's transparent pixels erase its neighbour's
                    // edge; with 0x40 over 0xC0, 0xC0 stays.
                    const Uint32 a = std::max(src[px] >> 24, dst[bx] >> 24);
                    dst[bx] = (a << 24) | 0x00FFFFFFU;
                }
            }
            x += argb->w;
            SDL_FreeSurface(argb);
        }
    }
    out.x = boxWidth - blockWidth;
    if (style.align == TextAlign::Center) {
        out.x = (boxWidth - blockWidth) / 2;
    } else if (style.align == TextAlign::Left) {
        out.x = 0;
    }
    // Height is centred whatever the alignment. A block of 120 in a box of 100 gives -10, spilling
    // equally above and below.
    out.y = (boxHeight - blockHeight) / 2;
    return out;
}

}  // namespace ww
