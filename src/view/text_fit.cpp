// The fitting rules: pieces a line may end after, greedy wrapping, shrinking until it fits.
#include "view/text_fit.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kShrinkStep = 0.92F;
// Below the smallest legible size a text shrinks only so as not to overflow its box; the
// window's minimum size keeps every text of the game above it.
constexpr int kTiniestTextPixels = 4;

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

// Greedy wrap of one paragraph at one size. With `splitLongWords`, a word that alone is
// wider than the line is broken between its characters (and only such a word); without,
// it stays whole and overflows, which tells the caller to shrink.
void wrapParagraph(TextMeasure& m, const std::u32string& p, bool bold, int pixels, int width,
                   bool splitLongWords, std::vector<std::u32string>& lines, bool& splitAny) {
    std::vector<std::u32string> pieces;
    for (std::u32string& piece : segments(p)) {
        if (splitLongWords && m.width(trimmed(piece), bold, pixels) > width) {
            splitAny = true;
            for (char32_t c : piece) {
                pieces.emplace_back(1, c);
            }
        } else {
            pieces.push_back(std::move(piece));
        }
    }
    std::u32string line;
    for (const std::u32string& piece : pieces) {
        std::u32string candidate = line + piece;
        if (line.empty() || m.width(trimmed(candidate), bold, pixels) <= width) {
            line = std::move(candidate);
            continue;
        }
        lines.push_back(trimmed(line));
        line = piece;
    }
    lines.push_back(trimmed(line));
}

TextLines layoutAt(TextMeasure& m, std::u32string_view text, const TextStyle& style, int pixels,
                   int boxWidth, int boxHeight, bool splitLongWords) {
    TextLines out;
    out.pixels = pixels;
    for (const std::u32string& p : paragraphs(text)) {
        if (style.wrap) {
            wrapParagraph(m, p, style.bold, pixels, boxWidth, splitLongWords, out.lines,
                          out.wordsBroken);
        } else {
            out.lines.push_back(p);
        }
    }
    int widest = 0;
    for (const std::u32string& l : out.lines) {
        out.widths.push_back(m.width(l, style.bold, pixels));
        widest = std::max(widest, out.widths.back());
    }
    out.lineSkip = m.lineSkip(style.bold, pixels);
    const int n = static_cast<int>(out.lines.size());
    out.height = (n - 1) * out.lineSkip + m.ascent(style.bold, pixels) +
                 std::max(1, out.lineSkip - m.ascent(style.bold, pixels));
    out.fits = widest <= boxWidth && out.height <= boxHeight;
    return out;
}

}  // namespace

TextLines fitText(TextMeasure& m, std::u32string_view text, const TextStyle& style, int pixels,
                  int boxWidth, int boxHeight) {
    // Whole words first, shrinking down to the smallest legible size.
    pixels = std::max(pixels, kSmallestTextPixels);
    for (;;) {
        TextLines l = layoutAt(m, text, style, pixels, boxWidth, boxHeight, false);
        if (l.fits || pixels <= kSmallestTextPixels) {
            if (l.fits) {
                return l;
            }
            break;
        }
        pixels = std::max(kSmallestTextPixels,
                          std::min(pixels - 1, static_cast<int>(std::floor(pixels * kShrinkStep))));
    }
    // A word wider than the box even at that size is broken between its characters, the
    // others stay whole; if the block is still too tall, it shrinks further rather than
    // spill out of its box.
    TextLines l;
    for (pixels = kSmallestTextPixels; pixels >= kTiniestTextPixels; --pixels) {
        l = layoutAt(m, text, style, pixels, boxWidth, boxHeight, style.wrap);
        if (l.fits) {
            break;
        }
    }
    return l;
}

}  // namespace ww
