// Paints the application icon from the same raster kit and rarity colours as the game.
#include "tools/icon_painter/app_icon.h"

#include <stdexcept>

#include "content/art.h"

namespace ww::tools {

using namespace content::raster;

content::Picture paintAppIcon(int size) {
    if (size < 1) {
        throw std::invalid_argument("an icon needs a size of at least one pixel");
    }
    Canvas c(size, size);
    const Place pl{0, 0, static_cast<float>(size)};
    const Box all{0, 0, 1, 1};
    const float px = 1.0f / static_cast<float>(size);  // one pixel in local units
    // Menus draw icons on light and dark themes alike: a tile of its own keeps the star
    // readable on both. The margin is the one desktop icon themes leave round their art.
    const auto tile = [](float u, float v) {
        return sd::box(u, v, 0.5f, 0.5f, 0.45f, 0.45f, 0.2f);
    };
    fill(c, pl, all, tile, [](float, float v) { return mix(rgb(0x2A2370), rgb(0x0B0E2E), v); });
    // A thin light rim only where it can be more than a smudge.
    if (size >= 32) {
        fill(
            c, pl, all, [&](float u, float v) { return std::fabs(tile(u, v) + 0.012f) - 0.006f; },
            Color{0.75f, 0.7f, 1.0f, 0.35f});
    }
    // A few far stars; below 48 px they would only be noise.
    if (size >= 48) {
        Rng rng(hashName("app_icon"));
        for (int i = 0; i < 14; ++i) {
            const float u = rng.range(0.14f, 0.86f), v = rng.range(0.12f, 0.88f);
            const float r = rng.range(0.008f, 0.018f);
            fill(
                c, pl, {u - r, v - r, u + r, v + r},
                [&](float x, float y) { return sd::circle(x, y, u, v, r); }, Color{1, 1, 1, 0.7f});
        }
    }
    // The wish's five-star: the glow of a five-star result behind a big, plain star, so it
    // still reads as a star at 16 pixels.
    const Color gold = content::art::rarityColor(5);
    glow(c, pl, 0.5f, 0.53f, 0.42f, alpha(gold, 0.55f));
    const float cx = 0.5f, cy = 0.54f, r = 0.33f;
    const auto starShape = [&](float u, float v) { return sd::star(u, v, cx, cy, r, 5, 2.4f); };
    // The dark edge is at least a pixel wide, so the star keeps its outline when small.
    const float edge = std::max(0.02f, 1.2f * px);
    fill(
        c, pl, all, [&](float u, float v) { return starShape(u, v) - edge; },
        Color{0.05f, 0.03f, 0.1f, 0.8f});
    fill(c, pl, all, starShape, [&](float, float v) {
        return mix(lighten(gold, 0.6f), shade(gold, 0.85f), clamp01((v - cy + r) / (2 * r)));
    });
    // A bright core, as the result glow has, where there are pixels for it.
    if (size >= 24) {
        glow(c, pl, cx, cy - 0.02f, 0.12f, Color{1, 1, 0.9f, 0.5f});
    }
    // The glow and the far stars stay on the tile.
    keepInside(c, pl, tile);
    return c.toPicture();
}

}  // namespace ww::tools
