// art_emblems.cpp — the objects painted on cards. Each is built from a handful
// of distance shapes with a dark outline and a top-lit gradient, so they stay
// readable at grid size; the style's variant knobs reshape them per card.
#include <algorithm>

#include "content/art.h"

namespace ww::content::art {
namespace {

// Paints one emblem as a stack of signed-distance shapes, negative inside, laid down back to
// front, so the order of calls within a painter decides what covers what. drawEmblem() wraps
// canvas, place and style in a fresh Kit and hands it to the painter for the kind. The painter
// turns the style's knobs into sizes, counts and choices, then calls the Kit's fills, which tilt a
// shape, ink its edge and colour it. Local v grows downwards, so negative v is the top of the
// emblem.
constexpr float kOutline = 0.045f;
// Leaves slack for parts that reach past 1 and for their ink: the bow's arrow tip lies 1.1 from
// the origin and its outline about 1.145. Tilting turns about the origin, so it cannot carry such
// a part out of the box. A part reaching beyond 1.25 needs a larger box.
constexpr Box kAll{-1.25f, -1.25f, 1.25f, 1.25f};
const Color kInk{0.05f, 0.04f, 0.08f, 0.9f};

// Holds the canvas and style so each emblem reads like a short recipe.
struct Kit {
    // These are references, so a Kit is only good while the caller's canvas, place and style are
    // alive.
    Canvas& c;
    const Place& pl;
    const EmblemStyle& st;
    float angle = 0;  // whole-emblem tilt, applied inside every shape

