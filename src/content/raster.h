// raster.h — the small drawing kit all the painters share: a premultiplied float
// canvas, anti-aliased signed-distance shapes in a local coordinate frame,
// colours, and a PRNG seeded from a sprite's name.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/picture.h"

namespace ww::content::raster {

constexpr float kPi = 3.14159265358979f;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

constexpr Color rgb(std::uint32_t hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, a};
}
Color hsv(float hueDegrees, float s, float v, float a = 1.0f);
inline Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
inline Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }  // k > 1 brightens
inline Color lighten(Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }

inline float clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float fract(float x) { return x - std::floor(x); }

// Fast trigonometry for per-pixel patterns: the libm calls were most of a
// card's paint time, and an error of ~0.001 is invisible at 8 bits.
inline float fastSin(float x) {
    x *= 0.15915494f;
    x -= std::floor(x + 0.5f);
    x *= 6.2831853f;  // now in [-pi, pi]
    float y = 1.2732395f * x - 0.40528473f * x * std::fabs(x);
    return 0.225f * (y * std::fabs(y) - y) + y;
}
inline float fastCos(float x) { return fastSin(x + 1.5707963f); }
inline float fastAtan2(float y, float x) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float a = std::min(ax, ay) / (std::max(ax, ay) + 1e-20f);
    const float s = a * a;
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    if (ay > ax) r = 1.5707963f - r;
    if (x < 0) r = 3.1415927f - r;
    return y < 0 ? -r : r;
}

// --- deterministic randomness -------------------------------------------------

std::uint64_t hashName(std::string_view name);

// splitmix64: tiny, fast, and good enough that neighbouring seeds look unrelated.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// Cheap value hash for per-cell decisions inside pixel loops.
inline float cellHash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// --- canvas ------------------------------------------------------------------

enum class Blend { Over, Add };

class Canvas {
public:
    Canvas(int width, int height);
    // Only rows [firstRow, endRow) of a width x height picture. Every drawing call works
    // pixel by pixel from the pixel's own position, so a band painted alone holds the same
    // values as those rows of the whole picture: a big picture is painted in bands at once.
    Canvas(int width, int height, int firstRow, int endRow);
    int width() const { return w_; }
    int height() const { return h_; }
    int firstRow() const { return top_; }
    int endRow() const { return bottom_; }
    // Row y of the picture; y must lie in [firstRow, endRow).
    float* row(int y) {
        return px_.data() + static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(w_) * 4;
    }

    template <Blend M>
    [[gnu::always_inline]] static void put(float* p, Color c, float coverage) {
        const float a = c.a * coverage;
        if constexpr (M == Blend::Over) {
            const float k = 1 - a;
            p[0] = c.r * a + p[0] * k;
            p[1] = c.g * a + p[1] * k;
            p[2] = c.b * a + p[2] * k;
            p[3] = a + p[3] * k;
        } else {
            p[0] += c.r * a;
            p[1] += c.g * a;
            p[2] += c.b * a;
            p[3] = std::min(1.0f, p[3] + a);
        }
    }
    static void put(float* p, Color c, float coverage, Blend mode) {
        if (mode == Blend::Over)
            put<Blend::Over>(p, c, coverage);
        else
            put<Blend::Add>(p, c, coverage);
    }
    Picture toPicture() const;
    // The canvas's rows as straight RGBA bytes, width * 4 a row.
    void toRgba(std::uint8_t* out) const;

private:
    int w_, h_;
    int top_, bottom_;
    std::vector<float> px_;  // premultiplied RGBA
};

// Where a painter's local coordinates land on the canvas: pixel = origin + local
// * scale, with an optional mirror around the origin for flipped poses.
struct Place {
    float ox = 0, oy = 0, s = 1;
    bool flip = false;
    float x(float u) const { return ox + (flip ? -u : u) * s; }
    float y(float v) const { return oy + v * s; }
    float u(float px) const { return flip ? (ox - px) / s : (px - ox) / s; }
    float v(float py) const { return (py - oy) / s; }
    // A child frame centred on local (cu, cv) with local unit = `scale` parent units.
    Place sub(float cu, float cv, float scale, bool mirror = false) const {
        return {x(cu), y(cv), s * scale, flip != mirror};
    }
};

struct Box {
    float u0, v0, u1, v1;
};

template <class Paint>
inline Color paintAt(const Paint& p, float u, float v) {
    if constexpr (std::is_invocable_v<Paint, float, float>)
        return p(u, v);
    else
        return p;
}

