// UTF-8 text as code points: texts are fitted per character, so every driver decodes the
// labels the same way.
#pragma once

#include <string>
#include <string_view>

namespace ww {

// UTF-8 to code points; a broken sequence becomes U+FFFD rather than stopping the text.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view text);

}  // namespace ww
