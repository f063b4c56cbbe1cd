// Label writes for the per-frame refreshes: the frame loop rewrites about a hundred
// texts every frame, so a text that already stands is left alone without building a
// new string for it.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text_label.h"

namespace ww {

namespace detail {

template <class Word>
Word wordAt(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Equal texts. Most writes of a frame find their text standing, and most of these texts
// are short counts ("x12"), so those are compared in a couple of word loads (the two
// loads may overlap) rather than with a call into the C library.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    if (n > 16) {
        return std::memcmp(x, y, n) == 0;
    }
    if (n >= 8) {
        return wordAt<std::uint64_t>(x) == wordAt<std::uint64_t>(y) &&
               wordAt<std::uint64_t>(x + n - 8) == wordAt<std::uint64_t>(y + n - 8);
    }
    if (n >= 4) {
        return wordAt<std::uint32_t>(x) == wordAt<std::uint32_t>(y) &&
               wordAt<std::uint32_t>(x + n - 4) == wordAt<std::uint32_t>(y + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace detail

inline void writeText(TextLabel& label, std::string_view text) {
    if (!detail::sameText(label.text(), text)) {
        label.setText(text);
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