    template <class Sdf>
    auto turned(const Sdf& f) const {
        // Turns the sample point by -a, which shows the shape turned by +a. The angle is copied
        // when the shape is wrapped, so a painter must set it before its first tilted shape, and
        // changing it later leaves finished fills alone. u and v are by-value copies, so rotating
        // them here does not disturb the caller.
        return [f, a = angle](float u, float v) {
            if (a != 0) sd::rotate(u, v, 0, 0, -a);
            return f(u, v);
        };
    }
    // Outlined solid with a vertical gradient from lit (top) to shaded (bottom).
    template <class Sdf>
    void solid(const Sdf& f, Color col, Box b = kAll) const {
        const auto g = turned(f);
        // Inks only a band around the edge, from 0.03 inside to 0.045 outside. At d = 0.02 the
        // result is -0.025, inked; at d = -0.1 it is 0.07, left clear. The inner overlap keeps a
        // gap from opening between ink and colour, and the hollow middle keeps ink from showing
        // through a translucent fill.
        fill(c, pl, b, [&](float u, float v) { const float d = g(u, v); return std::max(d - kOutline, -d - 0.03f); }, kInk);
        // This v is the untilted one, so the light keeps coming from the top of the card however
        // far the emblem leans.
        fill(c, pl, b, g, [&](float, float v) { return mix(lighten(col, 0.35f), shade(col, 0.62f), clamp01((v + 1) / 2)); });
    }
    template <class Sdf>
    void flat(const Sdf& f, Color col, Box b = kAll) const {
        // An outline of 0.045 would swamp the hairlines drawn through here, some only 0.012 from
        // centre to edge, so this fill has no ink.
        fill(c, pl, b, turned(f), col);
    }
    // A lit glassy fill: bright at `hot`, deepening towards the edge.
    template <class Sdf>
    void lit(const Sdf& f, Color col, float hx, float hy, float reach, Box b = kAll) const {
        const auto g = turned(f);
        fill(c, pl, b, [&](float u, float v) { const float d = g(u, v); return std::max(d - kOutline, -d - 0.03f); }, kInk);
        fill(c, pl, b, g, [&](float u, float v) {
            // The hot spot is given in the shape's own frame, but colours are asked for in
            // untilted coordinates. Without this turn the highlight would slide off a tilted part,
            // such as the gem on the blade's pommel.
            if (angle != 0) sd::rotate(u, v, 0, 0, -angle);
            // Zero at the hot spot and 1 from `reach` outwards, where the colour stays at its
            // darkest. `reach` is a divisor and must be above zero.
            const float t = clamp01(sd::len(u - hx, v - hy) / reach);
            return mix(lighten(col, 0.75f), shade(col, 0.55f), t);
        });
    }
    // Does not go through turned(), so the centre stays where it is given even when the emblem is
    // tilted. The painters call it before their shapes so that the light lies behind them.
    void halo(float cu, float cv, float r, float strength) const { glow(c, pl, cu, cv, r, alpha(st.glow, strength)); }
    // The index is unchecked and must be 0 to 3. Knobs stay below 1, which is what bounds the
    // counts made from them: a cast of knob * 3 gives 0, 1 or 2.
    float k(int i) const { return st.variant[i]; }
};

// Works from the hanging ring down to the foot. The glass goes on before the flame, bars and
// posts, because its fill would cover them.
void lantern(Kit& k) {
    const float bw = 0.32f + 0.12f * k.k(0);
    const int bars = 1 + static_cast<int>(k.k(1) * 3);
    k.halo(0, -0.05f, 1.35f, 0.55f);
    k.solid([](float u, float v) { return sd::ring(u, v, 0, -0.86f, 0.16f, 0.035f); }, k.st.metal);
    k.solid([&](float u, float v) {
        const float p[8] = {-bw - 0.08f, -0.52f, bw + 0.08f, -0.52f, bw * 0.5f, -0.72f, -bw * 0.5f, -0.72f};
        return sd::polygon(u, v, p, 4) - 0.02f;
    }, k.st.metal);
    k.lit([&](float u, float v) { return sd::box(u, v, 0, -0.02f, bw, 0.46f, 0.1f + 0.15f * k.k(2)); }, k.st.glow, 0, 0.05f, 0.6f);
    // The flame: a teardrop made of a circle melted into a thin spike.
    k.flat([](float u, float v) { return sd::smin(sd::circle(u, v, 0, 0.12f, 0.12f), sd::capsule(u, v, 0, 0.1f, 0, -0.2f, 0.015f), 0.12f); },
           Color{1, 1, 0.92f, 0.95f});
    // One pane means no inner bars, only the side posts.
    for (int i = 0; bars > 1 && i < bars; ++i) {
        // Spreads the bars from -0.55 to 0.55 of bw, so three bars land at -0.55, 0 and 0.55. The
        // divisor bars - 1 would be zero for a single bar, which the loop condition rules out.
        const float x = -bw * 0.55f + bw * 1.1f * static_cast<float>(i) / static_cast<float>(bars - 1);
        k.flat([&](float u, float v) { return sd::box(u, v, x, -0.02f, 0.018f, 0.44f); }, alpha(k.st.metal, 0.8f));
    }
    for (float s : {-1.0f, 1.0f})
        k.solid([&](float u, float v) { return sd::box(u, v, s * bw, -0.02f, 0.045f, 0.5f, 0.02f); }, k.st.metal);
    k.solid([&](float u, float v) { return sd::box(u, v, 0, 0.52f, bw + 0.12f, 0.07f, 0.03f); }, k.st.metal);
    k.solid([&](float u, float v) {
        const float p[8] = {-bw, 0.58f, bw, 0.58f, bw + 0.12f, 0.74f, -bw - 0.12f, 0.74f};
        return sd::polygon(u, v, p, 4);
    }, k.st.accent);
}

void blade(Kit& k) {
    // Knob 3 picks the side the blade leans to. Knob 1 sets how far, 0.45 to 0.75 radians, and
    // also feeds the bend below, so lean and curve change together.
    k.angle = (k.k(3) < 0.5f ? -1.0f : 1.0f) * (0.45f + 0.3f * k.k(1));
    const float w = 0.09f + 0.08f * k.k(0);
    const float bend = (k.k(1) - 0.5f) * 0.35f;  // sabres curve, swords stay straight
    k.halo(0, -0.3f, 1.2f, 0.35f);
    k.solid([&](float u, float v) {
        // Each level moves by a growing share of the bend: 0.3 of it at v -0.2, 0.8 at -0.7 and
        // all of it at the tip. With bend 0.1 the tip sits at u 0.1 while the base stays centred
        // on the guard, so the blade curves instead of leaning.
        const float p[12] = {-w, 0.38f, -w + bend * 0.3f, -0.2f, -w * 0.8f + bend * 0.8f, -0.7f, bend, -1.08f,
                             w * 0.8f + bend * 0.8f, -0.7f, w + bend * 0.3f, -0.2f};
        const float q[4] = {w, 0.38f, -w, 0.38f};
        // Room for exactly eight u, v pairs: six from p and two from q. Adding a point means
        // changing this size, the copies and the count passed to polygon().
        float pts[16];
        std::copy(p, p + 12, pts);
        std::copy(q, q + 4, pts + 12);
        return sd::polygon(u, v, pts, 8);
    }, lighten(k.st.metal, 0.25f));
    k.flat([&](float u, float v) { return sd::capsule(u, v, 0, 0.3f, bend * 0.5f, -0.75f, 0.018f); }, alpha(k.st.glow, 0.9f));
    const float gw = 0.3f + 0.15f * k.k(2);
    k.solid([&](float u, float v) {
        const float bar = sd::box(u, v, 0, 0.42f, gw, 0.055f, 0.03f);
        // Taking the minimum of two distances joins the shapes, so bar and star share one outline
        // instead of each being inked.
        return k.k(2) > 0.5f ? std::min(bar, sd::star(u, v, 0, 0.42f, 0.15f, 4, 2.5f)) : bar;
    }, k.st.accent);
    k.solid([](float u, float v) { return sd::box(u, v, 0, 0.68f, 0.06f, 0.2f, 0.02f); }, shade(k.st.accent, 0.7f));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.56f + 0.1f * static_cast<float>(i);
        k.flat([&](float u, float v) { return sd::box(u, v, 0, y, 0.07f, 0.012f); }, alpha(kInk, 0.7f));
    }
    k.lit([](float u, float v) { return sd::circle(u, v, 0, 0.93f, 0.1f); }, k.st.glow, -0.03f, 0.9f, 0.15f);
}

void key(Kit& k) {
    k.angle = (k.k(3) < 0.5f ? -1.0f : 1.0f) * (0.5f + 0.3f * k.k(2));
    // One of three bow shapes, 0 to 2. It also shifts the tooth pattern further down, so keys with
    // equal tooth counts can still differ.
    const int style = static_cast<int>(k.k(0) * 3);
    const int teeth = 1 + static_cast<int>(k.k(1) * 3);
    k.halo(0, -0.5f, 0.9f, 0.4f);
    k.solid([&](float u, float v) {
        switch (style) {
            case 0: return sd::ring(u, v, 0, -0.55f, 0.3f, 0.075f);
            case 1: {  // trefoil bow
                float d = 1e9f;
                for (int i = 0; i < 3; ++i) {
                    // Places the lobes at -90, 30 and 150 degrees. As v grows downwards, the first
                    // one points up and the other two flank the shaft.
                    const float a = kPi * 2 * static_cast<float>(i) / 3 - kPi / 2;
                    d = std::min(d, sd::ring(u, v, 0.2f * fastCos(a), -0.55f + 0.2f * fastSin(a), 0.17f, 0.055f));
                }
                return d;
            }
            // The absolute value turns the filled star into its contour, and subtracting 0.075
            // thickens that into a band, leaving a hole where the gem goes.
            default: return std::fabs(sd::star(u, v, 0, -0.55f, 0.42f, 4, 2.0f)) - 0.075f;
        }
    }, k.st.metal);
    k.lit([](float u, float v) { return sd::circle(u, v, 0, -0.55f, 0.1f); }, k.st.glow, -0.03f, -0.58f, 0.14f);
    k.solid([](float u, float v) { return sd::box(u, v, 0, 0.22f, 0.065f, 0.5f, 0.02f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::box(u, v, 0, -0.2f, 0.13f, 0.04f, 0.02f); }, k.st.accent);
    for (int i = 0; i < teeth; ++i) {
        const float y = 0.62f - 0.16f * static_cast<float>(i);
        // Half-lengths alternate between 0.1 and 0.16. Style 0 starts with the short tooth at the
        // tip, style 1 with the long one.
        const float len = 0.1f + 0.06f * static_cast<float>((i + style) % 2);
        // Centring the box at 0.06 + len puts its near end at 0.06 whatever its length. That is
        // just inside the shaft's half-width of 0.065, so no tooth floats free.
        k.solid([&](float u, float v) { return sd::box(u, v, 0.06f + len, y, len, 0.05f, 0.01f); }, k.st.metal);
    }
}

// Knob 0 chooses between two separate drawings: an open book with light rising from it, or a
// closed one with a medallion on its cover.
void book(Kit& k) {
    const bool open = k.k(0) > 0.5f;
    const Color paper = rgb(0xF1E6C8);
    if (open) {
        k.halo(0, -0.45f, 1.0f, 0.6f);
        k.solid([](float u, float v) {
            const float p[12] = {-0.98f, -0.28f, 0, -0.2f, 0.98f, -0.28f, 0.98f, 0.62f, 0, 0.72f, -0.98f, 0.62f};
            return sd::polygon(u, v, p, 6);
        }, k.st.accent);
        for (float s : {-1.0f, 1.0f}) {
            k.flat([s](float u, float v) {
                // Multiplying u by s mirrors the page about the spine at u 0, so one outline
                // serves both sides.
                const float p[8] = {0, -0.16f, s * 0.88f, -0.24f, s * 0.88f, 0.54f, 0, 0.62f};
                return sd::polygon(u, v, p, 4);
            }, paper);
            for (int i = 0; i < 5; ++i) {
                const float y = -0.08f + 0.12f * static_cast<float>(i);
                k.flat([&](float u, float v) { return sd::box(u, v, s * 0.44f, y, 0.3f - 0.04f * static_cast<float>(i % 2), 0.015f); },
                       alpha(kInk, 0.45f));
            }
        }
        k.flat([](float u, float v) { return sd::box(u, v, 0, 0.22f, 0.012f, 0.42f); }, alpha(kInk, 0.6f));
        k.lit([](float u, float v) { return sd::star(u, v, 0, -0.62f, 0.26f, 4, 3.0f); }, k.st.glow, 0, -0.62f, 0.3f);
    } else {
        k.halo(0, 0, 1.2f, 0.3f);
        // The page block is painted before the cover and shifted right. Its edge at u 0.68 shows
        // past the cover's edge at 0.56 as a strip of paper.
        k.flat([](float u, float v) { return sd::box(u, v, 0.1f, 0.05f, 0.58f, 0.82f, 0.05f); }, paper);
        k.solid([](float u, float v) { return sd::box(u, v, -0.04f, 0, 0.6f, 0.85f, 0.07f); }, k.st.accent);
        k.flat([](float u, float v) { return sd::box(u, v, -0.56f, 0, 0.08f, 0.85f, 0.04f); }, shade(k.st.accent, 0.6f));
        for (float y : {-0.6f, 0.6f})
            k.flat([y](float u, float v) { return sd::box(u, v, -0.56f, y, 0.1f, 0.035f); }, k.st.metal);
        const int points = 4 + static_cast<int>(k.k(1) * 4);
        k.solid([](float u, float v) { return sd::ring(u, v, 0.02f, 0, 0.34f, 0.03f); }, k.st.metal);
        k.lit([&](float u, float v) { return sd::star(u, v, 0.02f, 0, 0.28f, points, 2.8f); }, k.st.glow, 0.02f, 0, 0.3f);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                // Finds a corner of the cover box, which is centred at u -0.04 with half-size 0.6
                // by 0.85. The metal triangle then runs 0.22 inwards along both edges, so these
                // numbers must follow the cover's.
                const float x = -0.04f + sx * 0.6f, y = sy * 0.85f;
                k.solid([&](float u, float v) { return sd::triangle(u, v, x, y, x - sx * 0.22f, y, x, y - sy * 0.22f); }, k.st.metal);
            }
        k.solid([](float u, float v) { return sd::box(u, v, 0.6f, 0, 0.1f, 0.12f, 0.03f); }, k.st.metal);
    }
}

void orb(Kit& k) {
    const int rings = static_cast<int>(k.k(0) * 3);
    const float tilt = (k.k(1) - 0.5f) * 0.8f;
    const float cy = -0.12f, r = 0.56f;
    k.halo(0, cy, 1.3f, 0.65f);
    const auto ringShape = [&](int i, bool front) {
        // Everything is captured by value because the returned shape outlives this call's i and
        // front; references to them would dangle.
        return [=](float u, float v) {
            float x = u, y = v;
            sd::rotate(x, y, 0, cy, -(tilt + 0.5f * static_cast<float>(i)));
            const float d = std::fabs(sd::ellipse(x, y, 0, cy, 0.92f - 0.08f * static_cast<float>(i), 0.22f)) - 0.035f;
            // Keeps only the part of the ring below its centre line, measured in the ring's own
            // tilted frame. That part counts as the near side.
            return front ? std::max(d, cy - y) : d;
        };
    };
    // Whole rings go down first and the sphere then hides their middles. The near halves are
    // repeated after the sphere, which makes the rings seem to pass around it.
    for (int i = 0; i < rings; ++i) k.solid(ringShape(i, false), k.st.metal);
    if (k.k(2) > 0.4f) {
        k.solid([](float u, float v) {
            const float p[8] = {-0.3f, 0.5f, 0.3f, 0.5f, 0.48f, 0.78f, -0.48f, 0.78f};
            return sd::polygon(u, v, p, 4);
        }, k.st.metal);
        for (float s : {-1.0f, 1.0f})
            k.solid([s](float u, float v) { return sd::capsule(u, v, s * 0.25f, 0.5f, s * 0.38f, 0.25f, 0.05f); }, k.st.accent);
    }
    k.lit([&](float u, float v) { return sd::circle(u, v, 0, cy, r); }, k.st.glow, -0.18f, cy - 0.22f, 0.9f);
    // An inner swirl so orbs of similar colour still read apart.
    const float turns = 1.5f + 2.0f * k.k(3);
    k.flat([&](float u, float v) {
        const float dx = u, dy = v - cy;
        const float rr = sd::len(dx, dy);
        // Adding a multiple of the radius to the polar angle winds straight spokes into spiral
        // arms; more turns wind them tighter.
        const float a = fastAtan2(dy, dx) + rr * turns * 4;
        // Negative where the sine is below a third in size, which gives three arms. The angle
        // jumps by a full turn at the seam of atan2, but times 1.5 that only flips the sine's
        // sign, and the absolute value hides it.
        const float band = std::fabs(fastSin(a * 1.5f)) * 0.12f - 0.04f;
        return std::max(band, rr - r * 0.8f);
    }, alpha(lighten(k.st.glow, 0.6f), 0.45f));
    k.flat([&](float u, float v) { return sd::ellipse(u, v, -0.2f, cy - 0.28f, 0.16f, 0.09f); }, Color{1, 1, 1, 0.7f});
    for (int i = 0; i < rings; ++i) k.solid(ringShape(i, true), k.st.metal);
}

void hourglass(Kit& k) {
    const float waist = 0.05f + 0.05f * k.k(0);
    k.halo(0, 0.3f, 1.0f, 0.4f);
    const Color glass{0.85f, 0.92f, 1.0f, 0.35f};
    // Two tapering bulbs meet at v 0 and share the width `waist` there. Subtracting 0.06 swells
    // the joined outline, which rounds its corners.
    const auto bulb = [&](float u, float v) {
        const float top[8] = {-0.42f, -0.7f, 0.42f, -0.7f, waist, 0, -waist, 0};
        const float bot[8] = {-waist, 0, waist, 0, 0.42f, 0.7f, -0.42f, 0.7f};
        return std::min(sd::polygon(u, v, top, 4), sd::polygon(u, v, bot, 4)) - 0.06f;
    };
    // Here the ink fills the whole silhouette rather than a band, so the translucent glass painted
    // next is darkened by it.
    fill(k.c, k.pl, kAll, [&](float u, float v) { return bulb(u, v) - kOutline * 0.6f; }, alpha(kInk, 0.6f));
    k.flat(bulb, glass);
    // The v of the sand pile's peak, from 0.25 to 0.55 over a base at 0.66. A larger knob
    // therefore means a lower pile.
    const float level = 0.25f + 0.3f * k.k(1);
    k.lit([&](float u, float v) {
        const float p[6] = {-0.4f, 0.66f, 0.4f, 0.66f, 0, level};
        return sd::polygon(u, v, p, 3) - 0.02f;
    }, k.st.glow, 0, 0.5f, 0.5f);
    k.flat([&](float u, float v) { return std::max(bulb(u, v) + 0.07f, -0.7f + (0.65f - level) - v); }, k.st.glow);
    // Centre and half-height are both level / 2, so the falling stream spans from the waist at 0
    // exactly to the peak.
    k.flat([&](float u, float v) { return sd::box(u, v, 0, level / 2, 0.012f, level / 2); }, k.st.glow);
    for (float s : {-1.0f, 1.0f})
        k.solid([s](float u, float v) { return sd::capsule(u, v, s * 0.55f, -0.72f, s * 0.55f, 0.72f, 0.045f); }, k.st.metal);
    for (float y : {-0.8f, 0.8f})
        k.solid([y](float u, float v) { return sd::box(u, v, 0, y, 0.66f, 0.075f, 0.04f); }, k.st.accent);
    if (k.k(2) > 0.5f)
        for (float y : {-0.92f, 0.92f})
            k.solid([y](float u, float v) { return sd::circle(u, v, 0, y, 0.07f); }, k.st.metal);
}

void bell(Kit& k) {
    const float flare = 0.55f + 0.15f * k.k(0);
    k.halo(0, 0.6f, 0.9f, 0.5f);
    if (k.k(1) > 0.5f)
        k.solid([](float u, float v) { return sd::ring(u, v, 0, -0.78f, 0.16f, 0.05f); }, k.st.metal);
    else
        k.solid([](float u, float v) { return sd::box(u, v, 0, -0.76f, 0.08f, 0.14f, 0.04f); }, k.st.metal);
    const auto body = [&](float u, float v) {
        // The straight-sided skirt widens to `flare` at the mouth. Blending it smoothly with a
        // circle at the top gives the rounded dome without a crease.
        const float p[12] = {-0.26f, -0.5f, 0.26f, -0.5f, 0.36f, 0.05f, flare, 0.48f, -flare, 0.48f, -0.36f, 0.05f};
        return sd::smin(sd::polygon(u, v, p, 6), sd::circle(u, v, 0, -0.42f, 0.27f), 0.1f) - 0.03f;
    };
    // The clapper comes before the body and lip, which cover its upper edge so that it seems to
    // hang from inside.
    k.lit([](float u, float v) { return sd::circle(u, v, 0, 0.66f, 0.11f); }, k.st.glow, 0, 0.66f, 0.15f);
    k.solid(body, k.st.metal);
    for (float y : {-0.25f, 0.3f})
        k.flat([&](float u, float v) { return std::max(body(u, v) + 0.01f, std::fabs(v - y) - 0.035f); }, k.st.accent);
    k.solid([&](float u, float v) { return sd::ellipse(u, v, 0, 0.5f, flare + 0.06f, 0.09f); }, shade(k.st.metal, 0.9f));
    // Ringing marks either side.
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < 2; ++i) {
            const float r = 0.85f + 0.18f * static_cast<float>(i);
            k.flat([&](float u, float v) {
                // Keeps the part of the ring where s * u exceeds 0.72 r, an arc reaching about 44
                // degrees above and below the horizontal on one side.
                return std::max(sd::ring(u, v, 0, 0, r, 0.025f), 0.72f * r - s * u);
            }, alpha(k.st.glow, 0.8f - 0.3f * static_cast<float>(i)));
        }
}

