// art_wish_backgrounds.cpp — full-screen art behind each of the eight wishes.
// The renderer writes the wish title over the upper middle, so that band is
// kept to smooth gradient only; every motif lives above, below or at the sides.
// The selectors show the same art untitled, framed on the motif.
#include <algorithm>
#include <string>

#include "content/art.h"

namespace ww::content::art {
namespace {

// Paints eight scenes in a local space 1 wide and 16/9 tall, with v growing downwards, and a Place
// maps that space onto the canvas. Both entry points at the end choose a Place and pass it to
// paintWish, which seeds one generator and hands it to the chosen scene. A scene paints back to
// front: sky first, then scattered lights, then its motif, so the order of calls decides what
// covers what. The generator is shared by a scene and its helpers, so adding, removing or
// reordering a draw moves everything random that follows.
constexpr float kW = 1.0f, kH = 16.0f / 9.0f;
// The title band, in local units; motifs keep out of it.
constexpr float kTitleTop = 0.2f, kTitleBottom = 0.58f;

// The pad widens the band by the reach of whatever is being placed, so a shape is tested by its
// centre alone. With no pad, strips 0.06 wide stay free at both sides; a pad of 0.06 or more
// closes them, and then any u from 0 to 1 counts as inside.
bool inTitle(float u, float v, float pad) {
    return v > kTitleTop - pad && v < kTitleBottom + pad && u > 0.06f - pad && u < 0.94f + pad;
}

// The middle colour sits at 45% of the height, v = 0.8, so the upper blend is a little steeper
// than the lower one. Dividing each stretch by its own length makes both meet at exactly that
// colour, without a seam.
void sky(Canvas& c, const Place& pl, Color top, Color middle, Color bottom) {
    cover(c, pl, [&](float, float v) {
        const float t = clamp01(v / kH);
        return t < 0.45f ? mix(top, middle, t / 0.45f) : mix(middle, bottom, (t - 0.45f) / 0.55f);
    });
}

// The count is an upper limit, because a star that falls in the title band is dropped and not
// placed again.
void stars(Canvas& c, const Place& pl, Rng& rng, int count, float vMax, Color col) {
    for (int i = 0; i < count; ++i) {
        const float u = rng.uniform(), v = rng.range(0.0f, vMax), r = rng.range(0.002f, 0.006f);
        // Leaving here skips the draw of the brightness, so a dropped star uses three random
        // numbers and a painted one four. Changing the band or this pad therefore shifts all later
        // stars too.
        if (inTitle(u, v, 0.03f)) continue;
        const float a = rng.range(0.35f, 1.0f);
        // Radii run from 0.002 to 0.006, so roughly the largest quarter become glints with a halo
        // and the rest stay plain dots.
        if (r > 0.005f) {
            glow(c, pl, u, v, r * 5, alpha(col, a * 0.35f));
            fill(c, pl, {u - r * 3, v - r * 3, u + r * 3, v + r * 3}, [&](float x, float y) { return sd::star(x, y, u, v, r * 2.5f, 4, 3.5f); },
                 alpha(col, a));
        } else {
            fill(c, pl, {u - r, v - r, u + r, v + r}, [&](float x, float y) { return sd::circle(x, y, u, v, r); }, alpha(col, a));
        }
    }
}

// Soft rolling hills along the bottom.
void hills(Canvas& c, const Place& pl, float base, float amp, float freq, float phase, Color col) {
    // The distance turns negative below the ridge line, which fills everything down to the bottom
    // edge. The box starts 0.02 above the highest possible crest, base - amp, so no crest is cut
    // off.
    fill(c, pl, {0, base - amp - 0.02f, kW, kH}, [&](float u, float v) { return (base - amp * fastSin(u * freq + phase)) - v; }, col);
}

void wishFirstLight(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x1B2B5A), rgb(0x5E7FB8), rgb(0xF4B48A));
    stars(c, pl, rng, 40, 0.2f, Color{1, 1, 1, 1});
    glow(c, pl, 0.5f, 1.55f, 0.9f, alpha(rgb(0xFFD9A0), 0.8f));
    fill(c, pl, {0.2f, 1.25f, 0.8f, 1.6f}, [](float u, float v) { return sd::circle(u, v, 0.5f, 1.55f, 0.22f); }, rgb(0xFFE8B8));
    for (int i = 0; i < 12; ++i) {  // dawn rays fanning up from the sun
        // With v pointing down, angles between pi and 2 pi aim upwards. Dividing by 11 spreads the
        // 12 rays evenly from 1.05 pi to 1.95 pi, both ends included.
        const float a = kPi * (1.05f + 0.9f * static_cast<float>(i) / 11.0f);
        fill(c, pl, {0, 0.6f, kW, kH}, [&](float u, float v) {
            float x = u, y = v;
            sd::rotate(x, y, 0.5f, 1.55f, -a);
            // After the rotation the ray lies along +x from the sun's centre. It runs from 0.3 to
            // 0.85, starting clear of the sun's 0.22 radius, and its half-width grows from 0.021
            // to about 0.038.
            return std::max(std::fabs(y - 1.55f) - 0.012f - (x - 0.5f) * 0.03f, std::max(0.3f - (x - 0.5f), (x - 0.5f) - 0.85f));
        }, Color{1, 0.93f, 0.8f, 0.18f}, 0.01f);
    }
    hills(c, pl, 1.6f, 0.05f, 7.0f, 0.4f, rgb(0x3C4E7A));
    hills(c, pl, 1.68f, 0.04f, 11.0f, 2.0f, rgb(0x27345A));
    for (int i = 0; i < 18; ++i) {
        const float u = rng.uniform(), v = rng.range(0.95f, 1.5f);
        glow(c, pl, u, v, rng.range(0.01f, 0.025f), alpha(rgb(0xFFF1D0), 0.9f));
    }
}

