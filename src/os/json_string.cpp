// Writing JSON strings: whole runs of plain bytes copied at once, sixteen (or eight) bytes
// tested a step.
#include "os/json_string.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ww {
namespace {

#if !defined(__SSE2__)
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when one of the eight bytes of `w` is not plain: a control character, a quotation
// mark, a backslash or a byte of a multi-byte character.
bool anyNotPlain(std::uint64_t w) {
    const auto hasZero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    const bool below0x20 = ((w - kOnes * 0x20) & ~w & kHighs) != 0;
    return (w & kHighs) != 0 || below0x20 || hasZero(w ^ (kOnes * '"')) ||
           hasZero(w ^ (kOnes * '\\'));
}
#endif

bool plain(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\' && c < 0x80;
}

// Where the run of plain bytes that starts at `i` ends (`n` when it runs to the end).
std::size_t plainRunEnd(const unsigned char* s, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
    // As signed bytes, the controls and every byte of 0x80 and above are below 0x20.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i special =
            _mm_or_si128(_mm_cmplt_epi8(v, space),
                         _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
        if (mask != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(mask));
        }
    }
#else
    for (; n - i >= 8; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, s + i, 8);
        if (anyNotPlain(w)) {
            break;
        }
    }
#endif
    while (i < n && plain(s[i])) {
        ++i;
    }
    return i;
}

// The length of the well-formed UTF-8 character at the start of `s` (its first byte is
// 0x80 or above), or 0 when it is not one: the ranges of Unicode's table of well-formed
// byte sequences, no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8Length(const unsigned char* s, std::size_t left) {
    const unsigned char b = s[0];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || s[1] < low || s[1] > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (s[i] < 0x80 || s[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xFU]};
            out.append(u, sizeof u);
        }
    }
}

// The escaped text of a valid UTF-8 `text` appended to `out`; false (with `out` as it may
// be left half-written) when `text` is not valid UTF-8.
bool appendValid(std::string& out, std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t runStart = 0;
    std::size_t i = plainRunEnd(s, 0, n);
    while (i < n) {
        const unsigned char c = s[i];
        if (c >= 0x80) {
            const std::size_t length = utf8Length(s + i, n - i);
            if (length == 0) {
                return false;
            }
            i += length;  // kept as it is
        } else {
            out.append(text.data() + runStart, i - runStart);
            appendEscape(out, c);
            runStart = ++i;
        }
        i = plainRunEnd(s, i, n);
    }
    out.append(text.data() + runStart, n - runStart);
    return true;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out += '"';
    if (appendValid(out, text)) {
        out += '"';
        return;
    }
    // Invalid UTF-8 is rare enough (only a damaged value) to leave to the library whose
    // replacement rules the file has always followed.
    out.resize(start);
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ww
