// The fitting rules: pieces a line may end after, greedy wrapping, shrinking until it fits.
#include "view/text_fit.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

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
void wrapParagraph(TextMeasure& m, const std::u32string& p, bool bold, int pixels, int width,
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
                   int boxWidth, bool chars) {
    TextLines out;
    out.pixels = pixels;
    for (const std::u32string& p : paragraphs(text)) {
        if (style.wrap) {
            wrapParagraph(m, p, style.bold, pixels, boxWidth, chars, out.lines);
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
    out.fits = widest <= boxWidth;
    return out;
}

}  // namespace

TextLines fitText(TextMeasure& m, std::u32string_view text, const TextStyle& style, int pixels,
                  int boxWidth, int boxHeight) {
    pixels = std::max(pixels, kSmallestTextPixels);
    for (;;) {
        TextLines l = layoutAt(m, text, style, pixels, boxWidth, false);
        l.fits = l.fits && l.height <= boxHeight;
        if (l.fits) {
            return l;
        }
        if (pixels <= kSmallestTextPixels) {
            // Last resort for a word wider than the box: break it between characters.
            TextLines c = layoutAt(m, text, style, pixels, boxWidth, style.wrap);
            c.fits = c.fits && c.height <= boxHeight;
            return c;
        }
        pixels = std::max(kSmallestTextPixels,
                          std::min(pixels - 1, static_cast<int>(std::floor(pixels * kShrinkStep))));
    }
}

}  // namespace ww