// The figure's frame is half as wide as it is high, so the shadow is centred at u0 + height / 4.
// With u0 = 0.25, v0 = 0.78 and height 1, the frame spans u 0.25 to 0.75 and starts below the
// title band.
void featuredHero(Canvas& c, const Place& pl, int hero, float u0, float v0, float height) {
    // A soft floor shadow, then the figure without its own backdrop.
    fill(c, pl, {u0 - 0.2f, v0 + height - 0.1f, u0 + height / 2 + 0.2f, v0 + height + 0.1f},
         [&](float u, float v) { return sd::ellipse(u, v, u0 + height / 4, v0 + height * 0.95f, height * 0.22f, 0.035f); }, Color{0, 0, 0, 0.45f}, 0.03f);
    drawHeroFull(c, {pl.x(u0), pl.y(v0), pl.s * height / 2}, hero, false);
}

void wishLanterns(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x0B0F2E), rgb(0x2A1E5C), rgb(0x6A2E6E));
    stars(c, pl, rng, 70, 1.0f, rgb(0xFFF4D8));
    for (int i = 0; i < 34; ++i) {
        // The last factor grows from about 0.53 at the top to 1.46 at the bottom, so lower
        // lanterns look nearer. All three draws come before the title test, so a skipped lantern
        // does not disturb the ones after it.
        const float u = rng.uniform(), v = rng.range(0.05f, 1.7f), s = rng.range(0.012f, 0.035f) * (0.5f + v / kH);
        if (inTitle(u, v, s * 2)) continue;
        glow(c, pl, u, v, s * 4, alpha(rgb(0xFFB560), 0.55f));
        fill(c, pl, {u - s, v - s * 1.5f, u + s, v + s * 1.5f}, [&](float x, float y) { return sd::box(x, y, u, v, s * 0.7f, s, s * 0.5f); },
             [&](float, float y) { return mix(rgb(0xFFE7A8), rgb(0xF07A3A), clamp01((y - v + s) / (2 * s))); });
    }
    featuredHero(c, pl, 21, 0.25f, 0.78f, 1.0f);  // five-star hero 8
}

