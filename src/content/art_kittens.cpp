// art_kittens.cpp — six kittens for the slideshow. Each has its own coat,
// markings, eye colour, pose and backdrop, so no two could be mistaken.
#include <array>

#include "content/art.h"

namespace ww::content::art {
namespace {

// Paints one of six kittens into a unit square, with v growing downwards. A table row supplies the
// colours, markings, head angle, tail and neckwear, and the painter reads that row while it lays
// filled shapes over one another from back to front. The order of the fills is therefore part of
// the drawing: a shape moved earlier would vanish under later ones. The shapes are distance
// fields, negative inside, so subtracting a number grows one and std::max keeps only the overlap
// of two.
struct KittenLook {
    Color fur, belly, marks, eyes, backdrop, collar;
    int markings;  // 0 none, 1 tabby stripes, 2 patches, 3 socks and mask
    float tilt;    // head tilt in radians
    bool tailUp;
    bool bow;
};

// Values stand in the field order of KittenLook. The row order fixes which kitten a number means,
// so inserting a row in the middle would renumber those after it.
constexpr std::array<KittenLook, 6> kKittens{{
    {rgb(0xF0A050), rgb(0xFFE2C0), rgb(0xC86A24), rgb(0x5AB05A), rgb(0x2A5A8A), rgb(0x3A7AE0), 1, 0.0f, true, false},
    {rgb(0x8A8E9A), rgb(0xD8DCE4), rgb(0x5A5E6A), rgb(0xF0C040), rgb(0x6A2A5A), rgb(0xE04A6A), 1, 0.18f, false, true},
    {rgb(0x2A2630), rgb(0x3A3642), rgb(0x1A1820), rgb(0xB0E040), rgb(0x8A6A2A), rgb(0xE0B040), 0, -0.15f, true, false},
    {rgb(0xF6F2EA), rgb(0xFFFFFF), rgb(0xD08A40), rgb(0x4A90E0), rgb(0x2A6A4A), rgb(0x9A4AE0), 2, 0.1f, false, true},
    {rgb(0x6A4A3A), rgb(0xC8A488), rgb(0x3A2A20), rgb(0x40C0C0), rgb(0x4A3A7A), rgb(0x40B070), 3, -0.08f, true, false},
    {rgb(0xE8D8B0), rgb(0xFFF6E0), rgb(0x7A5A3A), rgb(0x7AA0FF), rgb(0x7A3A2A), rgb(0xFF7A3A), 3, 0.22f, false, true},
}};

}  // namespace

void drawKitten(Canvas& c, const Place& pl, int kitten) {
    // Kittens count from 1, so kitten 1 reads row 0. A 0 turns into a huge index after the cast,
    // and at() throws for it just as it does for 7.
    const KittenLook& k = kKittens.at(static_cast<std::size_t>(kitten - 1));
    const Color ink{0.08f, 0.06f, 0.08f, 0.9f};
    // The backdrop is lightest at (0.5, 0.4), behind the head, and darkens with distance. The
    // clamp stops the blend once the distance passes about 0.71, as 0.71 * 1.4 is roughly 1.
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::box(u, v, 0.5f, 0.5f, 0.48f, 0.48f, 0.08f); },
         [&](float u, float v) { return mix(lighten(k.backdrop, 0.25f), shade(k.backdrop, 0.7f), clamp01(sd::len(u - 0.5f, v - 0.4f) * 1.4f)); });
    fill(c, pl, {0, 0.75f, 1, 1}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 0.9f, 0.3f, 0.04f); }, Color{0, 0, 0, 0.25f}, 0.02f);
    // Fills the shape twice, first grown by 0.012 in ink and then at its true size in colour, so
    // just a thin dark rim stays visible.
    const auto outlined = [&](auto f, Color col) {
        fill(c, pl, {0, 0, 1, 1}, [&](float u, float v) { return f(u, v) - 0.012f; }, ink);
        fill(c, pl, {0, 0, 1, 1}, f, col);
    };
    // Tail, body, paws.
    if (k.tailUp)
        outlined([](float u, float v) { return std::max(sd::ring(u, v, 0.78f, 0.62f, 0.16f, 0.035f), 0.62f - u + (v - 0.78f) * 0.0f - 0.1f); }, k.fur);
    else
        outlined([](float u, float v) { return std::max(sd::ring(u, v, 0.55f, 0.72f, 0.25f, 0.035f), 0.78f - v); }, k.fur);
    // Comes after the tail to hide its inner end, and before the head, which overlaps its top.
    outlined([](float u, float v) { return sd::ellipse(u, v, 0.5f, 0.7f, 0.22f, 0.2f); }, k.fur);
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 0.74f, 0.12f, 0.14f); }, k.belly);
    for (float s : {-1.0f, 1.0f})
        outlined([s](float u, float v) { return sd::ellipse(u, v, 0.5f + s * 0.09f, 0.88f, 0.06f, 0.04f); }, k.markings == 3 ? k.belly : k.fur);

    // Head, tilted as a whole.
    const float hx = 0.5f, hy = 0.42f;
    // Turns the sample point by the opposite angle instead of moving the shape. The pivot lies 0.1
    // below the head's centre, near the neck. Each part of the head has to go through this
    // wrapper, or it would stay upright while the rest leans.
    const auto tilt = [&](auto f) {
        return [=](float u, float v) {
            sd::rotate(u, v, hx, hy + 0.1f, -k.tilt);
            return f(u, v);
        };
    };
    // The ears go down before the head so that its ellipse covers their bases. The sign s mirrors
    // one set of offsets to both sides.
    for (float s : {-1.0f, 1.0f}) {
        outlined(tilt([=](float u, float v) { return sd::triangle(u, v, hx + s * 0.06f, hy - 0.12f, hx + s * 0.2f, hy - 0.02f, hx + s * 0.19f, hy - 0.25f) - 0.01f; }),
                 k.fur);
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::triangle(u, v, hx + s * 0.1f, hy - 0.11f, hx + s * 0.17f, hy - 0.06f, hx + s * 0.17f, hy - 0.19f); }),
             rgb(0xF4A8B8));
    }
    outlined(tilt([=](float u, float v) { return sd::ellipse(u, v, hx, hy, 0.2f, 0.16f); }), k.fur);
    // The stripes start 0.05 apart and close to 0.04 lower down. Intersecting them with the head
    // ellipse trims the rounded ends that would poke out above it.
    if (k.markings == 1)
        for (int i = -1; i <= 1; ++i)
            fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) {
                return std::max(sd::capsule(u, v, hx + 0.05f * static_cast<float>(i), hy - 0.15f, hx + 0.04f * static_cast<float>(i), hy - 0.08f, 0.012f),
                                sd::ellipse(u, v, hx, hy, 0.2f, 0.16f));
            }), k.marks);
    if (k.markings == 2)
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return std::max(sd::circle(u, v, hx + 0.12f, hy - 0.08f, 0.09f), sd::ellipse(u, v, hx, hy, 0.2f, 0.16f)); }),
             k.marks);
    // This muzzle patch lies wholly inside the head, so unlike the other markings it needs no
    // trimming. It must precede the eyes, which overlap its upper edge.
    if (k.markings == 3)
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::ellipse(u, v, hx, hy + 0.06f, 0.1f, 0.07f); }), k.belly);
    // Big eyes with highlights, a small nose, whiskers.
    for (float s : {-1.0f, 1.0f}) {
        const float ex = hx + s * 0.085f, ey = hy + 0.0f;
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::ellipse(u, v, ex, ey, 0.045f, 0.055f); }), k.eyes);
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::ellipse(u, v, ex, ey + 0.005f, 0.022f, 0.045f); }), ink);
        // The highlight shifts the same way on both eyes, not mirrored, so the light seems to come
        // from one side.
        fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::circle(u, v, ex - 0.015f, ey - 0.02f, 0.012f); }), Color{1, 1, 1, 1});
        for (int w = 0; w < 2; ++w)
            fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) {
                // The upper whisker rises from 0.06 to 0.04 below the head's centre and the lower
                // one drops from 0.08 to 0.09, so the pair fans out past the cheek.
                return sd::segment(u, v, hx + s * 0.08f, hy + 0.06f + 0.02f * static_cast<float>(w), hx + s * 0.26f, hy + 0.04f + 0.05f * static_cast<float>(w)) - 0.003f;
            }), Color{1, 1, 1, 0.8f});
    }
    fill(c, pl, {0, 0, 1, 1}, tilt([=](float u, float v) { return sd::triangle(u, v, hx - 0.022f, hy + 0.05f, hx + 0.022f, hy + 0.05f, hx, hy + 0.075f) - 0.004f; }),
         rgb(0xF07A90));
    // Collar with a bell, or a ribbon bow.
    fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return std::max(std::fabs(sd::ellipse(u, v, 0.5f, 0.5f, 0.16f, 0.08f)) - 0.014f, 0.52f - v); }, k.collar);
    if (k.bow) {
        // Two triangles meet in a point at (0.5, 0.585), and the knot painted next covers the
        // joint. Like the collar, they skip the tilt and stay with the body.
        for (float s : {-1.0f, 1.0f})
            fill(c, pl, {0, 0, 1, 1}, [s](float u, float v) { return sd::triangle(u, v, 0.5f, 0.585f, 0.5f + s * 0.07f, 0.55f, 0.5f + s * 0.07f, 0.62f) - 0.006f; },
                 k.collar);
        fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::circle(u, v, 0.5f, 0.585f, 0.018f); }, lighten(k.collar, 0.3f));
    } else {
        fill(c, pl, {0, 0, 1, 1}, [](float u, float v) { return sd::circle(u, v, 0.5f, 0.6f, 0.026f); }, rgb(0xF6D060));
    }
}

}  // namespace ww::content::art
