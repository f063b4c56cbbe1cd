// raster.cpp — the out-of-line parts of the drawing kit.
#include "content/raster.h"

#include <algorithm>

namespace ww::content::raster {

// Supplies painters with colours and seeds, holds their pixels as premultiplied floats, and turns
// the result into straight RGBA bytes. A shape function gives a signed distance, negative inside,
// which fill turns into coverage on a Canvas; glow does this with a circle. Converting to bytes
// comes last, since it clamps and rounds. In hsv the hue wraps, so -60 acts as 300.
Color hsv(float hueDegrees, float s, float v, float a) {
    const float h = fract(hueDegrees / 360.0f) * 6.0f;
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

// The unsigned cast keeps bytes above 127 from being sign-extended, so seeds agree whether char is
// signed or not.
std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a, then one splitmix round to spread it
    for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 0x100000001B3ull;
    return Rng(h).next();
}

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

// Reversed rows give an empty band, not a negative size. Height 100 with rows 90..120 keeps
// 90..100. px_ is sized from top_ and bottom_, so they must stay declared before it.
Canvas::Canvas(int width, int height, int firstRow, int endRow)
    : w_(width),
      h_(height),
      top_(std::clamp(firstRow, 0, height)),
      bottom_(std::clamp(endRow, top_, height)),
      px_(static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom_ - top_) * 4, 0.0f) {}

Picture Canvas::toPicture() const {
    Picture pic;
    pic.width = w_;
    pic.height = bottom_ - top_;
    pic.rgba.resize(px_.size());
    toRgba(pic.rgba.data());
    return pic;
}

// Additive light can push a colour above its alpha, so the clamp follows the division. Pixels with
// almost no alpha become zero instead of dividing by zero.
void Canvas::toRgba(std::uint8_t* out) const {
    const auto to8 = [](float x) { return static_cast<std::uint8_t>(clamp01(x) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = clamp01(px_[i + 3]);
        const float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        out[i] = to8(px_[i] * inv);
        out[i + 1] = to8(px_[i + 1] * inv);
        out[i + 2] = to8(px_[i + 2] * inv);
        out[i + 3] = to8(a);
    }
}

void glow(Canvas& c, const Place& pl, float cu, float cv, float radius, Color col) {
    const float r2 = radius * radius;
    fill(
        c, pl, {cu - radius, cv - radius, cu + radius, cv + radius},
        [&](float u, float v) { return sd::circle(u, v, cu, cv, radius); },
        [&](float u, float v) {
            // Halfway out t is 0.75, giving 0.56 of the alpha. Squaring flattens the fade at the
            // rim.
            const float t = 1 - ((u - cu) * (u - cu) + (v - cv) * (v - cv)) / r2;
            return alpha(col, t > 0 ? t * t : 0);
        },
        0, Blend::Add);
}

namespace sd {

float star(float u, float v, float cx, float cy, float r, int n, float m, float rot) {
    // Fold the plane into one sector of the star and measure to its edge line.
    float px = u - cx, py = v - cy;
    if (rot != 0) {
        const float c = fastCos(-rot), s = fastSin(-rot);
        const float x = px * c - py * s;
        py = px * s + py * c;
        px = x;
    }
    const float an = kPi / static_cast<float>(n);
    const float en = kPi / m;
    const float acx = fastCos(an), acy = fastSin(an);
    const float ecx = fastCos(en), ecy = fastSin(en);
    const float sector = 2 * an;
    // Measures the angle from straight up, as v grows downward.
    float bn = fastAtan2(px, -py);
    bn -= sector * std::floor(bn / sector);
    bn -= an;
    const float l = len(px, py);
    float qx = l * fastCos(bn) - r * acx, qy = l * std::fabs(fastSin(bn)) - r * acy;
    // Clamping keeps the nearest point on the edge between tip and notch.
    const float t = std::clamp(-(qx * ecx + qy * ecy), 0.0f, r * acy / ecy);
    qx += ecx * t;
    qy += ecy * t;
    return len(qx, qy) * (qx < 0 ? -1.0f : 1.0f);
}

// Keeps the smallest squared distance over the edges, so one root suffices.
float polygon(float u, float v, const float* p, int n) {
    float d = (u - p[0]) * (u - p[0]) + (v - p[1]) * (v - p[1]);
    float s = 1;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
        const float ex = p[2 * j] - p[2 * i], ey = p[2 * j + 1] - p[2 * i + 1];
        const float wx = u - p[2 * i], wy = v - p[2 * i + 1];
        const float h = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        const float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        // The half-open test counts a vertex level with the point once; an odd number of crossings
        // means inside.
        const bool c1 = v >= p[2 * i + 1], c2 = v < p[2 * j + 1], c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace sd
}  // namespace ww::content::raster
