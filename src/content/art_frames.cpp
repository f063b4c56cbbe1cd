// art_frames.cpp — rarity colours, the three frame shapes, star pips, and the
// glow sprites that sit behind a revealed item.
#include <algorithm>

#include "content/art.h"

namespace ww::content::art {

float rarityHue(int stars) {
    return stars >= 5 ? 44.0f : (stars == 4 ? 280.0f : 212.0f);
}

Color rarityColor(int stars) {
    if (stars >= 5)
        return hsv(44, 0.78f, 1.0f);
    if (stars == 4)
        return hsv(280, 0.58f, 0.92f);
    return hsv(212, 0.72f, 0.96f);
}

Place fitPlace(const Canvas& c, float w, float h) {
    const float s = std::min(static_cast<float>(c.width()) / w, static_cast<float>(c.height()) / h);
    return {(static_cast<float>(c.width()) - w * s) * 0.5f,
            (static_cast<float>(c.height()) - h * s) * 0.5f, s};
}

Place coverPlace(const Canvas& c, float w, float h) {
    const float s = std::max(static_cast<float>(c.width()) / w, static_cast<float>(c.height()) / h);
    return {(static_cast<float>(c.width()) - w * s) * 0.5f,
            (static_cast<float>(c.height()) - h * s) * 0.5f, s};
}

namespace {

// Octagon with 45-degree corner cuts: the four-star silhouette.
float chamfered(float u, float v, float cx, float cy, float hw, float hh, float cut) {
    const float x = std::fabs(u - cx), y = std::fabs(v - cy);
    const float rect = std::max(x - hw, y - hh);
    const float diag = (x + y - (hw + hh - cut)) * 0.70710678f;
    return std::max(rect, diag);
}

// Rectangle with concave quarter-circle bites at the corners: the five-star silhouette.
float scalloped(float u, float v, float cx, float cy, float hw, float hh, float bite) {
    const float x = std::fabs(u - cx), y = std::fabs(v - cy);
    const float rect = std::max(x - hw, y - hh);
    return std::max(rect, bite - sd::len(x - hw, y - hh));
}

}  // namespace

float frameOuter(float u, float v, float w, float h, int stars) {
    const float cx = w / 2, cy = h / 2, hw = w / 2 - 0.008f, hh = h / 2 - 0.008f;
    if (stars >= 5)
        return scalloped(u, v, cx, cy, hw, hh, 0.075f);
    if (stars == 4)
        return chamfered(u, v, cx, cy, hw, hh, 0.09f);
    return sd::box(u, v, cx, cy, hw, hh, 0.06f);
}

float frameInner(float u, float v, float w, float h, int stars, bool arched) {
    const float band = stars >= 5 ? 0.07f : (stars == 4 ? 0.055f : 0.042f);
    const float cx = w / 2, cy = h / 2, hw = w / 2 - band, hh = h / 2 - band;
    if (arched) {
        // Hero windows have a rounded top, like a niche a portrait stands in.
        const float top = cy - hh;
        const float body = sd::box(u, v, cx, cy + hw * 0.45f, hw, hh - hw * 0.45f, 0.02f);
        const float cap = sd::ellipse(u, v, cx, top + hw * 0.9f, hw, hw * 0.9f);
        return std::min(body, cap);
    }
    if (stars >= 5)
        return scalloped(u, v, cx, cy, hw, hh, 0.05f);
    if (stars == 4)
        return chamfered(u, v, cx, cy, hw, hh, 0.06f);
    return sd::box(u, v, cx, cy, hw, hh, 0.035f);
}

void drawPips(Canvas& c, const Place& pl, float cu, float cv, float size, int count, Color col) {
    const float step = size * 1.15f;
    const float start = cu - step * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const float x = start + step * static_cast<float>(i);
        const float r = size / 2;
        const Box b{x - r, cv - r, x + r, cv + r};
        fill(
            c, pl, b, [&](float u, float v) { return sd::star(u, v, x, cv, r, 5, 2.6f) - 0.012f; },
            Color{0, 0, 0, 0.6f});
        fill(
            c, pl, b, [&](float u, float v) { return sd::star(u, v, x, cv, r, 5, 2.6f); },
            [&](float, float v) {
                return mix(lighten(col, 0.55f), col, clamp01((v - cv + r) / (2 * r)));
            });
    }
}

void drawRarityLabel(Canvas& c, const Place& pl, float w, float h, int stars) {
    const float cv = h - 0.15f, hw = 0.06f * static_cast<float>(stars) + 0.05f;
    fill(
        c, pl, {w / 2 - hw, cv - 0.06f, w / 2 + hw, cv + 0.06f},
        [&](float u, float v) { return sd::box(u, v, w / 2, cv, hw, 0.05f, 0.05f); },
        Color{0.03f, 0.03f, 0.08f, 0.72f});
    drawPips(c, pl, w / 2, cv, 0.085f, stars, rarityColor(stars));
}