void wishLastStar(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x050A1E), rgb(0x12245A), rgb(0x1E3C6E));
    stars(c, pl, rng, 110, kH, Color{0.85f, 0.9f, 1, 1});
    glow(c, pl, 0.82f, 0.1f, 0.35f, alpha(rgb(0xFFF0C0), 0.9f));
    // The star spans v 0.01 to 0.19, which just fits above the title band at 0.2.
    fill(c, pl, {0.6f, -0.1f, 1.0f, 0.3f}, [](float u, float v) { return sd::star(u, v, 0.82f, 0.1f, 0.09f, 4, 3.6f); }, rgb(0xFFFBEA));
    // Each bank fills from its wavy top at about 1.45, 1.55 or 1.65 down to the bottom edge, so
    // the layers overlap and the mist thickens downwards.
    for (int i = 0; i < 3; ++i)  // mist banks
        fill(c, pl, {0, 1.3f, kW, kH}, [&](float u, float v) { return 1.45f + 0.1f * static_cast<float>(i) + 0.03f * fastSin(u * 8 + static_cast<float>(i)) - v; },
             Color{0.6f, 0.7f, 0.95f, 0.12f}, 0.05f);
    glow(c, pl, 0.5f, 1.2f, 0.55f, alpha(rgb(0xFFD27A), 0.6f));
    drawEmblem(c, pl.sub(0.5f, 1.2f, 0.26f), Emblem::Lantern, cardEmblemStyle(5, 1));
}

void wishWell(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x120A2A), rgb(0x3A1F63), rgb(0x1A1030));
    stars(c, pl, rng, 90, 1.2f, Color{1, 0.95f, 1, 1});
    // Wishes rising from the well in a slow spiral.
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        // The swing widens from 0.08 to about 0.37 during the climb. The last light stops at v =
        // 0.62, just below the padded title band, which ends at 0.6.
        const float v = 1.35f - t * 0.75f, u = 0.5f + (0.08f + 0.3f * t) * fastSin(t * 14.0f);
        if (inTitle(u, v, 0.02f)) continue;
        glow(c, pl, u, v, 0.03f + 0.02f * rng.uniform(), alpha(hsv(40 + 260 * t, 0.4f, 1), 0.9f));
    }
    glow(c, pl, 0.5f, 1.38f, 0.4f, alpha(rgb(0x9FE8FF), 0.6f));
    const Color stone = rgb(0x6B6478);
    fill(c, pl, {0.2f, 1.35f, 0.8f, 1.78f}, [](float u, float v) { return sd::box(u, v, 0.5f, 1.56f, 0.26f, 0.18f, 0.02f); },
         [&](float u, float v) {
             // Staggered bricks.
             const float row = std::floor(v * 28.0f);
             // Rows are 1/28 high and bricks 1/9 wide. Half the row number shifts every odd row by
             // half a brick; the same shifted index feeds the hash below, so each brick keeps a
             // single shade.
             const float bx = fract(u * 9.0f + 0.5f * row), by = fract(v * 28.0f);
             const float mortar = (bx < 0.06f || by < 0.1f) ? 0.6f : 1.0f;
             return shade(stone, mortar * (0.8f + 0.2f * cellHash(static_cast<int>(u * 9.0f + 0.5f * row), static_cast<int>(row), 7)));
         });
    fill(c, pl, {0.2f, 1.3f, 0.8f, 1.45f}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 1.38f, 0.28f, 0.05f); }, rgb(0x8A839A));
    // The smaller dark ellipse must follow the stone one, which then remains visible as a rim
    // around the mouth.
    fill(c, pl, {0.2f, 1.3f, 0.8f, 1.45f}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 1.385f, 0.22f, 0.032f); }, rgb(0x0E1A2E));
    glow(c, pl, 0.5f, 1.385f, 0.2f, alpha(rgb(0x9FE8FF), 0.7f));
    for (float s : {-1.0f, 1.0f})
        fill(c, pl, {0.1f, 0.9f, 0.9f, 1.4f}, [&](float u, float v) { return sd::box(u, v, 0.5f + s * 0.23f, 1.14f, 0.018f, 0.24f); }, rgb(0x4A3A2E));
    // Painted after the posts so that the eaves at v = 0.94 cover their tops at 0.90. Subtracting
    // 0.01 grows the triangle outwards by that much.
    fill(c, pl, {0.1f, 0.7f, 0.9f, 1.0f}, [](float u, float v) { return sd::triangle(u, v, 0.2f, 0.94f, 0.8f, 0.94f, 0.5f, 0.74f) - 0.01f; },
         rgb(0x5A2E3A));
}

