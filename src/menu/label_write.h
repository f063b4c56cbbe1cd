// Label writes for the per-frame refreshes: the frame loop rewrites about a hundred
// texts every frame, so a text that already stands is left alone without building a
// new string for it.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_label.h"

namespace ww {

inline void writeText(TextLabel& label, std::string_view text) {
    if (label.text() != text) {
        label.setText(std::string(text));
    }
}

// prefix, the value in decimal digits (minus sign when negative), suffix.
inline void writeNumber(TextLabel& label, std::string_view prefix, int value,
                        std::string_view suffix = {}) {
    // The prefixes and suffixes are short literals of ours; the number needs at most 11.
    constexpr std::size_t kDigits = 11;
    std::array<char, 128> buffer;
    if (prefix.size() + suffix.size() + kDigits > buffer.size()) {
        writeText(label, std::string(prefix) + std::to_string(value) + std::string(suffix));
        return;
    }
    std::size_t used = prefix.copy(buffer.data(), prefix.size());
    used = static_cast<std::size_t>(
        std::to_chars(buffer.data() + used, buffer.data() + used + kDigits, value).ptr -
        buffer.data());
    used += suffix.copy(buffer.data() + used, suffix.size());
    writeText(label, std::string_view(buffer.data(), used));
}

}  // namespace ww
