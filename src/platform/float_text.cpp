// Shortest float text and strict number reading, over std::to_chars and std::from_chars
// where the standard library has them for floats, else over fmt's shortest digits and strtod.
#include "platform/float_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>

namespace ww {
namespace {

char* copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return nullptr;
    }
    std::memcpy(first, text.data(), text.size());
    return first + text.size();
}

// Characters of a decimal number as std::from_chars takes them: digits with one point,
// then an optional exponent; returns how many there are (0: not a number).
std::size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    bool digits = false;
    while (p != last && *p >= '0' && *p <= '9') {
        ++p;
        digits = true;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && *p >= '0' && *p <= '9') {
            ++p;
            digits = true;
        }
    }
    if (!digits) {
        return 0;
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9') {
                ++q;
            }
            p = q;
        }
    }
    return static_cast<std::size_t>(p - first);
}

// strtod on a copy of exactly the number's characters: it cannot read past them, and
// the "C" locale is the only one the game ever runs in.
template <typename T>
ReadResult readWithStrtod(const char* first, const char* last, T& out) {
    const std::size_t n = numberLength(first, last);
    if (n == 0) {
        return {first, std::errc::invalid_argument};
    }
    const std::string text(first, n);
    errno = 0;
    char* end = nullptr;
    const T value = [&] {
        if constexpr (sizeof(T) == sizeof(float)) {
            return std::strtof(text.c_str(), &end);
        } else {
            return std::strtod(text.c_str(), &end);
        }
    }();
    if (errno == ERANGE) {
        return {first + n, std::errc::result_out_of_range};
    }
    out = value;
    return {first + n, std::errc()};
}

template <typename T>
ReadResult readAny(const char* first, const char* last, T& out) {
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return {ptr, ec};
#else
    return readWithStrtod(first, last, out);
#endif
}

}  // namespace

char* writeShortestFromDigits(char* first, char* last, float value) {
    if (std::isnan(value)) {
        return copyOut(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return copyOut(first, last, value < 0 ? "-inf" : "inf");
    }
    // fmt prints the shortest round-trip digits, in a form of its own choosing; take the
    // digits and the decimal exponent (value = d.ddd x 10^exponent) from it.
    const std::string shortest = fmt::format("{}", std::fabs(value));
    const std::size_t e = shortest.find_first_of("eE");
    const std::string mantissa = shortest.substr(0, e);
    int exponent = e == std::string::npos ? 0 : std::stoi(shortest.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    const int intDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    exponent += intDigits - 1;
    while (digits.size() > 1 && digits.front() == '0') {
        digits.erase(0, 1);
        --exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits == "0") {
        exponent = 0;
    }
    const int n = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= n - 1) {
        // A whole number in fixed form is written with its exact digits, not the shortest
        // ones padded with zeros (the length is the same). Fixed form only wins below
        // 10^14, so the value fits in 64 bits.
        fixed = exponent < 19
                    ? std::to_string(static_cast<std::uint64_t>(std::fabs(value)))
                    : digits + std::string(static_cast<std::size_t>(exponent - (n - 1)), '0');
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (n > 1) {
        scientific += "." + digits.substr(1);
    }
    const int absExp = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (absExp < 10) {
        scientific += '0';
    }
    scientific += std::to_string(absExp);

    std::string text = std::signbit(value) ? "-" : "";
    text += scientific.size() < fixed.size() ? scientific : fixed;
    return copyOut(first, last, text);
}

char* writeShortest(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] = std::to_chars(first, last, value);
    return ec == std::errc() ? end : nullptr;
#else
    return writeShortestFromDigits(first, last, value);
#endif
}

ReadResult readNumber(const char* first, const char* last, double& out) {
    return readAny(first, last, out);
}

ReadResult readNumber(const char* first, const char* last, float& out) {
    return readAny(first, last, out);
}

ReadResult readNumberWithStrtod(const char* first, const char* last, double& out) {
    return readWithStrtod(first, last, out);
}

ReadResult readNumberWithStrtod(const char* first, const char* last, float& out) {
    return readWithStrtod(first, last, out);
}

}  // namespace ww