// Fills the shape whose signed distance (local units, negative inside) is
// sdf(u, v), restricted to box. `feather` widens the soft edge (local units);
// zero means a one-pixel anti-aliased edge. paint is a Color or (u, v) -> Color.
//
// Work goes in tiles: one distance sample at a tile's centre tells whether the
// whole tile is outside (skip) or inside (no per-pixel distance needed). Big
// 32-pixel tiles are split into 8-pixel ones only where an edge may pass. The
// margins assume the field changes at most twice as fast as a true distance,
// which holds for every shape and pattern the painters build.
template <class Sdf, class Paint>
void fill(Canvas& c, const Place& pl, Box b, const Sdf& sdf, const Paint& paint, float feather = 0,
          Blend mode = Blend::Over) {
    const float fpx = std::max(1.0f, feather * pl.s);
    const float xa = pl.x(b.u0), xb = pl.x(b.u1);
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(xa, xb) - fpx - 1)));
    const int x1 = std::min(c.width(), static_cast<int>(std::ceil(std::max(xa, xb) + fpx + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(pl.y(b.v0) - fpx - 1)));
    const int y1 = std::min(c.height(), static_cast<int>(std::ceil(pl.y(b.v1) + fpx + 1)));
    const float inv = pl.s / fpx;
    // Returns +1 (all outside), -1 (all inside) or 0 (mixed) for a tile.
    const auto classify = [&](int tx, int ty, int txEnd, int tyEnd) {
        const float half = 0.7072f * static_cast<float>(std::max(txEnd - tx, tyEnd - ty));
        const float margin = 2.0f * half + fpx;
        const float dc = sdf(pl.u(static_cast<float>(tx + txEnd) * 0.5f), pl.v(static_cast<float>(ty + tyEnd) * 0.5f)) * pl.s;
        return dc > margin ? 1 : (dc < -margin ? -1 : 0);
    };
    // Tiles stay where they would be on the whole picture; only the rows outside the
    // canvas's band are left out.
    const auto outsideBand = [&](int ty, int tyEnd) { return tyEnd <= c.firstRow() || ty >= c.endRow(); };
    const auto spanMode = [&](auto modeTag, int tx, int ty, int txEnd, int tyEnd, bool solid) {
        constexpr Blend M = decltype(modeTag)::value;
        for (int y = std::max(ty, c.firstRow()); y < std::min(tyEnd, c.endRow()); ++y) {
            float* p = c.row(y) + tx * 4;
            const float v = pl.v(static_cast<float>(y) + 0.5f);
            for (int x = tx; x < txEnd; ++x, p += 4) {
                const float u = pl.u(static_cast<float>(x) + 0.5f);
                const float cov = solid ? 1.0f : clamp01(0.5f - sdf(u, v) * inv);
                if (cov <= 0.0f) continue;
                Canvas::put<M>(p, paintAt(paint, u, v), cov);
            }
        }
    };
    const auto span = [&](int tx, int ty, int txEnd, int tyEnd, bool solid) {
        if (mode == Blend::Over)
            spanMode(std::integral_constant<Blend, Blend::Over>{}, tx, ty, txEnd, tyEnd, solid);
        else
            spanMode(std::integral_constant<Blend, Blend::Add>{}, tx, ty, txEnd, tyEnd, solid);
    };
    constexpr int kBig = 32, kSmall = 8;
    for (int by = y0; by < y1; by += kBig)
        for (int bx = x0; bx < x1; bx += kBig) {
            const int bxEnd = std::min(x1, bx + kBig), byEnd = std::min(y1, by + kBig);
            if (outsideBand(by, byEnd)) continue;
            const int k = classify(bx, by, bxEnd, byEnd);
            if (k > 0) continue;
            if (k < 0) {
                span(bx, by, bxEnd, byEnd, true);
                continue;
            }
            for (int ty = by; ty < byEnd; ty += kSmall)
                for (int tx = bx; tx < bxEnd; tx += kSmall) {
                    const int txEnd = std::min(bxEnd, tx + kSmall), tyEnd = std::min(byEnd, ty + kSmall);
                    if (outsideBand(ty, tyEnd)) continue;
                    const int kk = classify(tx, ty, txEnd, tyEnd);
                    if (kk <= 0) span(tx, ty, txEnd, tyEnd, kk < 0);
                }
        }
}