void drawFrame(Canvas& c, const Place& pl, float w, float h, int stars, bool arched) {
    const Color base = rarityColor(stars);
    const Color dark = shade(base, 0.42f), light = lighten(base, 0.45f);
    const Box all{0, 0, w, h};
    // Brushed-metal band: diagonal sheen so the frame reads as an object, not a stroke.
    const auto metal = [&](float u, float v) {
        const float t = 0.5f + 0.5f * fastSin((u * 0.8f + v) * 9.0f);
        return mix(dark, light, t * t);
    };
    fill(
        c, pl, all,
        [&](float u, float v) {
            return std::max(frameOuter(u, v, w, h, stars), -frameInner(u, v, w, h, stars, arched));
        },
        metal);
    // A dark hairline just inside the band separates it from the picture.
    fill(
        c, pl, all,
        [&](float u, float v) { return std::fabs(frameInner(u, v, w, h, stars, arched)) - 0.006f; },
        Color{0.02f, 0.02f, 0.05f, 0.85f});
    // A bright line along the outer edge.
    fill(
        c, pl, all,
        [&](float u, float v) {
            return std::fabs(frameOuter(u, v, w, h, stars) + 0.012f) - 0.004f;
        },
        alpha(lighten(base, 0.7f), 0.9f));

    if (stars == 4) {
        // Notches: small diamonds riding the middle of each side.
        const float pts[4][2] = {
            {w / 2, 0.028f}, {w / 2, h - 0.028f}, {0.028f, h / 2}, {w - 0.028f, h / 2}};
        for (const auto& p : pts) {
            const float x = p[0], y = p[1];
            fill(
                c, pl, {x - 0.05f, y - 0.05f, x + 0.05f, y + 0.05f},
                [&](float u, float v) {
                    return sd::star(u, v, x, y, 0.04f, 4, 2.0f, kPi / 4) - 0.004f;
                },
                light);
            fill(
                c, pl, {x - 0.03f, y - 0.03f, x + 0.03f, y + 0.03f},
                [&](float u, float v) { return sd::star(u, v, x, y, 0.018f, 4, 2.0f, kPi / 4); },
                dark);
        }
    } else if (stars >= 5) {
        // Ornate: rosettes in the bitten corners, studs along the sides, a crest gem on top.
        const float corners[4][2] = {
            {0.035f, 0.035f}, {w - 0.035f, 0.035f}, {0.035f, h - 0.035f}, {w - 0.035f, h - 0.035f}};
        for (const auto& p : corners) {
            const float x = p[0], y = p[1];
            fill(
                c, pl, {x - 0.07f, y - 0.07f, x + 0.07f, y + 0.07f},
                [&](float u, float v) { return sd::star(u, v, x, y, 0.06f, 8, 3.0f); }, light);
            fill(
                c, pl, {x - 0.03f, y - 0.03f, x + 0.03f, y + 0.03f},
                [&](float u, float v) { return sd::circle(u, v, x, y, 0.018f); },
                hsv(0, 0.7f, 0.85f));
        }
        const float studStep = 0.12f;
        for (float y = 0.2f; y < h - 0.15f; y += studStep)
            for (float x : {0.035f, w - 0.035f})
                fill(
                    c, pl, {x - 0.02f, y - 0.02f, x + 0.02f, y + 0.02f},
                    [&](float u, float v) { return sd::circle(u, v, x, y, 0.011f); }, light);
        for (float x = 0.2f; x < w - 0.15f; x += studStep)
            for (float y : {0.035f, h - 0.035f})
                fill(
                    c, pl, {x - 0.02f, y - 0.02f, x + 0.02f, y + 0.02f},
                    [&](float u, float v) { return sd::circle(u, v, x, y, 0.011f); }, light);
        const float gx = w / 2, gy = 0.04f;
        fill(
            c, pl, {gx - 0.09f, gy - 0.06f, gx + 0.09f, gy + 0.07f},
            [&](float u, float v) { return sd::star(u, v, gx, gy, 0.065f, 4, 2.0f) - 0.004f; },
            light);
        fill(
            c, pl, {gx - 0.05f, gy - 0.05f, gx + 0.05f, gy + 0.05f},
            [&](float u, float v) { return sd::star(u, v, gx, gy, 0.035f, 4, 2.0f); },
            hsv(350, 0.65f, 0.95f));
    }
}

void drawGlow(Canvas& c, int kind) {
    const float cx = static_cast<float>(c.width()) / 2, cy = static_cast<float>(c.height()) / 2;
    const float r = std::min(cx, cy);
    for (int y = c.firstRow(); y < c.endRow(); ++y) {
        float* p = c.row(y);
        for (int x = 0; x < c.width(); ++x, p += 4) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / r,
                        dy = (static_cast<float>(y) + 0.5f - cy) / r;
            const float d = sd::len(dx, dy);
            float a;
            if (kind == 0) {
                // Soft: a broad bloom that is exactly zero at the rim; broad enough to show
                // well round the edges of a picture laid over its middle.
                const float t = clamp01(1 - d);
                a = t * (0.45f + 0.55f * std::exp(-d * d * 5.0f));
            } else {
                // Radiant: a hot core, a halo and 16 tapered rays of two lengths.
                const float ang = fastAtan2(dy, dx);
                // Powers by repeated squaring: |cos|^12 and |cos|^32 shape the rays.
                const float c8 = fastCos(ang * 8.0f), c4 = fastCos(ang * 4.0f + 0.39f);
                const float r2 = c8 * c8, r4 = r2 * r2, l2 = c4 * c4, l4 = l2 * l2, l8 = l4 * l4, l16 = l8 * l8;
                const float rays = r4 * r4 * r4;
                const float longRays = l16 * l16;
                const float fade = clamp01(1 - d);
                a = std::exp(-d * d * 14.0f) + 0.35f * std::exp(-d * d * 3.5f) * fade +
                    (0.6f * rays + 0.8f * longRays) * fade * std::sqrt(fade);
            }
            a = clamp01(a);
            if (kind == 0) {
                p[0] = p[1] = p[2] = a;  // premultiplied white, tinted by the scene
            } else {
                // The five-star glow is gold in itself: its tint is written on the 0..255
                // scale and clamps to white, so the colour has to come from here.
                p[0] = a;
                p[1] = a * 0.82f;
                p[2] = a * 0.38f;
            }
            p[3] = a;
        }
    }
}

}  // namespace ww::content::art
