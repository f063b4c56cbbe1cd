// art_interface.cpp — buttons, arrows, sound toggles, panels, the wish-one
// attempts band, the volume groove, the star field behind menus and the game's own house ad.
#include <string>

#include "content/art.h"

namespace ww::content::art {

namespace {
float aspect(const Canvas& c) { return static_cast<float>(c.height()) / static_cast<float>(c.width()); }
Place unitWidth(const Canvas& c) { return {0, 0, static_cast<float>(c.width())}; }
}  // namespace

void drawArrow(Canvas& c, bool next) {
    Place pl = fitPlace(c, 1, 1);
    if (!next) pl = {pl.ox + pl.s, pl.oy, pl.s, true};  // the same art, mirrored
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::circle(u, v, 0.5f, 0.5f, 0.46f); }, Color{0.04f, 0.05f, 0.12f, 0.7f});
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::ring(u, v, 0.5f, 0.5f, 0.44f, 0.025f); }, Color{1, 1, 1, 0.85f});
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) {
        return std::min(sd::capsule(u, v, 0.4f, 0.27f, 0.64f, 0.5f, 0.06f), sd::capsule(u, v, 0.4f, 0.73f, 0.64f, 0.5f, 0.06f));
    }, Color{1, 1, 1, 1});
}

void drawSoundIcon(Canvas& c, bool on) {
    const Place pl = fitPlace(c, 1, 1);
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::circle(u, v, 0.5f, 0.5f, 0.46f); }, Color{0.04f, 0.05f, 0.12f, 0.7f});
    const Color white{1, 1, 1, 1};
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) {
        const float p[12] = {0.2f, 0.4f, 0.32f, 0.4f, 0.5f, 0.24f, 0.5f, 0.76f, 0.32f, 0.6f, 0.2f, 0.6f};
        return sd::polygon(u, v, p, 6) - 0.02f;
    }, white);
    if (on) {
        for (int i = 0; i < 2; ++i) {
            const float r = 0.12f + 0.12f * static_cast<float>(i);
            fill(c, pl, {0, 0, 1, 1}, [&](float u, float v) { return std::max(sd::ring(u, v, 0.5f, 0.5f, r, 0.03f), 0.55f + r * 0.5f - u); }, white);
        }
    } else {
        const Color red = rgb(0xFF5A5A);
        fill(c, pl, {0, 0, 1, 1}, [](float u, float v) {
            return std::min(sd::capsule(u, v, 0.6f, 0.38f, 0.82f, 0.62f, 0.035f), sd::capsule(u, v, 0.6f, 0.62f, 0.82f, 0.38f, 0.035f));
        }, red);
    }
}

void drawPanel(Canvas& c) {
    const Place pl = unitWidth(c);
    // The corners follow the short side too, so a wide strip of a panel stays a plate.
    const float h = aspect(c), r = std::min(0.07f, h * 0.3f);
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return sd::box(u, v, 0.5f, h / 2, 0.49f, h / 2 - 0.01f, r); },
         [&](float, float v) { return mix(Color{0.09f, 0.1f, 0.2f, 0.86f}, Color{0.04f, 0.04f, 0.1f, 0.9f}, v / h); });
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return std::fabs(sd::box(u, v, 0.5f, h / 2, 0.475f, h / 2 - 0.025f, r - 0.015f)) - 0.004f; },
         Color{0.75f, 0.8f, 1, 0.35f});
}

void drawButton(Canvas& c, bool gold) {
    const Place pl = unitWidth(c);
    const float h = aspect(c);
    const float r = std::min(0.5f, h) * 0.45f;
    const Color top = gold ? rgb(0xFFE08A) : rgb(0x7FB0FF), bottom = gold ? rgb(0xC8841E) : rgb(0x3A4FB8);
    const auto shape = [&](float u, float v) { return sd::box(u, v, 0.5f, h / 2, 0.48f, h / 2 - 0.02f * h - 0.01f, r); };
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return shape(u, v) - 0.012f; }, Color{0.02f, 0.02f, 0.06f, 0.8f});
    fill(c, pl, {0, 0, 1, h}, shape, [&](float, float v) { return mix(top, bottom, clamp01(v / h)); });
    // A glossy highlight across the upper half.
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return std::max(shape(u, v) + 0.025f, v - h * 0.45f); }, Color{1, 1, 1, 0.22f});
}