void crown(Kit& k) {
    const int n = 3 + static_cast<int>(k.k(0) * 5);
    const float tall = 0.45f + 0.3f * k.k(1);
    k.halo(0, -0.1f, 1.2f, 0.4f);
    const auto spikes = [&](float u, float v) {
        // Holds up to 20 points. The outline uses 2n + 1: two base corners, n tips and n - 1
        // valleys. With n at most 7 that is 15; more than 9 spikes would overrun the array.
        float pts[2 * 20];
        int m = 0;
        pts[m++] = -0.75f; pts[m++] = 0.3f;
        for (int i = 0; i < n; ++i) {
            const float x = -0.75f + 1.5f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            // Shortens spikes away from the middle: full height at u 0, and about 0.68 of it at u
            // 0.64, the outermost of seven.
            const float centre = 1 - std::fabs(x) * 0.5f;
            pts[m++] = x; pts[m++] = 0.15f - tall * centre;
            if (i < n - 1) {
                pts[m++] = -0.75f + 1.5f * static_cast<float>(i + 1) / static_cast<float>(n);
                pts[m++] = 0.05f;
            }
        }
        pts[m++] = 0.75f; pts[m++] = 0.3f;
        return sd::polygon(u, v, pts, m / 2);
    };
    k.solid(spikes, k.st.metal);
    for (int i = 0; i < n; ++i) {
        const float x = -0.75f + 1.5f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // Repeats the tip formula from the outline above so that a jewel sits on each spike.
        // Change both together.
        const float y = 0.15f - tall * (1 - std::fabs(x) * 0.5f);
        k.lit([&](float u, float v) { return sd::circle(u, v, x, y, 0.07f); }, k.st.glow, x, y - 0.02f, 0.1f);
    }
    // Painted after the spikes so that the band, whose top is at 0.25, covers their base line at
    // 0.3.
    k.solid([](float u, float v) { return sd::box(u, v, 0, 0.42f, 0.8f, 0.17f, 0.05f); }, k.st.metal);
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.3f * static_cast<float>(i);
        // Comparing with 0 also works for negative i, where the remainder of an odd number is -1.
        // Stars land at -2, 0 and 2, round gems at -1 and 1.
        if (i % 2 == 0)
            k.lit([&](float u, float v) { return sd::star(u, v, x, 0.42f, 0.1f, 4, 2.0f); }, k.st.accent, x, 0.4f, 0.12f);
        else
            k.lit([&](float u, float v) { return sd::circle(u, v, x, 0.42f, 0.06f); }, k.st.glow, x, 0.4f, 0.08f);
    }
}

