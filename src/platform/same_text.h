// Equality of two short texts without a call into the C library: the scene compares a
// label's text or a clip's name with what is written or asked for many times a frame, and
// most of those texts are a few bytes long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ww {

namespace detail {
template <class Word>
Word wordAt(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
}  // namespace detail

// Up to 16 bytes in a couple of word loads (the two loads may overlap); longer texts
// through memcmp.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    if (x == y || n == 0) {
        return true;
    }
    if (n > 16) {
        return std::memcmp(x, y, n) == 0;
    }
    if (n >= 8) {
        return detail::wordAt<std::uint64_t>(x) == detail::wordAt<std::uint64_t>(y) &&
               detail::wordAt<std::uint64_t>(x + n - 8) == detail::wordAt<std::uint64_t>(y + n - 8);
    }
    if (n >= 4) {
        return detail::wordAt<std::uint32_t>(x) == detail::wordAt<std::uint32_t>(y) &&
               detail::wordAt<std::uint32_t>(x + n - 4) == detail::wordAt<std::uint32_t>(y + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace ww
