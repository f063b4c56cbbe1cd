// clips.cpp — pull clip frames. Each frame is one cheap analytic pass (sky and
// burst light per pixel) plus additive splats for stars, the meteor and sparks,
// so a 540x960 frame paints in a few milliseconds.
#include "content/clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/clip_plan.h"
#include "content/raster.h"

namespace ww::content {

namespace {

constexpr std::array<ClipPlan, 3> kPlans{{
    {"clip_3star", 3, 105, 30.0, 1.8},
    {"clip_4star", 4, 120, 30.0, 2.1},
    {"clip_5star", 5, 138, 30.0, 2.5},
}};

using raster::Color;
using raster::clamp01;

// Additive float RGB image; converted to opaque 8-bit at the end.
struct Light {
    int w, h;
    std::vector<float> px;
    Light(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {}
    float* at(int x, int y) { return px.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3; }

    // A soft dot: intensity 1/(1+(d/r)^2)^2, cut off at 4r.
    void splat(float cx, float cy, float r, Color c) {
        const float reach = r * 4;
        const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(w, static_cast<int>(cx + reach) + 1);
        const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(h, static_cast<int>(cy + reach) + 1);
        const float inv = 1.0f / (r * r);
        for (int y = y0; y < y1; ++y) {
            float* p = at(x0, y);
            const float dy = static_cast<float>(y) + 0.5f - cy;
            for (int x = x0; x < x1; ++x, p += 3) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float q = 1.0f / (1.0f + (dx * dx + dy * dy) * inv);
                const float k = q * q * c.a;
                p[0] += c.r * k;
                p[1] += c.g * k;
                p[2] += c.b * k;
            }
        }
    }
    // A glowing streak from head (hx, hy) back to tail (tx, ty), fading along its length.
    void streak(float hx, float hy, float tx, float ty, float r, Color c) {
        const float reach = r * 4;
        const int y0 = std::max(0, static_cast<int>(std::min(hy, ty) - reach)), y1 = std::min(h, static_cast<int>(std::max(hy, ty) + reach) + 1);
        const float dx = tx - hx, dy = ty - hy, len2 = std::max(1e-3f, dx * dx + dy * dy);
        const float invLen2 = 1.0f / len2;
        for (int y = y0; y < y1; ++y) {
            // Only the stretch of this row near the line: find where the segment
            // crosses the band [y - reach, y + reach] and widen that by reach.
            const float fy = static_cast<float>(y) + 0.5f;
            float ta = 0, tb = 1;
            if (std::fabs(dy) > 1e-3f) {
                ta = (fy - reach - hy) / dy;
                tb = (fy + reach - hy) / dy;
                if (ta > tb) std::swap(ta, tb);
                ta = clamp01(ta);
                tb = clamp01(tb);
            }
            const float xa = hx + dx * ta, xb = hx + dx * tb;
            const int x0 = std::max(0, static_cast<int>(std::min(xa, xb) - reach));
            const int x1 = std::min(w, static_cast<int>(std::max(xa, xb) + reach) + 1);
            float* p = at(std::min(x0, w - 1), y);
            for (int x = x0; x < x1; ++x, p += 3) {
                const float px0 = static_cast<float>(x) + 0.5f - hx, py0 = fy - hy;
                const float t = clamp01((px0 * dx + py0 * dy) * invLen2);
                const float ex = px0 - dx * t, ey = py0 - dy * t;
                const float width = r * (1.0f - 0.8f * t);
                const float q = 1.0f / (1.0f + (ex * ex + ey * ey) / (width * width));
                const float k = q * q * c.a * (1 - t) * (1 - t);
                p[0] += c.r * k;
                p[1] += c.g * k;
                p[2] += c.b * k;
            }
        }
    }
};

// Starts moving at once, then speeds up into the burst.
float easeIn(float t) { return 0.2f * t + 0.8f * t * t * t; }

}  // namespace

const ClipPlan* findClipPlan(std::string_view name) {
    for (const auto& p : kPlans)
        if (p.name == name) return &p;
    return nullptr;
}

ClipInfo clipInfo(std::string_view clipName) {
    const ClipPlan* p = findClipPlan(clipName);
    if (!p) throw std::invalid_argument("unknown clip: " + std::string(clipName));
    return {p->frameCount, p->fps};
}

namespace {

// Paints the frame into `out` (width * height * 4 bytes), the colour channels at byte
// offsets r, g, b of each pixel and 255 at the fourth.
void paintClipFrameInto(std::string_view clipName, int frame, int width, int height, std::uint8_t* out, int r, int g, int b) {
    const ClipPlan* plan = findClipPlan(clipName);
    if (!plan) throw std::invalid_argument("unknown clip: " + std::string(clipName));
    if (width < 1 || height < 1) throw std::invalid_argument("clip frame size must be positive");
    if (frame < 0 || frame >= plan->frameCount) throw std::out_of_range("clip frame out of range: " + std::to_string(frame));

    const int stars = plan->stars;
    const float t = static_cast<float>(frame / plan->fps);
    const float impact = static_cast<float>(plan->impactSeconds);
    const float W = static_cast<float>(width), H = static_cast<float>(height), S = std::min(W, H);
    const Color rarity = stars == 5 ? raster::hsv(42, 0.8f, 1) : stars == 4 ? raster::hsv(282, 0.6f, 1) : raster::hsv(212, 0.75f, 1);
    // Every clip starts the same pale blue-white, so the colour is the reveal;
    // it turns to the rarity's colour over the last stretch of the fall.
    const float fall = clamp01(t / impact);
    const float turn = raster::smoothstep(0.55f, 0.95f, fall);
    const Color meteorCol = raster::mix(Color{0.75f, 0.85f, 1, 1}, raster::lighten(rarity, 0.2f), turn);
    const float since = t - impact;  // negative before the burst

    // Burst light: a flash at impact, an expanding ring, then a steady glow that
    // grows with rarity, plus turning rays for five stars.
    const float bx = W * 0.5f, by = H * 0.58f;
    const float scale = stars == 5 ? 1.6f : (stars == 4 ? 1.2f : 1.0f);
    const float flash = since < 0 ? 0 : 2.5f * std::exp(-since * 3.0f) * scale;
    const float settle = since < 0 ? 0 : raster::smoothstep(0, 0.8f, since) * (0.35f + 0.25f * static_cast<float>(stars - 3));
    const float glowR = S * (0.12f + 0.06f * static_cast<float>(stars - 3)) * (1 + 0.3f * raster::smoothstep(0, 1.5f, std::max(0.0f, since)));
    const float ringR = since < 0 ? -1 : S * 0.9f * scale * (1 - std::exp(-since * 2.2f));
    const float ringA = since < 0 ? 0 : std::exp(-since * 1.5f) * 0.9f;
    const float ringW = S * 0.025f * scale;
    const float spin = t * 0.6f;
    const float rays = stars == 5 ? settle * 1.2f : (stars == 4 ? settle * 0.4f : 0.0f);
    const float rayCount = stars == 5 ? 12.0f : 6.0f;
    // Before the burst the sky darkens a touch, like a held breath.
    const float hush = 1 - 0.35f * raster::smoothstep(0.3f, 1.0f, fall) * (since < 0 ? 1.0f : 0.0f);

    // The burst light is smooth, so it is evaluated on a 4-pixel lattice and
    // interpolated; that keeps a full-screen burst frame within budget.
    constexpr int kStep = 4;
    const int gw = width / kStep + 2, gh = height / kStep + 2;
    std::vector<float> lattice;
    if (since >= 0) {
        lattice.resize(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh) * 2);
        const float invG2 = 1.0f / (glowR * glowR), invRingW = 1.0f / ringW, invS = 1.0f / S;
        for (int j = 0; j < gh; ++j)
            for (int i = 0; i < gw; ++i) {
                const float dx = static_cast<float>(i * kStep) - bx, dy = static_cast<float>(j * kStep) - by;
                const float d2 = dx * dx + dy * dy;
                const float d = std::sqrt(d2);
                const float core = 1.0f / (1.0f + d2 * invG2);
                const float rr = (d - ringR) * invRingW;
                float k = (flash + settle) * core + ringA / (1.0f + rr * rr);
                if (rays > 0) {
                    float q = raster::fastCos(raster::fastAtan2(dy, dx) * rayCount + spin);
                    q *= q;
                    q *= q;
                    q *= q;
                    // Faded out near the centre, where the core is white anyway
                    // and the lattice could not resolve such narrow rays.
                    k += rays * q * core * 2.5f / (1.0f + d * invS) * raster::smoothstep(glowR * 0.3f, glowR * 1.2f, d);
                }
                float* g = &lattice[(static_cast<std::size_t>(j) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(i)) * 2];
                g[0] = k;
                g[1] = flash * core * core;
            }
    }
    Light img(width, height);
    for (int y = 0; y < height; ++y) {
        const float fy = static_cast<float>(y) / H;
        const Color sky = raster::mix(Color{0.02f, 0.03f, 0.09f, 1}, Color{0.08f, 0.05f, 0.18f, 1}, fy);
        float* p = img.at(0, y);
        if (since < 0) {
            for (int x = 0; x < width; ++x, p += 3) {
                p[0] = sky.r * hush;
                p[1] = sky.g * hush;
                p[2] = sky.b * hush;
            }
            continue;
        }
        const float gy = (static_cast<float>(y) + 0.5f) / kStep;
        const int j = static_cast<int>(gy);
        const float ty = gy - static_cast<float>(j);
        const float* r0 = &lattice[static_cast<std::size_t>(j) * static_cast<std::size_t>(gw) * 2];
        const float* r1 = r0 + static_cast<std::size_t>(gw) * 2;
        for (int x = 0; x < width; ++x, p += 3) {
            const float gx = (static_cast<float>(x) + 0.5f) / kStep;
            const int i = static_cast<int>(gx);
            const float tx = gx - static_cast<float>(i);
            const float* a = r0 + i * 2;
            const float* b = r1 + i * 2;
            const float top0 = a[0] + (a[2] - a[0]) * tx, bot0 = b[0] + (b[2] - b[0]) * tx;
            const float top1 = a[1] + (a[3] - a[1]) * tx, bot1 = b[1] + (b[3] - b[1]) * tx;
            const float k = top0 + (bot0 - top0) * ty, white = top1 + (bot1 - top1) * ty;
            p[0] = sky.r + rarity.r * k + white;
            p[1] = sky.g + rarity.g * k + white;
            p[2] = sky.b + rarity.b * k + white;
        }
    }

