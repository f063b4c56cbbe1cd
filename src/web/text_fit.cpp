// The wrap-then-shrink rules for labels, on UTF-32 pieces measured through FontMeasure.
#include "web/text_fit.h"

#include <algorithm>
#include <cmath>

namespace ww::web {
namespace {

// Turns a UTF-8 label into lines that fit a box. fitText decodes the text once to UTF-32, then
// asks layoutAt for a complete layout at one size after another, and returns the first that fits,
// or the one made at the smallest size. layoutAt cuts the text at newlines, wraps each paragraph
// if the style asks for it, and measures the finished lines for the widths it reports. Nothing is
// kept between calls.
constexpr int kMinimumPixels = 9;
constexpr float kShrinkStep = 0.92F;

// Full-width forms and CJK punctuation count as well as ideographs and kana, so a line may also
// break after a full-width comma.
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

// Expects well-formed UTF-8: the lead byte alone decides the length. The bytes E4 BD A0 start with
// c = 0x4 and extra = 2, then give 0x13D and finally 0x4F60.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = b;
        if (b >= 0xF0) {
            extra = 3;
            c = b & 0x07U;
        } else if (b >= 0xE0) {
            extra = 2;
            c = b & 0x0FU;
        } else if (b >= 0xC0) {
            extra = 1;
            c = b & 0x1FU;
        }
        // The last byte of a character sits at i + extra, so a three-byte one at index 4 needs a
        // size of at least 7. Without this test the loop below would read past the end.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');  // cut short: the labels are ours, so never seen
            break;
        }
        for (int k = 1; k <= extra; ++k) {
            c = (c << 6U) |
                (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3FU);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6U));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12U));
            out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18U));
            out += static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
            out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        }
    }
    return out;
}

// Splits a paragraph into the pieces a line may end after.
std::vector<std::u32string> segments(std::u32string_view p) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        // U'\0' marks the end of the paragraph, where no cut is made; the remainder is pushed
        // after the loop.
        const char32_t next = i + 1 < p.size() ? p[i + 1] : U'\0';
        cur.push_back(c);
        const bool after = c == U' ' || c == U'-' || c == U'/' || isCjk(c);
        const bool before = next != U'\0' && isCjk(next);
        // A run of spaces stays with the word before it, because no cut is made ahead of a space.
        // Closing marks stay with their character too: 你好。 gives the pieces 你 and 好。 and never a
        // line that starts with the stop.
        if ((after || before) && next != U'\0' && next != U' ' && !isClosing(next)) {
            out.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next piece.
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
    // Starting with one empty paragraph means that empty text still yields one line, and a
    // trailing newline yields an empty last one.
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

struct Layout {
    std::vector<std::u32string> lines;
    std::vector<float> widths;
    float widest = 0.0F;
};

float width(const FontMeasure& m, std::u32string_view s, bool bold, int pixels) {
    return s.empty() ? 0.0F : m.width(encode(s), static_cast<float>(pixels), bold);
}

// Greedy wrap of one paragraph at one size; `chars` breaks inside words too.
void wrapParagraph(const FontMeasure& m, const std::u32string& p, bool bold, int pixels,
                   float boxWidth, bool chars, std::vector<std::u32string>& lines) {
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
        // The candidate is measured trimmed, so a space at the line's end never pushes a word
        // down. An empty line takes any piece, even one wider than the box; layoutAt then finds
        // the overflow. In a box of 50, with "aaa " held and "aaa bbb" measuring 70, "aaa" is
        // pushed and "bbb" starts the next line.
        if (line.empty() || width(m, trimmed(candidate), bold, pixels) <= boxWidth) {
            line = std::move(candidate);
            continue;
        }
        lines.push_back(trimmed(line));
        line = piece;
    }
    // Runs even when there were no pieces, which keeps a blank paragraph as a blank line.
    lines.push_back(trimmed(line));
}

FittedText layoutAt(const FontMeasure& m, std::u32string_view text, const TextStyle& style,
                    int pixels, float boxWidth, bool chars) {
    std::vector<std::u32string> lines;
    for (const std::u32string& p : paragraphs(text)) {
        if (style.wrap) {
            wrapParagraph(m, p, style.bold, pixels, boxWidth, chars, lines);
        } else {
            lines.push_back(p);
        }
    }
    FittedText out;
    out.pixels = pixels;
    float widest = 0.0F;
    for (const std::u32string& l : lines) {
        out.lines.push_back(encode(l));
        out.widths.push_back(width(m, l, style.bold, pixels));
        widest = std::max(widest, out.widths.back());
    }
    const auto px = static_cast<float>(pixels);
    out.ascent = m.ascent(px, style.bold);
    out.lineSkip = std::ceil(out.ascent + m.descent(px, style.bold));
    const auto n = static_cast<float>(out.lines.size());
    // Each line but the last takes a full lineSkip; the last takes its ascent plus the rest of the
    // skip, at least one pixel. With ascent 11.5 and descent 3, lineSkip is 15 and two lines are
    // 15 + 11.5 + 3.5 = 30 high.
    out.height = (n - 1.0F) * out.lineSkip + out.ascent + std::max(1.0F, out.lineSkip - out.ascent);
    // Only the width is judged here; fitText adds the test of the height.
    out.fits = widest <= boxWidth;
    return out;
}

}  // namespace

FittedText fitText(const FontMeasure& measure, std::string_view utf8, const TextStyle& style,
                   int pixels, float boxWidth, float boxHeight) {
    const std::u32string text = decode(utf8);
    pixels = std::max(pixels, kMinimumPixels);
    for (;;) {
        FittedText l = layoutAt(measure, text, style, pixels, boxWidth, false);
        l.fits = l.fits && l.height <= boxHeight;
        if (l.fits) {
            return l;
        }
        // With wrapping off, this second layout breaks nothing and comes out the same as the
        // first. With it on, the breaks between characters ignore the rule about closing marks.
        if (pixels <= kMinimumPixels) {
            // Last resort for a word wider than the box: break it between characters.
            FittedText c = layoutAt(measure, text, style, pixels, boxWidth, style.wrap);
            c.fits = c.fits && c.height <= boxHeight;
            return c;
        }
        // The size drops by at least one pixel a round, so the loop must reach the minimum and
        // end. From 20 it goes 18, 16, 14, 12, 11, 10, 9.
        pixels = std::max(
            kMinimumPixels,
            std::min(pixels - 1,
                     static_cast<int>(std::floor(static_cast<float>(pixels) * kShrinkStep))));
    }
}

}  // namespace ww::web
