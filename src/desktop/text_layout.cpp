#include "desktop/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/font_chain.h"

namespace ww {
namespace {

constexpr int kMinimumPixels = 9;
constexpr float kShrinkStep = 0.92F;

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that must not start a line.
bool isClosing(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'·':
        case U'!':
        case U'?':
        case U',':
        case U'.':
        case U':':
        case U';':
        case U')':
            return true;
        default:
            return false;
    }
}

// Splits a paragraph into the pieces a line may end after.
std::vector<std::u32string> segments(std::u32string_view p) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        const char32_t next = i + 1 < p.size() ? p[i + 1] : U'\0';
        cur.push_back(c);
        const bool after = c == U' ' || c == U'-' || c == U'/' || isCjk(c);
        const bool before = next != U'\0' && isCjk(next);
        if ((after || before) && next != U'\0' && next != U' ' && !isClosing(next)) {
            out.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty()) {
        out.push_back(std::move(cur));
    }
    return out;
}

std::u32string trimmed(std::u32string s) {
    while (!s.empty() && s.back() == U' ') {
        s.pop_back();
    }
    std::size_t start = 0;
    while (start < s.size() && s[start] == U' ') {
        ++start;
    }
    return s.substr(start);
}

int measure(FontChain& fonts, std::u32string_view text, bool bold, int pixels) {
    int total = 0;
    for (const FontRun& run : fonts.runs(text, bold, pixels)) {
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

std::vector<std::u32string> paragraphs(std::u32string_view text) {
    std::vector<std::u32string> out(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            out.emplace_back();
        } else if (c != U'\r') {
            out.back().push_back(c);
        }
    }
    return out;
}

// Greedy wrap of one paragraph at one size; `chars` breaks inside words too.
void wrapParagraph(FontChain& fonts, const std::u32string& p, bool bold, int pixels, int width,
                   bool chars, std::vector<std::u32string>& lines) {
    std::vector<std::u32string> pieces;
    if (chars) {
        for (char32_t c : p) {
            pieces.emplace_back(1, c);
        }
    } else {
        pieces = segments(p);
    }
    std::u32string line;
    for (const std::u32string& piece : pieces) {
        std::u32string candidate = line + piece;
        if (line.empty() || measure(fonts, trimmed(candidate), bold, pixels) <= width) {
            line = std::move(candidate);
            continue;
        }
        lines.push_back(trimmed(line));
        line = piece;
    }
    lines.push_back(trimmed(line));
}

TextLines layoutAt(FontChain& fonts, std::u32string_view text, const TextStyle& style, int pixels,
                   int boxWidth, bool chars) {
    TextLines out;
    out.pixels = pixels;
    for (const std::u32string& p : paragraphs(text)) {
        if (style.wrap) {
            wrapParagraph(fonts, p, style.bold, pixels, boxWidth, chars, out.lines);
        } else {
            out.lines.push_back(p);
        }
    }
    int widest = 0;
    for (const std::u32string& l : out.lines) {
        out.widths.push_back(measure(fonts, l, style.bold, pixels));
        widest = std::max(widest, out.widths.back());
    }
    out.lineSkip = fonts.lineSkip(style.bold, pixels);
    const int n = static_cast<int>(out.lines.size());
    out.height = (n - 1) * out.lineSkip + fonts.ascent(style.bold, pixels) +
                 std::max(1, out.lineSkip - fonts.ascent(style.bold, pixels));
    out.fits = widest <= boxWidth;
    return out;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

TextLines fitText(FontChain& fonts, std::u32string_view text, const TextStyle& style, int pixels,
                  int boxWidth, int boxHeight) {
    pixels = std::max(pixels, kMinimumPixels);
    for (;;) {
        TextLines l = layoutAt(fonts, text, style, pixels, boxWidth, false);
        l.fits = l.fits && l.height <= boxHeight;
        if (l.fits) {
            return l;
        }
        if (pixels <= kMinimumPixels) {
            // Last resort for a word wider than the box: break it between characters.
            TextLines c = layoutAt(fonts, text, style, pixels, boxWidth, style.wrap);
            c.fits = c.fits && c.height <= boxHeight;
            return c;
        }
        pixels = std::max(kMinimumPixels,
                          std::min(pixels - 1, static_cast<int>(std::floor(pixels * kShrinkStep))));
    }
}

RasterText rasteriseText(FontChain& fonts, std::string_view utf8, const TextStyle& style,
                         float scale, int boxWidth, int boxHeight) {
    RasterText out;
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty() || boxWidth < 1 || boxHeight < 1) {
        return out;
    }
    const int start = static_cast<int>(std::lround(style.size * scale));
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
                const auto* src = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) +
                                                      by * block->pitch);
                for (int px = 0; px < argb->w; ++px) {
                    const int bx = x + px;
                    if (bx < 0 || bx >= block->w) {
                        continue;
                    }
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
    out.y = (boxHeight - blockHeight) / 2;
    return out;
}

}  // namespace ww