    // Stars: fixed positions from a seeded generator, twinkling over time.
    raster::Rng rng(raster::hashName("clip stars"));
    for (int i = 0; i < 90; ++i) {
        const float x = rng.uniform() * W, y = rng.uniform() * H, r = S * rng.range(0.0015f, 0.004f);
        const float tw = 0.6f + 0.4f * raster::fastSin(t * rng.range(2, 6) + rng.range(0, 6.28f));
        img.splat(x, y, r, Color{0.8f, 0.85f, 1, 0.7f * tw * hush});
    }

    if (since < 0) {
        // The meteor: from the upper right towards the burst point, accelerating.
        const float e = easeIn(fall);
        const float sx = W * 0.95f, sy = H * 0.02f;
        const float hx = sx + (bx - sx) * e, hy = sy + (by - sy) * e;
        const float tail = S * (0.15f + 0.6f * fall);
        const float vx = bx - sx, vy = by - sy, vl = std::sqrt(vx * vx + vy * vy);
        const float w = S * (0.016f + 0.014f * fall) * (stars == 5 ? 1.0f + 0.4f * turn : 1.0f);
        img.streak(hx, hy, hx - vx / vl * tail, hy - vy / vl * tail, w, raster::alpha(meteorCol, 1.6f));
        img.splat(hx, hy, w * 1.6f, Color{1, 1, 1, 1.5f});
        // Embers shed along the path.
        for (int i = 0; i < 10; ++i) {
            const float back = tail * (0.2f + 0.09f * static_cast<float>(i));
            const float jitter = S * 0.015f * raster::fastSin(static_cast<float>(i) * 3.1f + t * 7);
            img.splat(hx - vx / vl * back + jitter, hy - vy / vl * back - jitter, S * 0.004f, raster::alpha(meteorCol, 0.8f * (1 - static_cast<float>(i) / 10)));
        }
    } else {
        // Sparks thrown out by the burst, more and farther for higher rarity.
        const int count = stars == 5 ? 40 : (stars == 4 ? 24 : 14);
        raster::Rng srng(raster::hashName(clipName));
        for (int i = 0; i < count; ++i) {
            const float a = srng.range(0, 2 * raster::kPi), speed = S * srng.range(0.25f, 0.7f) * scale;
            const float travel = speed * (1 - std::exp(-since * 1.8f)) / 1.8f * 2.0f;
            const float fade = std::exp(-since * srng.range(0.6f, 1.4f));
            const float x = bx + std::cos(a) * travel, y = by + std::sin(a) * travel + S * 0.05f * since * since;
            img.splat(x, y, S * srng.range(0.006f, 0.014f), raster::alpha(raster::lighten(rarity, 0.4f), 1.4f * fade));
        }
    }

    const float* src = img.px.data();
    std::uint8_t* dst = out;
    const int offset[3] = {r, g, b};
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < n; ++i, src += 3, dst += 4) {
        // Soft shoulder instead of a hard clip, so bright cores stay round.
        for (int k = 0; k < 3; ++k) {
            const float v = src[k];
            const float m = v < 0.8f ? v : 0.8f + 0.2f * (1 - 1 / (1 + (v - 0.8f) * 5));
            dst[offset[k]] = static_cast<std::uint8_t>(clamp01(m) * 255.0f + 0.5f);
        }
        dst[3] = 255;
    }
}

}  // namespace

Picture paintClipFrame(std::string_view clipName, int frame, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("clip frame size must be positive");
    Picture pic{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    paintClipFrameInto(clipName, frame, width, height, pic.rgba.data(), 0, 1, 2);
    return pic;
}

void paintClipFrameBgra(std::string_view clipName, int frame, int width, int height, std::uint8_t* out) {
    paintClipFrameInto(clipName, frame, width, height, out, 2, 1, 0);
}

}  // namespace ww::content
