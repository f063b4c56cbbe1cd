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

namespace detail {

// Whether text already reads prefix, value in decimal, suffix: the text between prefix
// and suffix is read back as a number (canonical form only: a minus for negatives, no
// leading zeros) and held against the value, so that the common case (the count has not
// moved) costs a few multiply-adds and writes nothing.
inline bool showsNumber(std::string_view text, std::string_view prefix, int value,
                        std::string_view suffix) {
    constexpr std::size_t kMaxDigits = 10;  // 2147483648
    if (text.size() < prefix.size() + suffix.size() + 1 ||
        !sameText(text.substr(0, prefix.size()), prefix) ||
        !sameText(text.substr(text.size() - suffix.size()), suffix)) {
        return false;
    }
    std::string_view digits =
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    const bool negative = digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    if (negative != (value < 0) || digits.empty() || digits.size() > kMaxDigits ||
        (digits.size() > 1 && digits.front() == '0')) {
        return false;
    }
    std::uint64_t shown = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        shown = shown * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // The magnitude in unsigned arithmetic: INT_MIN has no positive int.
    const std::uint32_t magnitude =
        value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    return shown == magnitude;
}

// The write itself, out of line: it is the rare case, and keeping it apart keeps the check
// above small enough to inline into the frame's loops.
[[gnu::noinline]] inline void setNumber(TextLabel& label, std::string_view prefix, int value,
                                        std::string_view suffix) {
    // The prefixes and suffixes are short literals of ours; the number needs at most 11.
    constexpr std::size_t kDigits = 11;
    std::array<char, 128> buffer;
    if (prefix.size() + suffix.size() + kDigits > buffer.size()) {
        label.setText(std::string(prefix) + std::to_string(value) + std::string(suffix));
        return;
    }
    std::size_t used = prefix.copy(buffer.data(), prefix.size());
    used = static_cast<std::size_t>(
        std::to_chars(buffer.data() + used, buffer.data() + used + kDigits, value).ptr -
        buffer.data());
    used += suffix.copy(buffer.data() + used, suffix.size());
    label.setText(std::string_view(buffer.data(), used));
}

}  // namespace detail

// prefix, the value in decimal digits (minus sign when negative), suffix.
inline void writeNumber(TextLabel& label, std::string_view prefix, int value,
                        std::string_view suffix = {}) {
    if (!detail::showsNumber(label.text(), prefix, value, suffix)) {
        detail::setNumber(label, prefix, value, suffix);
    }
}

}  // namespace ww