void drawOverlayMask(Canvas& c) {
    // Wish one's band for its attempts: a dark glass strip, so light text reads even on
    // the brightest part of the dawn, with a garland of leaves and sparkles along its rims.
    // It is painted at the canvas's own shape, so it stays a band however wide it is drawn.
    const Place pl = unitWidth(c);
    const float h = aspect(c);
    const float r = std::min(0.5f, h) * 0.45f;
    const auto band = [&](float u, float v) { return sd::box(u, v, 0.5f, h / 2, 0.495f, h / 2 - h * 0.08f, r); };
    fill(c, pl, {0, 0, 1, h}, band, [&](float u, float) {
        // Darkest behind the text in the middle, a little lighter towards the ends.
        const float edge = std::fabs(u - 0.5f) * 2.0f;
        return mix(Color{0.03f, 0.04f, 0.12f, 0.9f}, Color{0.1f, 0.08f, 0.2f, 0.78f}, edge * edge);
    });
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return std::fabs(band(u, v) + h * 0.04f) - h * 0.012f; },
         Color{1, 0.85f, 0.55f, 0.75f});
    Rng rng(hashName("overlay_mask"));
    const float leaf = h * 0.16f;
    for (int i = 0; i < 70; ++i) {
        const float u = rng.range(0.02f, 0.98f);
        const bool top = rng.below(2) == 0;
        const float v = top ? h * rng.range(0.06f, 0.16f) : h * rng.range(0.84f, 0.94f);
        const float s = leaf * rng.range(0.6f, 1.0f), rot = rng.range(0, kPi);
        if (i % 3 == 0) {
            fill(c, pl, {u - s, v - s, u + s, v + s}, [&](float x, float y) { return sd::star(x, y, u, v, s * 0.7f, 4, 3.5f, rot); },
                 Color{1, 0.97f, 0.85f, 0.95f});
        } else {
            const Color green = hsv(rng.range(90, 150), 0.55f, rng.range(0.55f, 0.85f), 0.95f);
            fill(c, pl, {u - s, v - s, u + s, v + s}, [&](float x, float y) {
                sd::rotate(x, y, u, v, rot);
                return std::max(sd::circle(x, y, u, v + s * 0.6f, s * 0.8f), sd::circle(x, y, u, v - s * 0.6f, s * 0.8f));
            }, green);
        }
    }
}

void drawSliderTrack(Canvas& c) {
    // A dark rounded groove across the whole width; the renderer draws the gold fill and
    // the knob over it.
    const Place pl = unitWidth(c);
    const float h = aspect(c);
    const float half = h * 0.16f;
    const auto groove = [&](float u, float v) { return sd::box(u, v, 0.5f, h / 2, 0.5f - half - 0.002f, half, half); };
    fill(c, pl, {0, 0, 1, h}, groove, Color{0.02f, 0.03f, 0.1f, 0.85f});
    fill(c, pl, {0, 0, 1, h}, [&](float u, float v) { return std::fabs(groove(u, v)) - h * 0.015f; }, Color{0.75f, 0.8f, 1, 0.6f});
}

void drawChartBar(Canvas& c) {
    // White so that the tint alone gives it its colour, with a little light at the top so a
    // column still reads as a column: one picture serves every bar, rule and marker.
    const float h = aspect(c);
    cover(c, unitWidth(c), [&](float, float v) { return mix(Color{1, 1, 1, 1}, Color{0.74f, 0.74f, 0.74f, 1}, clamp01(v / h)); });
}