void wishMaps(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x3A2A1C), rgb(0x8C6A44), rgb(0x4A3424));
    // Contour lines of an imaginary coast, kept below and beside the title.
    cover(c, pl, [](float u, float v) {
        const float h = fastSin(u * 7.0f + fastSin(v * 5.0f)) + fastCos(v * 6.0f - u * 3.0f);
        // A line appears wherever h * 3 lies close to halfway between two whole numbers, so
        // neighbouring contours are a third apart in h.
        const float line = std::fabs(fract(h * 3.0f) - 0.5f);
        const float keep = inTitle(u, v, 0.04f) ? 0.0f : 1.0f;
        return Color{0.95f, 0.85f, 0.62f, keep * (line < 0.06f ? 0.22f : 0.0f)};
    });
    for (int i = 0; i < 9; ++i) {  // a dotted route
        const float t = static_cast<float>(i) / 8.0f, u = 0.1f + 0.8f * t, v = 0.7f + 0.12f * fastSin(t * 6.0f);
        fill(c, pl, {u - 0.02f, v - 0.02f, u + 0.02f, v + 0.02f}, [&](float x, float y) { return sd::circle(x, y, u, v, 0.008f); },
             rgb(0x7A2E1E));
    }
    EmblemStyle rose = cardEmblemStyle(4, 21);
    // Changes only this local copy of the style.
    rose.metal = rgb(0xC9A45C);
    drawEmblem(c, pl.sub(0.16f, 1.52f, 0.12f), Emblem::Compass, rose);
    stars(c, pl, rng, 25, 0.2f, rgb(0xFFF0D0));
    featuredHero(c, pl, 22, 0.3f, 0.76f, 1.0f);  // five-star hero 9
}

void wishDaybreak(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x2A1A4A), rgb(0xE07A4A), rgb(0xFFD27A));
    cover(c, pl, [](float u, float v) {  // rays climbing from the bottom
        // The angle is measured from the vertical at a point below the painting's bottom edge, v =
        // 2.0, so the rays fan upwards. The squared sine of 18a gives one ray every 10 degrees,
        // and the fade reaches zero at v = 0.7, before the title.
        const float a = fastAtan2(u - 0.5f, 2.0f - v);
        const float r = std::fabs(fastSin(a * 18.0f));
        const float fade = clamp01((v - 0.7f) / 1.0f);
        return Color{1, 0.95f, 0.8f, r * r * 0.18f * fade};
    }, Blend::Add);
    for (int i = 0; i < 24; ++i) {
        const float u = rng.uniform(), v = rng.range(0.8f, 1.7f);
        glow(c, pl, u, v, rng.range(0.01f, 0.03f), alpha(rgb(0xFFF4C8), 0.9f));
    }
    glow(c, pl, 0.5f, 1.25f, 0.55f, alpha(rgb(0xFFF0B0), 0.7f));
    drawEmblem(c, pl.sub(0.5f, 1.25f, 0.27f), Emblem::Vial, cardEmblemStyle(5, 9));
}

void wishNightBloom(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x0E0618), rgb(0x3A0E3E), rgb(0x220A2A));
    stars(c, pl, rng, 60, 1.0f, rgb(0xFFD8F0));
    for (int i = 0; i < 22; ++i) {
        float u = rng.uniform(), v = rng.range(0.05f, 1.75f);
        // Flowers in the band are moved, not dropped, so all 22 remain. The 0.08 pad exceeds the
        // largest radius, 0.07, and closes the side strips, so each one is squeezed to an edge: u
        // = 0.4 becomes 0.04 and 0.6 becomes 0.96.
        if (inTitle(u, v, 0.08f)) u = u < 0.5f ? u * 0.1f : 1 - (1 - u) * 0.1f;
        const float r = rng.range(0.03f, 0.07f), rot = rng.range(0, kPi);
        const int petals = 5 + rng.below(3);
        const Color petal = hsv(rng.range(290, 350), 0.5f, 0.95f);
        glow(c, pl, u, v, r * 2.2f, alpha(petal, 0.35f));
        fill(c, pl, {u - r, v - r, u + r, v + r}, [&](float x, float y) {
                 float d = 1e9f;
                 for (int p = 0; p < petals; ++p) {
                     const float a = rot + 2 * kPi * static_cast<float>(p) / static_cast<float>(petals);
                     // The minimum joins the petals into one shape. Each reaches 0.55 + 0.42 =
                     // 0.97 of r from the centre, so the flower stays inside its fill box.
                     d = std::min(d, sd::circle(x, y, u + r * 0.55f * fastCos(a), v + r * 0.55f * fastSin(a), r * 0.42f));
                 }
                 return d;
             },
             [&](float x, float y) { return mix(lighten(petal, 0.5f), petal, clamp01(sd::len(x - u, y - v) / r)); });
        fill(c, pl, {u - r, v - r, u + r, v + r}, [&](float x, float y) { return sd::circle(x, y, u, v, r * 0.25f); }, rgb(0xFFE08A));
    }
    featuredHero(c, pl, 23, 0.25f, 0.78f, 1.0f);  // five-star hero 10
}