void compass(Kit& k) {
    // Gives 8, 12 or 16. The count has to stay a multiple of four so that ticks / 4 below is exact
    // and the long marks fall on the four main directions.
    const int ticks = 8 + 4 * static_cast<int>(k.k(1) * 3);
    const float needle = (k.k(0) - 0.5f) * 1.6f;
    k.halo(0, 0, 1.2f, 0.35f);
    k.solid([](float u, float v) { return sd::ring(u, v, 0, -0.97f, 0.11f, 0.04f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::circle(u, v, 0, 0, 0.86f); }, k.st.metal);
    k.lit([](float u, float v) { return sd::circle(u, v, 0, 0, 0.72f); }, k.st.accent, -0.2f, -0.2f, 1.1f);
    if (k.k(2) > 0.5f) {  // astrolabe rings
        for (int i = 0; i < 2; ++i)
            k.flat([i](float u, float v) {
                sd::rotate(u, v, 0, 0, 0.7f + 1.4f * static_cast<float>(i));
                return std::fabs(sd::ellipse(u, v, 0, 0, 0.62f, 0.28f)) - 0.015f;
            }, alpha(k.st.metal, 0.85f));
    }
    for (int i = 0; i < ticks; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(ticks);
        const float big = (i % (ticks / 4) == 0) ? 1.0f : 0.0f;
        const float ca = fastCos(a), sa = fastSin(a);
        k.flat([&](float u, float v) {
            // Runs inwards from radius 0.62 to 0.5, or to 0.42 for a main direction, which is also
            // drawn thicker.
            return sd::capsule(u, v, ca * 0.62f, sa * 0.62f, ca * (0.5f - 0.08f * big), sa * (0.5f - 0.08f * big), 0.018f + 0.01f * big);
        }, alpha(kInk, 0.85f));
    }
    // North half lit, south half plain metal.
    k.solid([&](float u, float v) {
        float x = u, y = v;
        // Only the needle turns. Setting the Kit's angle instead would tilt the case and dial as
        // well.
        sd::rotate(x, y, 0, 0, -needle);
        return sd::triangle(x, y, -0.1f, 0, 0.1f, 0, 0, -0.58f);
    }, k.st.glow);
    k.solid([&](float u, float v) {
        float x = u, y = v;
        sd::rotate(x, y, 0, 0, -needle);
        return sd::triangle(x, y, -0.1f, 0, 0.1f, 0, 0, 0.5f);
    }, lighten(k.st.metal, 0.3f));
    k.solid([](float u, float v) { return sd::circle(u, v, 0, 0, 0.07f); }, k.st.metal);
}

void chalice(Kit& k) {
    const float cw = 0.45f + 0.15f * k.k(0);
    k.halo(0, -0.5f, 1.1f, 0.55f);
    // Intersects the circle with everything below its centre, leaving a half-disc whose flat top
    // at v -0.45 is the brim. The ellipse of liquid is centred on that same line.
    k.solid([&](float u, float v) { return std::max(sd::circle(u, v, 0, -0.45f, cw), -0.45f - v); }, k.st.metal);
    k.lit([&](float u, float v) { return sd::ellipse(u, v, 0, -0.45f, cw - 0.04f, 0.09f); }, k.st.glow, 0, -0.47f, cw);
    k.solid([](float u, float v) { return sd::box(u, v, 0, 0.35f, 0.065f, 0.3f, 0.02f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::ellipse(u, v, 0, 0.25f, 0.15f, 0.1f); }, k.st.accent);
    k.solid([](float u, float v) {
        const float p[8] = {-0.1f, 0.6f, 0.1f, 0.6f, 0.45f, 0.82f, -0.45f, 0.82f};
        return sd::polygon(u, v, p, 4) - 0.02f;
    }, k.st.metal);
    if (k.k(1) > 0.4f)
        k.lit([&](float u, float v) { return sd::star(u, v, 0, -0.15f, 0.13f, 4, 2.0f); }, k.st.accent, 0, -0.17f, 0.15f);
    else
        k.lit([&](float u, float v) { return sd::circle(u, v, 0, -0.15f, 0.09f); }, k.st.accent, 0, -0.17f, 0.12f);
    // Drops or wisps rising from the brim.
    for (int i = 0; i < 3; ++i) {
        // The drops sit at -cw / 2, 0 and cw / 2, so they stay over the bowl at any width. The
        // middle one is 0.12 higher than its neighbours.
        const float x = (static_cast<float>(i) - 1) * cw * 0.5f, y = -0.75f - 0.12f * static_cast<float>(i % 2);
        k.flat([&](float u, float v) { return sd::circle(u, v, x, y, 0.05f); }, alpha(k.st.glow, 0.85f));
    }
}

void quill(Kit& k) {
    k.angle = 0.45f + 0.3f * k.k(0);
    k.halo(0.2f, 0.8f, 0.6f, 0.4f);
    const auto vane = [](float u, float v) { return sd::ellipse(u, v, 0, -0.25f, 0.3f, 0.78f); };
    k.solid([&](float u, float v) {
        // Barb notches bitten from the edge give the vane its feathered outline.
        float d = vane(u, v);
        // Taking the maximum with a negated circle cuts that circle out. The notches alternate
        // left, right, left while stepping down the vane.
        for (int i = 0; i < 3; ++i)
            d = std::max(d, -sd::circle(u, v, (i % 2 ? 0.34f : -0.34f), -0.55f + 0.32f * static_cast<float>(i), 0.09f));
        return d;
    }, k.st.accent);
    k.flat([&](float u, float v) {
        float x = u, y = v;
        sd::rotate(x, y, 0, 0, -k.angle);
        const float barbs = std::fabs(fract((y + std::fabs(x) * 0.6f) * 9.0f) - 0.5f) - 0.12f;
        return std::max(vane(x, y) + 0.04f, barbs * 0.12f);
    }, alpha(lighten(k.st.accent, 0.5f), 0.55f));
    k.flat([&](float u, float v) {
        float x = u, y = v;
        sd::rotate(x, y, 0, 0, -k.angle);
        return sd::capsule(x, y, 0, 0.75f, 0, -0.95f, 0.022f);
    }, lighten(k.st.metal, 0.5f));
    k.solid([](float u, float v) { return sd::triangle(u, v, -0.07f, 0.72f, 0.07f, 0.72f, 0, 1.05f); }, k.st.metal);
    // Drops the tilt so that the inkwell or the stars stand upright; the feather is already
    // painted and keeps its lean.
    k.angle = 0;
    if (k.k(1) > 0.45f) {
        k.solid([](float u, float v) { return sd::box(u, v, -0.55f, 0.7f, 0.26f, 0.2f, 0.08f); }, shade(k.st.metal, 0.7f));
        k.lit([](float u, float v) { return sd::ellipse(u, v, -0.55f, 0.53f, 0.18f, 0.05f); }, k.st.glow, -0.55f, 0.53f, 0.2f);
    } else {
        for (int i = 0; i < 4; ++i) {
            const float x = 0.45f + 0.1f * static_cast<float>(i), y = 0.95f - 0.25f * static_cast<float>(i);
            k.flat([&](float u, float v) { return sd::star(u, v, x, y, 0.06f, 4, 3.0f); }, k.st.glow);
        }
    }
}

void mirror(Kit& k) {
    const bool round = k.k(0) > 0.5f;
    const float rx = round ? 0.55f : 0.45f, ry = round ? 0.55f : 0.68f, cy = -0.2f;
    k.halo(0, cy, 1.1f, 0.4f);
    if (k.k(1) > 0.5f) {
        // The handle starts at the lower edge of the glass and the frame is painted over it, which
        // hides the joint. The two-legged stand relies on the same order.
        k.solid([&](float u, float v) { return sd::capsule(u, v, 0, cy + ry, 0, 0.9f, 0.07f); }, k.st.metal);
        k.solid([](float u, float v) { return sd::circle(u, v, 0, 0.95f, 0.1f); }, k.st.accent);
    } else {
        for (float s : {-1.0f, 1.0f})
            k.solid([&](float u, float v) { return sd::capsule(u, v, 0, cy + ry, s * 0.45f, 0.9f, 0.045f); }, k.st.metal);
    }
    k.solid([&](float u, float v) { return sd::ellipse(u, v, 0, cy, rx + 0.1f, ry + 0.1f); }, k.st.metal);
    const auto glassShape = [&](float u, float v) { return sd::ellipse(u, v, 0, cy, rx, ry); };
    k.lit(glassShape, k.st.glow, -0.15f, cy - 0.2f, 1.1f);
    for (int i = 0; i < 2; ++i) {
        const float off = -0.2f + 0.22f * static_cast<float>(i), w = 0.06f - 0.025f * static_cast<float>(i);
        k.flat([&](float u, float v) {
            float x = u, y = v;
            sd::rotate(x, y, 0, cy, 0.7f);
            // Only the copies x and y are turned, giving slanted stripes, while the clip uses the
            // original point. The glint is thus cut 0.02 inside the true edge of the glass.
            return std::max(glassShape(u, v) + 0.02f, std::fabs(x - off) - w);
        }, Color{1, 1, 1, 0.45f});
    }
    k.lit([&](float u, float v) { return sd::star(u, v, 0, cy - ry - 0.14f, 0.14f, 5 + static_cast<int>(k.k(2) * 3), 2.6f); },
          k.st.accent, 0, cy - ry - 0.14f, 0.16f);
}

void shield(Kit& k) {
    const bool round = k.k(0) > 0.6f;
    const auto shape = [&](float u, float v) {
        if (round) return sd::circle(u, v, 0, 0, 0.82f);
        const float p[14] = {-0.72f, -0.78f, 0.72f, -0.78f, 0.72f, 0.05f, 0.5f, 0.52f, 0, 0.92f, -0.5f, 0.52f, -0.72f, 0.05f};
        return sd::polygon(u, v, p, 7) - 0.04f;
    };
    k.halo(0, 0, 1.2f, 0.3f);
    k.solid(shape, k.st.metal);
    // Adding 0.1 shrinks the shape, so the inner field leaves a rim of metal of that width for
    // both outlines.
    k.lit([&](float u, float v) { return shape(u, v) + 0.1f; }, k.st.accent, -0.2f, -0.3f, 1.3f);
    const int device = static_cast<int>(k.k(1) * 4);
    // Clips a device to 0.12 inside the shield's edge, so that bars drawn longer than the shield,
    // such as the cross's, stop short of the rim.
    const auto within = [&](auto f) { return [=](float u, float v) { return std::max(f(u, v), shape(u, v) + 0.12f); }; };
    switch (device) {
        case 0:  // chevron
            // The centre line is v = 0.15 - 0.8 |u|: lowest in the middle and climbing to both
            // sides, so the chevron points down.
            k.solid(within([](float u, float v) { return std::fabs(v + std::fabs(u) * 0.8f - 0.15f) - 0.1f; }), k.st.glow);
            break;
        case 1:  // folded waves
            for (int i = 0; i < 3; ++i) {
                const float y = -0.35f + 0.3f * static_cast<float>(i);
                k.solid(within([y](float u, float v) { return std::fabs(v - y - 0.08f * fastSin(u * 9.0f)) - 0.05f; }), k.st.glow);
            }
            break;
        case 2:  // cross
            k.solid(within([](float u, float v) { return std::min(sd::box(u, v, 0, 0, 0.09f, 0.9f), sd::box(u, v, 0, -0.1f, 0.9f, 0.09f)); }),
                    k.st.glow);
            break;
        default:  // sun
            k.solid([](float u, float v) { return sd::star(u, v, 0, -0.05f, 0.4f, 8, 3.5f); }, k.st.glow);
            break;
    }
    // Painted last, so on a round shield the boss covers the middle of whichever device was drawn.
    if (round) k.solid([](float u, float v) { return sd::circle(u, v, 0, 0, 0.14f); }, k.st.metal);
}

void candle(Kit& k) {
    const float h = 0.35f + 0.2f * k.k(0);
    // h is half the candle's height and its foot is fixed at 0.55, so the top moves between -0.15
    // and -0.55. Drips, wick, flame and halo are placed from it and follow a taller or shorter
    // candle.
    const float top = 0.55f - 2 * h;
    k.halo(0, top - 0.25f, 1.1f, 0.7f);
    k.solid([](float u, float v) { return sd::ring(u, v, 0.68f, 0.62f, 0.12f, 0.035f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::ellipse(u, v, 0, 0.68f, 0.66f, 0.13f); }, k.st.metal);
    const Color wax = lighten(k.st.accent, 0.55f);
    k.solid([&](float u, float v) { return sd::box(u, v, 0, 0.55f - h, 0.22f, h, 0.04f); }, wax);
    const int drips = 1 + static_cast<int>(k.k(1) * 3);
    for (int i = 0; i < drips; ++i) {
        // The divisor is held at 1 or more, so a single drip lands at -0.14 instead of dividing by
        // zero. Three drips land at -0.14, 0 and 0.14.
        const float x = -0.14f + 0.28f * static_cast<float>(i) / std::max(1.0f, static_cast<float>(drips - 1));
        const float len = 0.12f + 0.1f * static_cast<float>((i * 7) % 3);
        k.flat([&](float u, float v) { return sd::capsule(u, v, x, top, x, top + len, 0.04f); }, lighten(wax, 0.2f));
    }
    k.flat([&](float u, float v) { return sd::box(u, v, 0, top - 0.05f, 0.012f, 0.06f); }, kInk);
    // On the tallest candle this is near -0.77 and the flame's spike ends near -1.07, still within
    // kAll. A taller candle or flame must keep to that limit.
    const float fy = top - 0.22f;
    k.flat([&](float u, float v) { return sd::smin(sd::circle(u, v, 0, fy, 0.11f), sd::capsule(u, v, 0, fy, 0, fy - 0.3f, 0.01f), 0.12f); },
           k.st.glow);
    k.flat([&](float u, float v) { return sd::circle(u, v, 0, fy + 0.03f, 0.05f); }, Color{1, 1, 0.95f, 0.95f});
}

void vial(Kit& k) {
    const float br = 0.45f + 0.12f * k.k(0);
    const float level = 0.1f + 0.3f * k.k(1);
    k.halo(0, 0.3f, 1.0f, 0.55f);
    const auto bottle = [&](float u, float v) {
        // The smooth minimum melts the neck into the round body, so the shoulder is a curve and
        // not a sharp corner.
        return sd::smin(sd::circle(u, v, 0, 0.3f, br), sd::box(u, v, 0, -0.4f, 0.15f, 0.35f, 0.04f), 0.15f);
    };
    fill(k.c, k.pl, kAll, [&](float u, float v) { return bottle(u, v) - kOutline; }, kInk);
    k.flat(bottle, Color{0.85f, 0.93f, 1.0f, 0.3f});
    // Keeps what lies below `level` and at least 0.06 inside the glass. As v grows downwards, a
    // larger knob 1 lowers the surface and leaves less liquid.
    k.lit([&](float u, float v) { return std::max(bottle(u, v) + 0.06f, level - v); }, k.st.glow, 0, 0.35f, br + 0.3f);
    for (int i = 0; i < 4; ++i) {
        const float x = -0.2f + 0.13f * static_cast<float>(i), y = 0.55f - 0.12f * static_cast<float>((i * 5) % 4);
        k.flat([&](float u, float v) { return sd::ring(u, v, x, y, 0.035f + 0.01f * static_cast<float>(i % 2), 0.012f); },
               Color{1, 1, 1, 0.6f});
    }
    k.flat([&](float u, float v) { return sd::capsule(u, v, -br * 0.6f, 0.1f, -br * 0.35f, -0.12f, 0.03f); }, Color{1, 1, 1, 0.55f});
    k.solid([](float u, float v) { return sd::box(u, v, 0, -0.75f, 0.2f, 0.05f, 0.03f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::box(u, v, 0, -0.9f, 0.13f, 0.11f, 0.03f); }, k.st.accent);
}

void anchor(Kit& k) {
    k.halo(0, 0, 1.2f, 0.3f);
    k.solid([](float u, float v) { return sd::ring(u, v, 0, -0.8f, 0.14f, 0.05f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::box(u, v, 0, -0.05f, 0.07f, 0.7f, 0.03f); }, k.st.metal);
    k.solid([](float u, float v) { return sd::box(u, v, 0, -0.5f, 0.42f, 0.055f, 0.05f); }, k.st.accent);
    // Cuts the ring down to its part below v 0.3, which forms the curved arms; the triangles that
    // follow cap the two ends.
    k.solid([](float u, float v) { return std::max(sd::ring(u, v, 0, 0.1f, 0.62f, 0.07f), 0.3f - v); }, k.st.metal);
    for (float s : {-1.0f, 1.0f})
        k.solid([s](float u, float v) { return sd::triangle(u, v, s * 0.48f, 0.36f, s * 0.8f, 0.36f, s * 0.7f, 0.05f); }, k.st.metal);
    const int stars = 2 + static_cast<int>(k.k(0) * 3);
    for (int i = 0; i < stars; ++i) {
        // Spreads the stars over the top, from -153 to -27 degrees. There are at least two, so
        // stars - 1 is not zero; with three, the middle one is straight up.
        const float a = -kPi * 0.85f + kPi * 0.7f * static_cast<float>(i) / static_cast<float>(stars - 1);
        const float x = 0.85f * fastCos(a), y = -0.1f + 0.85f * fastSin(a);
        k.lit([&](float u, float v) { return sd::star(u, v, x, y, 0.1f, 5, 2.5f); }, k.st.glow, x, y, 0.12f);
    }
}

void bow(Kit& k) {
    k.angle = (k.k(0) - 0.5f) * 0.6f;
    k.halo(-0.3f, 0, 1.1f, 0.35f);
    k.solid([](float u, float v) {
        // Thins the limb from 0.085 at the grip to about 0.044 at the tips.
        const float taper = 0.085f - 0.045f * std::fabs(v);
        // A bow limb is the left side of a large circle's contour. One limit ends it at v 0.92
        // above and below, and u < 0.3 removes the circle's far side, which would otherwise show
        // at the right.
        return std::max(std::max(std::fabs(sd::circle(u, v, 0.62f, 0, 1.08f)) - taper, std::fabs(v) - 0.92f), u - 0.3f);
    }, k.st.metal);
    // Solves the same circle for u at v 0.92, about 0.054, so the string meets the limb tips.
    // Radius, centre and 0.92 must match the limb above.
    const float sx = 0.62f - std::sqrt(1.08f * 1.08f - 0.92f * 0.92f);
    k.flat([&](float u, float v) { return sd::segment(u, v, sx, -0.92f, sx, 0.92f) - 0.012f; }, lighten(k.st.accent, 0.6f));
    k.solid([](float u, float v) { return sd::box(u, v, -0.46f, 0, 0.07f, 0.16f, 0.03f); }, k.st.accent);
    k.flat([](float u, float v) { return sd::capsule(u, v, -0.85f, 0, 0.8f, 0, 0.022f); }, lighten(k.st.metal, 0.4f));
    k.lit([](float u, float v) { return sd::triangle(u, v, -1.1f, 0, -0.8f, -0.1f, -0.8f, 0.1f); }, k.st.glow, -0.9f, 0, 0.2f);
    for (float s : {-1.0f, 1.0f})
        k.solid([s](float u, float v) { return sd::triangle(u, v, 0.6f, 0, 0.85f, 0, 0.92f, s * 0.13f); }, k.st.glow);
    if (k.k(1) > 0.4f) {  // a comet's tail streaming off the arrowhead
        k.flat([](float u, float v) { return std::max(sd::ellipse(u, v, -0.3f, -0.45f, 0.6f, 0.08f), -0.9f - u); },
               alpha(k.st.glow, 0.5f));
        k.lit([](float u, float v) { return sd::star(u, v, -0.95f, -0.45f, 0.13f, 4, 3.0f); }, k.st.glow, -0.95f, -0.45f, 0.12f);
    }
}

}  // namespace

// Runs the painter for the kind, centred on the place's origin. The switch has no default, so a
// kind without a case paints nothing, and a new Emblem needs its painter added here.
void drawEmblem(Canvas& c, const Place& centre, Emblem kind, const EmblemStyle& style) {
    // A new Kit for each call starts with angle 0, so the tilt one painter sets cannot carry over
    // to the next emblem.
    Kit k{c, centre, style};
    switch (kind) {
        case Emblem::Lantern: lantern(k); break;
        case Emblem::Blade: blade(k); break;
        case Emblem::Key: key(k); break;
        case Emblem::Book: book(k); break;
        case Emblem::Orb: orb(k); break;
        case Emblem::Hourglass: hourglass(k); break;
        case Emblem::Bell: bell(k); break;
        case Emblem::Crown: crown(k); break;
        case Emblem::Compass: compass(k); break;
        case Emblem::Chalice: chalice(k); break;
        case Emblem::Quill: quill(k); break;
        case Emblem::Mirror: mirror(k); break;
        case Emblem::Shield: shield(k); break;
        case Emblem::Candle: candle(k); break;
        case Emblem::Vial: vial(k); break;
        case Emblem::Anchor: anchor(k); break;
        case Emblem::Bow: bow(k); break;
    }
}

}  // namespace ww::content::art
