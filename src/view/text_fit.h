// The rules for fitting a label's text into its rectangle, the same in every window: word
// wrap (and a break anywhere between Chinese characters), then a smaller size until every
// line fits, so nothing is cut off in any language. Measuring is the driver's own (its
// fonts); the rules only ask how wide a run of text is and how tall a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_label.h"

namespace ww {

// What a driver's fonts tell the rules, all in output pixels at a size of `pixels`.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual int width(std::u32string_view text, bool bold, int pixels) = 0;
    [[nodiscard]] virtual int ascent(bool bold, int pixels) = 0;
    [[nodiscard]] virtual int lineSkip(bool bold, int pixels) = 0;
};

struct TextLines {
    std::vector<std::u32string> lines;
    std::vector<int> widths;
    int pixels = 0;  // the size the text was fitted at
    int lineSkip = 0;
    int height = 0;     // of the whole block
    bool fits = false;  // false only when even the smallest size overflows
    // A word was broken between its characters: it alone is wider than the box at the
    // smallest legible size.
    bool wordsBroken = false;
};

// The smallest legible size: a text is shrunk to it before any word is broken.
inline constexpr int kSmallestTextPixels = 9;

// Lays the text out in a box of boxWidth x boxHeight pixels, starting at `pixels` and
// shrinking until it fits. Lines break between words only, down to kSmallestTextPixels;
// there, a word that alone can't fit is broken between its characters, and a block still
// too tall shrinks further rather than overflow.
[[nodiscard]] TextLines fitText(TextMeasure& measure, std::u32string_view text,
                                const TextStyle& style, int pixels, int boxWidth, int boxHeight);

}  // namespace ww