void wishComets(Canvas& c, const Place& pl, Rng& rng) {
    sky(c, pl, rgb(0x02061A), rgb(0x0A2050), rgb(0x10306A));
    stars(c, pl, rng, 120, kH, Color{0.8f, 0.9f, 1, 1});
    for (int i = 0; i < 7; ++i) {
        float u = rng.range(0.05f, 0.95f), v = rng.range(0.6f, 1.7f);
        // Puts the first two heads above the title and leaves the others below it. The earlier
        // draw of v is still used up.
        if (i < 2) v = rng.range(0.02f, 0.15f);
        const float len = rng.range(0.15f, 0.35f), ang = 0.55f;
        // The tail lies up and to the left of the head, so the comet falls to the lower right; the
        // box below takes the minimum and maximum of both ends.
        const float tu = u - len * fastCos(ang), tv = v - len * fastSin(ang);
        fill(c, pl, {std::min(u, tu) - 0.03f, std::min(v, tv) - 0.03f, std::max(u, tu) + 0.03f, std::max(v, tv) + 0.03f},
             [&](float x, float y) { return sd::capsule(x, y, u, v, tu, tv, 0.004f); },
             [&](float x, float y) { return Color{0.8f, 0.95f, 1, clamp01(1 - sd::len(x - u, y - v) / len)}; }, 0.01f);
        glow(c, pl, u, v, 0.04f, Color{0.8f, 0.95f, 1, 0.9f});
    }
    glow(c, pl, 0.5f, 1.25f, 0.5f, alpha(rgb(0x7AD8FF), 0.45f));
    drawEmblem(c, pl.sub(0.5f, 1.25f, 0.26f), Emblem::Bow, cardEmblemStyle(5, 10));
}

// Paints wish `wish` through any Place: the full-screen background and the selector's
// thumbnail are the same painting, only framed differently.
void paintWish(Canvas& c, const Place& pl, int wish) {
    // Seeding from the wish number alone makes every call repeat the same layout, whatever the
    // canvas size.
    Rng rng(hashName("wish/" + std::to_string(wish)));
    switch (wish) {
        case 1: wishFirstLight(c, pl, rng); break;
        case 2: wishLanterns(c, pl, rng); break;
        case 3: wishLastStar(c, pl, rng); break;
        case 4: wishWell(c, pl, rng); break;
        case 5: wishMaps(c, pl, rng); break;
        case 6: wishDaybreak(c, pl, rng); break;
        case 7: wishNightBloom(c, pl, rng); break;
        // Wish 8 and any number outside 1 to 7 land here, though another number also means another
        // seed and so another layout.
        default: wishComets(c, pl, rng); break;
    }
}

// Where every wish keeps its motif (hero, emblem, well, sun): a wide frame is centred here,
// so a small landscape thumbnail shows the picture rather than the empty title band.
constexpr float kMotifCentre = 1.1f;

}  // namespace

void drawWishBackground(Canvas& c, int wish) { paintWish(c, coverPlace(c, kW, kH), wish); }

void drawWishArt(Canvas& c, int wish) {
    Place pl = coverPlace(c, kW, kH);
    const float h = static_cast<float>(c.height());
    // Covering by width leaves art above and below the canvas: slide it to the motif,
    // never past the painting's own top or bottom.
    const float oy = h * 0.5f - kMotifCentre * pl.s;
    // On a 320 by 180 canvas covered by width, pl.s is 320 and oy is 90 - 352 = -262, within -389
    // to 0, so v 0.82 to 1.38 shows. The clamp needs a painting at least as tall as the canvas, or
    // its bounds would cross.
    pl.oy = std::clamp(oy, h - kH * pl.s, 0.0f);
    paintWish(c, pl, wish);
}

}  // namespace ww::content::art
