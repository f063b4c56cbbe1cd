// A text of our own screens in the three languages, and filling numbers into it: "{}"
// marks stand for the values, in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ww {

struct Phrase {
    std::string_view ru;
    std::string_view en;
    std::string_view zh;
};

// 1 Russian, 2 English, 3 Chinese; before a language is chosen (0), English.
[[nodiscard]] std::string_view say(const Phrase& p, int language);
// say() with each "{}" replaced by the next value; marks beyond the values stay empty.
[[nodiscard]] std::string say(const Phrase& p, int language,
                              std::initializer_list<std::string_view> values);

// A share as a percentage with one decimal, written the language's way ("12,5 %" in
// Russian, "12.5%" in English and Chinese).
[[nodiscard]] std::string percentText(double share, int language);
// A number with one decimal, the same way.
[[nodiscard]] std::string decimalText(double value, int language);

}  // namespace ww