void drawStarField(Canvas& c, std::uint64_t seed, float twinkle) {
    const Place pl = coverPlace(c, 1, 16.0f / 9.0f);
    cover(c, pl, [](float u, float v) {
        // Two faint nebula lobes over a deep blue-violet gradient.
        const float n1 = std::exp(-(sd::len(u - 0.2f, v - 0.5f) * 3.2f)), n2 = std::exp(-(sd::len(u - 0.85f, v - 1.3f) * 3.0f));
        Color base = mix(rgb(0x060A20), rgb(0x1A0E36), clamp01(v / 1.78f));
        base = mix(base, rgb(0x3A2A7A), n1 * 0.45f);
        return mix(base, rgb(0x1E4A7A), n2 * 0.45f);
    });
    Rng rng(seed);
    for (int i = 0; i < 260; ++i) {
        const float u = rng.uniform(), v = rng.uniform() * 1.78f, r = rng.range(0.0015f, 0.005f);
        const float phase = rng.range(0, 2 * kPi);
        const float a = rng.range(0.3f, 0.9f) * (0.7f + 0.3f * fastSin(twinkle * 2 * kPi + phase));
        const Color col = hsv(rng.range(190, 260), rng.range(0.0f, 0.3f), 1, a);
        fill(c, pl, {u - r * 2, v - r * 2, u + r * 2, v + r * 2}, [&](float x, float y) { return sd::circle(x, y, u, v, r); }, col);
        if (r > 0.0042f) glow(c, pl, u, v, r * 6, alpha(col, 0.4f));
    }
}

void drawHouseAd(Canvas& c) {
    // Our own ad: a little well under a big starry sky, a golden wish rising,
    // and a gold button shape where the renderer writes the call to action.
    const Place pl = fitPlace(c, 1, 1.5f);
    fill(c, pl, {0, 0, 1, 1.5f}, [](float u, float v) { return sd::box(u, v, 0.5f, 0.75f, 0.49f, 0.74f, 0.06f); },
         [](float, float v) { return mix(rgb(0x140C3A), rgb(0x4A2A7A), v / 1.5f); });
    Rng rng(hashName("house_ad"));
    for (int i = 0; i < 60; ++i) {
        const float u = rng.range(0.05f, 0.95f), v = rng.range(0.05f, 0.9f), r = rng.range(0.003f, 0.008f);
        fill(c, pl, {u - r, v - r, u + r, v + r}, [&](float x, float y) { return sd::circle(x, y, u, v, r); }, Color{1, 1, 1, rng.range(0.4f, 1)});
    }
    glow(c, pl, 0.5f, 0.45f, 0.4f, alpha(rgb(0xFFD27A), 0.9f));
    fill(c, pl, {0.3f, 0.25f, 0.7f, 0.65f}, [](float u, float v) { return sd::star(u, v, 0.5f, 0.45f, 0.14f, 5, 2.6f); }, rgb(0xFFE9A0));
    fill(c, pl, {0.4f, 0.45f, 0.6f, 1.0f}, [](float u, float v) { return std::max(sd::capsule(u, v, 0.5f, 0.6f, 0.5f, 0.95f, 0.01f), 0.0f); },
         [](float, float v) { return Color{1, 0.9f, 0.6f, clamp01((v - 0.6f) / 0.35f)}; });
    const Color stone = rgb(0x7A7088);
    fill(c, pl, {0.2f, 0.9f, 0.8f, 1.2f}, [](float u, float v) { return sd::box(u, v, 0.5f, 1.06f, 0.2f, 0.1f, 0.02f); }, stone);
    fill(c, pl, {0.2f, 0.9f, 0.8f, 1.0f}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 0.96f, 0.22f, 0.04f); }, lighten(stone, 0.2f));
    fill(c, pl, {0.2f, 0.9f, 0.8f, 1.0f}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 0.965f, 0.17f, 0.025f); }, rgb(0x10203A));
    fill(c, pl, {0.15f, 1.25f, 0.85f, 1.42f}, [](float u, float v) { return sd::box(u, v, 0.5f, 1.33f, 0.3f, 0.065f, 0.06f); },
         [](float, float v) { return mix(rgb(0xFFE08A), rgb(0xC8841E), clamp01((v - 1.27f) / 0.13f)); });
    fill(c, pl, {0, 0, 1, 1.5f}, [](float u, float v) { return std::fabs(sd::box(u, v, 0.5f, 0.75f, 0.475f, 0.725f, 0.05f)) - 0.006f; },
         alpha(rgb(0xFFD27A), 0.9f));
}

}  // namespace ww::content::art
