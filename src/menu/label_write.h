// Label writes for the per-frame refreshes: the frame loop rewrites about a hundred
// texts every frame, so a text that already stands is left alone without building a
// new string for it.
#pragma once

#include <charconv>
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
    char buffer[64];
    char* end = buffer;
    const auto copy = [&end](std::string_view part) {
        for (char c : part) {
            *end++ = c;
        }
    };
    // The prefixes and suffixes are short literals of ours; the number needs at most 11.
    if (prefix.size() + suffix.size() + 11 > sizeof buffer) {
        writeText(label, std::string(prefix) + std::to_string(value) + std::string(suffix));
        return;
    }
    copy(prefix);
    end = std::to_chars(end, buffer + sizeof buffer, value).ptr;
    copy(suffix);
    writeText(label, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace ww