// Paints every pixel of the canvas with paint(u, v) (a background pass).
template <class Paint>
void cover(Canvas& c, const Place& pl, const Paint& paint, Blend mode = Blend::Over) {
    for (int y = c.firstRow(); y < c.endRow(); ++y) {
        float* p = c.row(y);
        const float v = pl.v(static_cast<float>(y) + 0.5f);
        for (int x = 0; x < c.width(); ++x, p += 4) c.put(p, paint(pl.u(static_cast<float>(x) + 0.5f), v), 1, mode);
    }
}

// Multiplies everything outside the shape away (anti-aliased), e.g. to trim a
// picture to its frame's silhouette after painting it freely.
template <class Sdf>
void keepInside(Canvas& c, const Place& pl, const Sdf& sdf) {
    constexpr int kTile = 16;
    const float margin = 2.0f * 0.7072f * kTile + 1;
    for (int ty = 0; ty < c.height(); ty += kTile)
        for (int tx = 0; tx < c.width(); tx += kTile) {
            const int txEnd = std::min(c.width(), tx + kTile), tyEnd = std::min(c.height(), ty + kTile);
            if (tyEnd <= c.firstRow() || ty >= c.endRow()) continue;
            const float dc = sdf(pl.u(static_cast<float>(tx + txEnd) * 0.5f), pl.v(static_cast<float>(ty + tyEnd) * 0.5f)) * pl.s;
            if (dc < -margin) continue;
            for (int y = std::max(ty, c.firstRow()); y < std::min(tyEnd, c.endRow()); ++y) {
                float* p = c.row(y) + tx * 4;
                const float v = pl.v(static_cast<float>(y) + 0.5f);
                for (int x = tx; x < txEnd; ++x, p += 4) {
                    const float k = dc > margin ? 0.0f : clamp01(0.5f - sdf(pl.u(static_cast<float>(x) + 0.5f), v) * pl.s);
                    p[0] *= k;
                    p[1] *= k;
                    p[2] *= k;
                    p[3] *= k;
                }
            }
        }
}

// Additive soft light: brightness falls off smoothly to zero at `radius`.
void glow(Canvas& c, const Place& pl, float cu, float cv, float radius, Color col);

// --- signed distances (local units, negative inside) -------------------------

namespace sd {
inline float len(float x, float y) { return std::sqrt(x * x + y * y); }
inline float circle(float u, float v, float cx, float cy, float r) { return len(u - cx, v - cy) - r; }
inline float ring(float u, float v, float cx, float cy, float r, float halfWidth) {
    return std::fabs(circle(u, v, cx, cy, r)) - halfWidth;
}
// Rounded box centred on (cx, cy) with half extents (hw, hh) and corner radius r.
inline float box(float u, float v, float cx, float cy, float hw, float hh, float r = 0) {
    const float qx = std::fabs(u - cx) - hw + r, qy = std::fabs(v - cy) - hh + r;
    return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
// Distance to the segment a-b (use `- radius` for a capsule).
inline float segment(float u, float v, float ax, float ay, float bx, float by) {
    const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
    const float h = clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
    return len(px - dx * h, py - dy * h);
}
inline float capsule(float u, float v, float ax, float ay, float bx, float by, float r) {
    return segment(u, v, ax, ay, bx, by) - r;
}
// Ellipse; an approximation that is exact on the axes and plenty for AA edges.
inline float ellipse(float u, float v, float cx, float cy, float rx, float ry) {
    const float x = (u - cx) / rx, y = (v - cy) / ry;
    const float k = len(x, y);
    const float g = len(x / rx, y / ry);
    return g > 1e-6f ? k * (k - 1) / g : -std::min(rx, ry);
}
// Star with n points, outer radius r, pointiness m in [2, n] (2 = regular polygon),
// rotated by `rot` radians; a point faces up at rot = 0.
float star(float u, float v, float cx, float cy, float r, int n, float m, float rot = 0);
// Convex or concave polygon through pts (x0, y0, x1, y1, ...).
float polygon(float u, float v, const float* pts, int count);
// Triangle through three points.
inline float triangle(float u, float v, float ax, float ay, float bx, float by, float cx, float cy) {
    const float p[6] = {ax, ay, bx, by, cx, cy};
    return polygon(u, v, p, 3);
}
inline float smin(float a, float b, float k) {
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}
inline void rotate(float& u, float& v, float cx, float cy, float ang) {
    const float c = fastCos(ang), s = fastSin(ang), x = u - cx, y = v - cy;
    u = cx + x * c - y * s;
    v = cy + x * s + y * c;
}
}  // namespace sd

}  // namespace ww::content::raster
