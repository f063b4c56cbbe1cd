// Fitting a label's text into its box, by the desktop's rules: word wrap (and a break
// anywhere between Chinese characters), then a smaller size until every line fits, never
// below a legible minimum. The widths come from a measurer, so the rules need no browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_label.h"

namespace ww::web {

struct FontMeasure {
    // Width in pixels of a UTF-8 run at a size.
    std::function<float(std::string_view utf8, float pixels, bool bold)> width;
    std::function<float(float pixels, bool bold)> ascent;
    std::function<float(float pixels, bool bold)> descent;
};

struct FittedText {
    std::vector<std::string> lines;  // UTF-8
    std::vector<float> widths;
    int pixels = 0;
    float lineSkip = 0.0F;
    float ascent = 0.0F;
    float height = 0.0F;  // of the whole block
    bool fits = false;    // false only when even the smallest size overflows
};

// Lays `utf8` out in a box of boxWidth x boxHeight pixels, starting at `pixels`.
[[nodiscard]] FittedText fitText(const FontMeasure& measure, std::string_view utf8,
                                 const TextStyle& style, int pixels, float boxWidth,
                                 float boxHeight);

}  // namespace ww::web
