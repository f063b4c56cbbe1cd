// art_paths.cpp — the fourteen path glyphs (0..6 for cards, 7..13 for heroes):
// near-white on transparent so the interface can tint them.
#include <functional>

#include "content/art.h"

namespace ww::content::art {
namespace {

using Shape = std::function<float(float, float)>;

// Each glyph is one distance field in a unit square centred on (0.5, 0.5).
Shape glyph(int path) {
    // Each case returns a field that is negative inside the glyph: std::min joins shapes, std::max
    // intersects them, and std::max with a negated shape cuts that shape out. A number without a
    // case of its own falls to the default glyph, so no value fails.
    switch (path) {
        case 0:  // flame
            return [](float u, float v) {
                // The smooth minimum melts the round base into the tall triangle, where a plain
                // minimum would leave a crease at the joint.
                const float body = sd::smin(sd::circle(u, v, 0.5f, 0.62f, 0.22f), sd::triangle(u, v, 0.3f, 0.6f, 0.7f, 0.6f, 0.52f, 0.1f), 0.08f);
                return std::max(body, -sd::circle(u, v, 0.5f, 0.7f, 0.08f));
            };
        case 1:  // eye
            return [](float u, float v) {
                // Two large circles overlap in an almond. Vertically it runs from 0.85 - 0.48 =
                // 0.37 to 0.15 + 0.48 = 0.63.
                const float lid = std::max(sd::circle(u, v, 0.5f, 0.85f, 0.48f), sd::circle(u, v, 0.5f, 0.15f, 0.48f));
                // The hole's radius of 0.16 exceeds the almond's half height of 0.13, so it cuts
                // right through and leaves two pointed corners with the pupil between them.
                return std::min(std::max(lid, -sd::circle(u, v, 0.5f, 0.5f, 0.16f)), sd::circle(u, v, 0.5f, 0.5f, 0.08f));
            };
        case 2:  // crescent
            // The circle cut away sits up and to the right, so the horns point that way.
            return [](float u, float v) { return std::max(sd::circle(u, v, 0.5f, 0.5f, 0.38f), -sd::circle(u, v, 0.66f, 0.4f, 0.32f)); };
        case 3:  // diamond with a cross cut through it
            return [](float u, float v) {
                const float d = sd::star(u, v, 0.5f, 0.5f, 0.42f, 4, 2.0f);
                // The arms of the cross reach 0.5 from the centre, beyond the diamond's 0.42, so
                // the cut separates it into four pieces.
                return std::max(d, -std::min(sd::box(u, v, 0.5f, 0.5f, 0.03f, 0.5f), sd::box(u, v, 0.5f, 0.5f, 0.5f, 0.03f)));
            };
        case 4:  // trident
            return [](float u, float v) {
                float d = sd::capsule(u, v, 0.5f, 0.2f, 0.5f, 0.9f, 0.045f);
                d = std::min(d, std::max(sd::ring(u, v, 0.5f, 0.3f, 0.25f, 0.045f), v - 0.3f));
                for (float x : {0.25f, 0.5f, 0.75f}) d = std::min(d, sd::triangle(u, v, x - 0.08f, 0.3f, x + 0.08f, 0.3f, x, 0.08f));
                return d;
            };
        case 5:  // two nested rings with a dot
            return [](float u, float v) {
                return std::min({sd::ring(u, v, 0.5f, 0.5f, 0.38f, 0.04f), sd::ring(u, v, 0.5f, 0.5f, 0.24f, 0.04f), sd::circle(u, v, 0.5f, 0.5f, 0.08f)});
            };
        case 6:  // leaf
            return [](float u, float v) {
                // The lambda takes u and v by value, so turning them here tilts the leaf and its
                // vein together and leaves the caller's point alone.
                sd::rotate(u, v, 0.5f, 0.5f, 0.7f);
                const float leaf = std::max(sd::circle(u, v, 0.78f, 0.5f, 0.42f), sd::circle(u, v, 0.22f, 0.5f, 0.42f));
                // The vein ends 0.3 from the centre while the leaf's tips lie about 0.31 away, so
                // the two halves stay joined at the ends.
                return std::max(leaf, -sd::box(u, v, 0.5f, 0.5f, 0.015f, 0.3f));
            };
        case 7:  // sword
            return [](float u, float v) {
                return std::min({sd::triangle(u, v, 0.44f, 0.62f, 0.56f, 0.62f, 0.5f, 0.06f), sd::box(u, v, 0.5f, 0.66f, 0.2f, 0.035f, 0.02f),
                                 sd::box(u, v, 0.5f, 0.78f, 0.035f, 0.1f), sd::circle(u, v, 0.5f, 0.9f, 0.05f)});
            };
        case 8:  // shield outline
            return [](float u, float v) {
                const float p[10] = {0.18f, 0.12f, 0.82f, 0.12f, 0.82f, 0.45f, 0.5f, 0.9f, 0.18f, 0.45f};
                // The absolute value turns the solid shield into a band, covering distances from
                // -0.07 to 0.03. Most of the outline's thickness thus falls inside the polygon.
                return std::fabs(sd::polygon(u, v, p, 5) + 0.02f) - 0.05f;
            };
        case 9:  // five-point star
            return [](float u, float v) { return sd::star(u, v, 0.5f, 0.53f, 0.42f, 5, 2.6f); };
        case 10:  // wings
            return [](float u, float v) {
                float d = sd::circle(u, v, 0.5f, 0.5f, 0.07f);
                for (float s : {-1.0f, 1.0f})
                    for (int i = 0; i < 3; ++i) {
                        // The feathers shorten downwards: lengths 0.36, 0.28 and 0.20, ending at
                        // heights 0.30, 0.42 and 0.54. All of them start at height 0.5, which
                        // makes them fan out.
                        const float y = 0.36f + 0.12f * static_cast<float>(i), len = 0.36f - 0.08f * static_cast<float>(i);
                        d = std::min(d, sd::capsule(u, v, 0.5f + s * 0.08f, 0.5f, 0.5f + s * (0.08f + len), y - 0.06f, 0.04f));
                    }
                return d;
            };
        case 11:  // hexagon outline with a core
            return [](float u, float v) {
                return std::min(std::fabs(sd::star(u, v, 0.5f, 0.5f, 0.4f, 6, 2.0f)) - 0.045f, sd::star(u, v, 0.5f, 0.5f, 0.14f, 6, 2.0f));
            };
        case 12:  // lightning bolt
            return [](float u, float v) {
                // These are x, y pairs in order around the edge, and the count passed below is of
                // points, 6, not of the 12 floats.
                const float p[12] = {0.58f, 0.06f, 0.24f, 0.56f, 0.48f, 0.56f, 0.4f, 0.94f, 0.76f, 0.42f, 0.52f, 0.42f};
                return sd::polygon(u, v, p, 6);
            };
        default:  // cross inside a ring
            // Takes path 13 and every number not listed above. The arms stop at 0.3, short of the
            // ring at 0.38.
            return [](float u, float v) {
                return std::min(sd::ring(u, v, 0.5f, 0.5f, 0.38f, 0.045f),
                                std::min(sd::box(u, v, 0.5f, 0.5f, 0.045f, 0.3f), sd::box(u, v, 0.5f, 0.5f, 0.3f, 0.045f)));
            };
    }
}

}  // namespace

void drawPathIcon(Canvas& c, const Place& pl, int path) {
    // Built once and used for both fills, so the halo always follows the glyph's own outline.
    const Shape g = glyph(path);
    // A faint dark halo keeps the glyph legible on a light background.
    fill(c, pl, {0, 0, 1, 1}, [&](float u, float v) { return g(u, v) - 0.035f; }, Color{0, 0, 0, 0.35f}, 0.03f);
    // Goes over the halo, leaving just its grown edge showing. The shading stays close to white
    // because a tint can darken it but not brighten it.
    fill(c, pl, {0, 0, 1, 1}, g, [](float, float v) { return mix(Color{1, 1, 1, 1}, Color{0.86f, 0.88f, 0.94f, 1}, v); });
}

}  // namespace ww::content::art
