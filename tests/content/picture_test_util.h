// picture_test_util.h — small measurements on painted pictures shared by the
// content tests: downscaling, differences, colour and detail statistics.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/picture.h"

namespace ww::content::testing {

inline std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

inline const std::uint8_t* px(const Picture& p, int x, int y) {
    return &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4];
}

// RGB composited over mid grey and box-filtered down to w x h, 3 floats per cell,
// so transparent areas compare equal whatever colour they hold.
inline std::vector<float> thumbnail(const Picture& p, int w, int h) {
    std::vector<float> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0.0f);
    std::vector<int> count(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* q = px(p, x, y);
            const float a = q[3] / 255.0f;
            const std::size_t cell = static_cast<std::size_t>(y * h / p.height) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x * w / p.width);
            for (int k = 0; k < 3; ++k) out[cell * 3 + static_cast<std::size_t>(k)] += q[k] * a + 128.0f * (1 - a);
            ++count[cell];
        }
    for (std::size_t i = 0; i < count.size(); ++i)
        for (int k = 0; k < 3; ++k) out[i * 3 + static_cast<std::size_t>(k)] /= static_cast<float>(std::max(1, count[i]));
    return out;
}

inline double meanAbsDiff(const std::vector<float>& a, const std::vector<float>& b) {
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) s += std::fabs(a[i] - b[i]);
    return s / static_cast<double>(a.size());
}

inline double luma(const std::uint8_t* q) { return 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]; }

// Standard deviation of alpha-weighted luma plus that of alpha: zero for a flat
// or empty picture, large for anything with visible content.
inline double visibleVariation(const Picture& p) {
    double s = 0, s2 = 0, a = 0, a2 = 0;
    const double n = static_cast<double>(p.width) * p.height;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* q = px(p, x, y);
            const double v = luma(q) * q[3] / 255.0;
            s += v;
            s2 += v * v;
            a += q[3];
            a2 += static_cast<double>(q[3]) * q[3];
        }
    const double varV = s2 / n - (s / n) * (s / n), varA = a2 / n - (a / n) * (a / n);
    return std::sqrt(std::max(0.0, varV)) + std::sqrt(std::max(0.0, varA));
}

inline bool isChecker(const Picture& p) {
    bool magenta = false, black = false;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        const std::uint8_t* q = &p.rgba[i];
        if (q[3] != 255 || q[1] != 0 || q[0] != q[2] || (q[0] != 0 && q[0] != 255)) return false;
        (q[0] ? magenta : black) = true;
    }
    return magenta && black;
}

// Hue in degrees of an average colour.
inline double hueOf(double r, double g, double b) {
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    if (mx - mn < 1e-9) return -1;
    double h;
    if (mx == r) h = 60 * std::fmod((g - b) / (mx - mn), 6.0);
    else if (mx == g) h = 60 * ((b - r) / (mx - mn) + 2);
    else h = 60 * ((r - g) / (mx - mn) + 4);
    return h < 0 ? h + 360 : h;
}

// Mean absolute luma difference between horizontal and vertical neighbours over
// a region given as fractions of the picture: how much detail it holds.
inline double detail(const Picture& p, double x0, double y0, double x1, double y1) {
    const int ax = static_cast<int>(x0 * p.width), bx = static_cast<int>(x1 * p.width) - 1;
    const int ay = static_cast<int>(y0 * p.height), by = static_cast<int>(y1 * p.height) - 1;
    double s = 0;
    long n = 0;
    for (int y = ay; y < by; ++y)
        for (int x = ax; x < bx; ++x) {
            const double c = luma(px(p, x, y));
            s += std::fabs(c - luma(px(p, x + 1, y))) + std::fabs(c - luma(px(p, x, y + 1)));
            n += 2;
        }
    return n ? s / static_cast<double>(n) : 0;
}

}  // namespace ww::content::testing
