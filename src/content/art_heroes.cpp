// art_heroes.cpp — hero busts for the grid (two poses each) and standing figures
// for the large view. A hero's look (hair, headwear, emblem, colours) is fixed
// per hero so every pose of them stays recognisable.
#include <array>
#include <functional>
#include <string>

#include "content/art.h"

namespace ww::content::art {
namespace {

// Turns a hero number into a fixed look, then paints that hero in layers as either a framed bust
// or a standing figure. Both public functions start with lookOf, wrap the canvas and a placement
// in a Figure, and pass them to the shared part painters, which work in neck-based units where v
// grows downward. Later fills cover earlier ones, so back hair must precede the body, and the head
// must precede the front hair. Hair styles are split between hairBehind and hairFront, so changing
// a style often means editing both switches.
enum Hair { Crop, Long, Hood, Helm, Horns, Spiky, Ponytail, Hat, Bun, Circlet, Plume, TwinTails, Halo };

// Picked to suit each name in item_names.cpp: heroes 1..13 four-star, 14..23 five-star.
constexpr std::array<Hair, 23> kHair{
    Hood, Helm, Bun, Crop, Long, Ponytail, Horns, Spiky, Hat, Plume, TwinTails, Circlet, Halo,
    Plume, Circlet, Spiky, Halo, Helm, Hood, Horns, TwinTails, Hat, Long,
};

// Derived afresh from the hero number for each picture; nothing is stored between calls, so two
// pictures of one hero match only because lookOf repeats its results.
struct Look {
    int stars;
    Hair hair;
    Color skin, hairCol, outfit, trim, eyes, backdrop, light;
    // Degrees. The backdrop painter adds a per-pose shift to this, which is how pose B gets
    // different surroundings from the same look.
    float backdropHue;
    // Ranges from 0 to 6. A star is drawn with two more points than this value, so 2 means a
    // four-pointed star.
    int emblemPoints;  // 0 = crescent, 1 = ring, else star points
    bool robe;         // long robe instead of trousers in the full view
    // Value 3 has no object but still gets a glow beside the hand.
    int prop;          // 0 staff, 1 sword, 2 lantern-on-a-pole, 3 nothing
    // Between 0.85 and 1.15. Multiplied by 0.42 it gives the shoulder half-width, roughly 0.36 to
    // 0.48 figure units.
    float build;       // shoulder width factor
};

// Accepts heroes 1 to 23; the bounds-checked table lookup throws std::out_of_range for others. All
// randomness comes from one generator seeded by the hero number, so adding, removing or moving a
// draw changes every value drawn after it and alters existing heroes.
Look lookOf(int hero) {
    Rng rng(hashName("hero/" + std::to_string(hero)));
    Look k{};
    k.stars = hero <= 13 ? 4 : 5;
    k.hair = kHair.at(static_cast<std::size_t>(hero - 1));
    static constexpr Color kSkins[] = {rgb(0xF6D7C3), rgb(0xE8B896), rgb(0xC98E66), rgb(0x9A6444), rgb(0x6E4530), rgb(0xF3E1D6)};
    // Since 5 and 6 share no factor, neighbouring heroes get different tones and six in a row use
    // the whole table: hero 1 takes index 5, hero 2 index 4, hero 3 index 3.
    k.skin = kSkins[(hero * 5) % 6];
    // Golden-ratio steps keep consecutive heroes far apart on the colour wheel: hero 1 lands near
    // 222 degrees, hero 2 near 85 and hero 3 near 307. Hair, outfit and eyes are offsets from this
    // hue, as is the four-star trim; five-star trim stays close to gold instead.
    const float hue = fract(static_cast<float>(hero) * 0.618034f) * 360.0f;
    k.hairCol = hsv(hue + rng.range(-30, 30), rng.range(0.3f, 0.75f), rng.range(0.35f, 0.95f));
    k.outfit = hsv(hue + 150 + rng.range(-40, 40), rng.range(0.45f, 0.75f), rng.range(0.45f, 0.75f));
    k.trim = k.stars == 5 ? hsv(44 + rng.range(-8, 8), 0.7f, 1.0f) : hsv(hue + 60, 0.35f, 0.95f);
    k.eyes = hsv(hue + 200, 0.6f, 0.55f);
    k.backdropHue = rarityHue(k.stars) + rng.range(-70, 70);
    k.backdrop = hsv(k.backdropHue, 0.6f, 0.32f);
    k.light = hsv(k.backdropHue + 30, 0.3f, 1.0f);
    k.emblemPoints = hero % 7;
    // Heroes 1, 4, 7 and so on wear trousers; the other two in each three wear robes.
    k.robe = (hero % 3) != 1;
    k.prop = hero % 4;
    k.build = 0.85f + 0.3f * rng.uniform();
    return k;
}

// Shared by the head, the hairline and both hair painters, so the hair follows if the head moves.
// Many offsets added to them are plain numbers fitted to this radius and do not scale with it.
constexpr float kHeadY = -0.32f, kHeadR = 0.17f;
const Color kLine{0.06f, 0.04f, 0.08f, 0.9f};

// Draws in figure coordinates: neck base at (0, 0), head of radius 0.17 above.
struct Figure {
    // Held by reference, so a Figure must not outlive the canvas it draws on.
    Canvas& c;
    Place pl;
    // Bounds handed to each fill, in figure units. A shape reaching past them, such as a longer
    // staff or taller headwear, needs a larger box.
    Box box{-1.2f, -1.0f, 1.2f, 3.0f};

    // Fills without an outline, for details lying on top of an already outlined part.
    template <class Sdf>
    void flat(const Sdf& f, Color col, float feather = 0) const {
        fill(c, pl, box, f, col, feather);
    }
    // Outlined with a top-lit gradient, like the card emblems.
    template <class Sdf>
    void solid(const Sdf& f, Color col, float top = -0.6f, float bottom = 1.0f) const {
        // The outline is a ring that tucks under the fill's edge, not a full underlay.
        flat([&](float u, float v) { const float d = f(u, v); return std::max(d - 0.018f, -d - 0.012f); }, kLine);
        // The gradient runs over figure height from top to bottom and is clamped outside that
        // span. Small parts therefore pass their own limits; with the defaults of -0.6 and 1.0
        // they would show only a sliver of the shading. The outline covers distances from -0.012
        // to 0.018, so this fill hides its inner part and leaves about 0.018 visible.
        fill(c, pl, box, f,
             [&](float, float v) { return mix(lighten(col, 0.25f), shade(col, 0.7f), clamp01((v - top) / (bottom - top))); });
    }
};

// A V neckline from the collarbones down to the breastbone.
float collar(float u, float v) {
    // The first term is a band around a line that sits at v = 0.3 in the middle and climbs to
    // about 0.015 at u = 0.15 on either side. The second term cuts the arms off there, so they
    // don't run on across the shoulders.
    return std::max(std::fabs(v - (0.3f - std::fabs(u) * 1.9f)) - 0.03f, std::max(std::fabs(u) - 0.15f, 0.02f - v));
}

// Negative above the hairline, so intersecting it with a head-sized circle leaves just the hair. A
// larger depth raises the line and bares more forehead: 0.05 puts it between 0.05 and 0.015 above
// the head's centre.
float fringe(float u, float v, float depth) {
    // The hairline: a scalloped edge across the forehead.
    return v - (kHeadY - depth + 0.035f * std::fabs(fastSin(u * 28.0f)));
}

// Paints the hair or headwear that belongs behind the head and shoulders, so it must run before
// them. Styles that fall to the default have nothing back there and are drawn wholly by hairFront.
void hairBehind(const Figure& f, const Look& k) {
    const float hy = kHeadY;
    switch (k.hair) {
        case Long:
        case Circlet:
        case Halo:
            f.solid([&](float u, float v) { return sd::box(u, v, 0, hy + 0.2f, 0.235f, 0.36f, 0.16f); }, k.hairCol, hy - 0.2f, hy + 0.6f);
            break;
        case Hood:
            f.solid([&](float u, float v) {
                return sd::smin(sd::ellipse(u, v, 0, hy + 0.01f, 0.27f, 0.29f), sd::ellipse(u, v, 0, 0.2f, 0.42f * k.build, 0.2f), 0.12f);
            }, k.hairCol, hy - 0.3f, 0.4f);
            break;
        case Ponytail:
            f.solid([&](float u, float v) { return sd::capsule(u, v, 0.12f, hy - 0.08f, 0.3f, hy + 0.3f, 0.065f); }, k.hairCol);
            break;
        case TwinTails:
            for (float s : {-1.0f, 1.0f})
                f.solid([&](float u, float v) { return sd::capsule(u, v, s * 0.17f, hy - 0.06f, s * 0.3f, hy + 0.4f, 0.06f); }, k.hairCol);
            break;
        case Spiky:
            // The nine-pointed star is cut just below the head's centre, so spikes show around the
            // crown but not under the jaw.
            f.solid([&](float u, float v) { return std::max(sd::star(u, v, 0, hy - 0.02f, 0.29f, 9, 4.0f), v - hy - 0.05f); }, k.hairCol);
            break;
        case Plume:
            // Five feathers fan out from one root at angles of -0.64 to 0.64 radians. The
            // outermost ends about 0.19 to the side and 0.21 above the root, while the middle one
            // rises 0.26.
            for (int i = -2; i <= 2; ++i) {
                const float a = static_cast<float>(i) * 0.32f;
                f.solid([&](float u, float v) {
                    return sd::capsule(u, v, 0, hy - 0.12f, fastSin(a) * 0.32f, hy - 0.12f - fastCos(a) * 0.26f, 0.035f);
                }, i % 2 ? k.trim : lighten(k.trim, 0.3f));
            }
            break;
        default: break;
    }
}

// The bust's torso. Outfit and trim are parameters rather than being read from the look because
// pose B swaps them. The neck goes on last to cover the top of the collar, and its upper end
// overlaps the chin so that the head, drawn later, hides the join.
void body(const Figure& f, const Look& k, Color outfit, Color trim) {
    const float sw = 0.42f * k.build;
    f.solid([&](float u, float v) {
        return sd::smin(sd::ellipse(u, v, 0, 0.48f, sw, 0.42f), sd::box(u, v, 0, 0.9f, sw * 0.8f, 0.5f, 0.1f), 0.1f);
    }, outfit, 0.0f, 1.0f);
    // Collar: a V of trim colour, then the neck over it.
    f.flat(collar, trim);
    if (k.stars == 5) {
        // Five-star heroes wear pauldrons: it shows in silhouette, not only colour.
        for (float s : {-1.0f, 1.0f})
            f.solid([&](float u, float v) { return std::max(sd::circle(u, v, s * sw * 0.8f, 0.2f, 0.11f), v - 0.25f); }, trim, 0.08f, 0.3f);
    }
    f.solid([](float u, float v) { return sd::box(u, v, 0, -0.07f, 0.065f, 0.12f, 0.04f); }, k.skin, -0.2f, 0.1f);
}

void chestEmblem(const Figure& f, const Look& k, float cx, float cy, float r) {
    // This dark disc keeps the emblem readable in pose B, where the torso is painted in the same
    // trim colour as the emblem.
    f.flat([&](float u, float v) { return sd::circle(u, v, cx, cy, r * 1.25f); }, alpha(kLine, 0.5f));
    switch (k.emblemPoints) {
        case 0:
            // Subtracting a smaller circle, shifted sideways and up, leaves a crescent.
            f.flat([&](float u, float v) { return std::max(sd::circle(u, v, cx, cy, r), -sd::circle(u, v, cx + r * 0.45f, cy - r * 0.2f, r * 0.8f)); },
                   k.trim);
            break;
        case 1: f.flat([&](float u, float v) { return sd::ring(u, v, cx, cy, r * 0.7f, r * 0.22f); }, k.trim); break;
        default:
            // Values 2 to 6 give four to eight points, and the last argument grows with them from
            // 2.6 to 3.8.
            f.flat([&](float u, float v) { return sd::star(u, v, cx, cy, r, k.emblemPoints + 2, 2.0f + 0.3f * static_cast<float>(k.emblemPoints)); },
                   k.trim);
    }
}

void head(const Figure& f, const Look& k, float turn) {
    const float hy = kHeadY, r = kHeadR;
    for (float s : {-1.0f, 1.0f})  // ears
        f.solid([&](float u, float v) { return sd::ellipse(u, v, s * r * 0.98f + turn * 0.3f, hy + 0.02f, 0.035f, 0.05f); }, k.skin);
    f.solid([&](float u, float v) { return sd::ellipse(u, v, turn * 0.3f, hy, r * 0.92f, r); }, k.skin, hy - r, hy + r);
    // Face: eyes with a highlight, a small mouth, a little blush.
    for (float s : {-1.0f, 1.0f}) {
        const float ex = s * 0.062f + turn, ey = hy + 0.025f;
        f.flat([&](float u, float v) { return sd::ellipse(u, v, ex, ey, 0.026f, 0.034f); }, k.eyes);
        f.flat([&](float u, float v) { return sd::circle(u, v, ex - 0.008f, ey - 0.012f, 0.009f); }, Color{1, 1, 1, 0.95f});
        f.flat([&](float u, float v) { return sd::ellipse(u, v, ex + s * 0.02f, ey + 0.055f, 0.03f, 0.015f); }, Color{0.95f, 0.45f, 0.5f, 0.3f},
               0.01f);
    }
    // Keeps only the lower arc of a small ring, which reads as a smile.
    f.flat([&](float u, float v) { return std::max(sd::ring(u, v, turn, hy + 0.055f, 0.04f, 0.006f), hy + 0.07f - v); }, alpha(kLine, 0.8f));
}

// Paints hair and headwear lying over the face, using the same turn as head so both shift
// together.
void hairFront(const Figure& f, const Look& k, float turn) {
    const float hy = kHeadY, r = kHeadR;
    const auto cap = [&](float depth) {
        // Copies its captures because the returned shape outlives this call's depth parameter. The
        // circle is slightly larger than the skull, so hair wraps the head instead of ending flush
        // with it.
        return [=](float u, float v) { return std::max(sd::circle(u, v, turn * 0.3f, hy - 0.01f, r + 0.025f), fringe(u - turn, v, depth)); };
    };
    switch (k.hair) {
        case Hood:
            f.solid([&](float u, float v) { return std::max(sd::ring(u, v, turn * 0.3f, hy + 0.01f, r + 0.04f, 0.04f), v - hy + 0.02f); },
                    shade(k.hairCol, 1.1f));
            f.solid(cap(0.07f), lighten(k.hairCol, 0.15f));
            break;
        // The helmet replaces the hair cap; hair colour appears only in its crest.
        case Helm:
            f.solid([&](float u, float v) { return std::max(sd::circle(u, v, turn * 0.3f, hy, r + 0.03f), v - hy + 0.04f); }, k.trim);
            f.solid([&](float u, float v) { return sd::box(u, v, turn * 0.3f, hy - 0.04f, r + 0.04f, 0.025f, 0.01f); }, shade(k.trim, 0.8f));
            f.solid([&](float u, float v) {
                return sd::capsule(u, v, turn * 0.3f, hy - r - 0.03f, turn * 0.3f - 0.12f, hy - r - 0.12f, 0.04f);
            }, k.hairCol);
            for (float s : {-1.0f, 1.0f})
                f.solid([&](float u, float v) { return sd::box(u, v, s * (r + 0.01f) + turn * 0.3f, hy + 0.04f, 0.03f, 0.08f, 0.02f); }, k.trim);
            break;
        case Horns:
            f.solid(cap(0.06f), k.hairCol);
            for (float s : {-1.0f, 1.0f})
                f.solid([&](float u, float v) {
                    // The horn bases follow the turned skull while the tips stay put. Subtracting
                    // 0.01 rounds the corners.
                    return sd::triangle(u, v, s * 0.08f + turn * 0.3f, hy - 0.12f, s * 0.17f + turn * 0.3f, hy - 0.08f, s * 0.3f, hy - 0.38f) - 0.01f;
                }, lighten(k.trim, 0.3f));
            break;
        case Hat:
            f.solid(cap(0.05f), k.hairCol);
            f.solid([&](float u, float v) { return sd::ellipse(u, v, turn * 0.3f, hy - 0.1f, 0.38f, 0.06f); }, k.outfit);
            f.solid([&](float u, float v) { return sd::box(u, v, turn * 0.3f, hy - 0.21f, 0.16f, 0.11f, 0.06f); }, k.outfit);
            f.flat([&](float u, float v) { return sd::box(u, v, turn * 0.3f, hy - 0.15f, 0.16f, 0.025f); }, k.trim);
            break;
        case Bun:
            // The bun and its pin are drawn before the cap, which hides where they meet the head.
            f.solid([&](float u, float v) { return sd::circle(u, v, turn * 0.3f, hy - r - 0.06f, 0.095f); }, k.hairCol);
            f.solid([&](float u, float v) { return sd::capsule(u, v, turn * 0.3f - 0.15f, hy - r - 0.1f, turn * 0.3f + 0.15f, hy - r - 0.02f, 0.012f); },
                    k.trim);
            f.solid(cap(0.04f), k.hairCol);
            break;
        case Circlet:
        case Halo:
        case Long:
            f.solid(cap(0.05f), k.hairCol);
            for (float s : {-1.0f, 1.0f})
                f.solid([&](float u, float v) { return sd::capsule(u, v, s * (r - 0.01f) + turn * 0.3f, hy - 0.04f, s * (r + 0.02f), hy + 0.2f, 0.035f); },
                        k.hairCol);
            if (k.hair == Circlet) {
                // The top arc of a ring much larger than the head, peaking 0.07 above the head's
                // centre and cut at 0.02 above it. That leaves a shallow band about 0.37 wide,
                // just narrower than the hair cap.
                f.flat([&](float u, float v) { return std::max(sd::ring(u, v, turn * 0.3f, hy + 0.3f, 0.37f, 0.012f), v - hy + 0.02f); }, k.trim);
                f.solid([&](float u, float v) { return sd::star(u, v, turn * 0.6f, hy - 0.075f, 0.035f, 4, 2.0f); }, lighten(k.trim, 0.4f));
            }
            if (k.hair == Halo)
                f.flat([&](float u, float v) { return std::fabs(sd::ellipse(u, v, turn * 0.3f, hy - r - 0.08f, 0.2f, 0.05f)) - 0.015f; },
                       lighten(k.trim, 0.5f));
            break;
        case TwinTails:
            f.solid(cap(0.06f), k.hairCol);
            for (float s : {-1.0f, 1.0f})
                f.solid([&](float u, float v) { return sd::circle(u, v, s * 0.17f, hy - 0.07f, 0.035f); }, k.trim);
            break;
        default:
            // Spiky, Ponytail and Plume also end here, since their distinctive parts were drawn
            // behind the head. Crop's smaller depth brings its fringe lower.
            f.solid(cap(k.hair == Crop ? 0.03f : 0.06f), k.hairCol);
            break;
    }
}

// Backdrop: deep radial light and a few soft bokeh discs. Discs are not clipped
// to `shape`; callers trim the finished picture to their silhouette.
void backdrop(Canvas& c, const Place& pl, Box b, const std::function<float(float, float)>& shape, const Look& k, float hueShift,
              float cu, float cv, std::uint64_t seed) {
    const Color deep = hsv(k.backdropHue + hueShift, 0.7f, 0.16f), mid = hsv(k.backdropHue + hueShift, 0.55f, 0.5f);
    const float scale = b.u1 - b.u0;
    fill(c, pl, b, shape, [&](float u, float v) {
        // Distance is measured in box widths, so the light falls off alike at different box sizes
        // and reaches the deep colour about 0.77 widths from its centre.
        const float r = sd::len(u - cu, v - cv) / scale;
        return mix(mid, deep, clamp01(r * 1.3f));
    });
    // A separate generator from the one in lookOf, so changing the discs leaves the hero's colours
    // alone. The same seed repeats the same pattern.
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.range(b.u0, b.u1), y = rng.range(b.v0, b.v1), r = rng.range(0.02f, 0.07f) * scale;
        fill(c, pl, b, [&](float u, float v) { return sd::circle(u, v, x, y, r); },
             alpha(hsv(k.backdropHue + hueShift + 40, 0.3f, 1.0f), rng.range(0.06f, 0.18f)), r * 0.3f);
    }
}

}  // namespace

void drawHeroBust(Canvas& c, const Place& pl, int hero, bool variantB) {
    constexpr float W = 1, H = 1.5f;
    const Look k = lookOf(hero);
    const auto outer = [&](float u, float v) { return frameOuter(u, v, W, H, k.stars); };
    // The constant -1 counts as inside everywhere, so the backdrop fills the whole card and the
    // final trim gives it its silhouette.
    backdrop(c, pl, {0, 0, W, H}, [](float, float) { return -1.0f; }, k, variantB ? 55.0f : 0.0f, 0.5f, 0.55f,
             hashName("bust/" + std::to_string(hero) + (variantB ? "b" : "")));
    glow(c, pl, 0.5f, 0.6f, 0.5f, alpha(rarityColor(k.stars), 0.35f));

    // Pose B: mirrored, a step closer and a little lower, head turned, one hand raised.
    const float zoom = variantB ? 1.38f : 1.3f;
    // Places the neck base low on the card, so the torso runs off the bottom and the picture reads
    // as a bust.
    const Place fig = pl.sub(variantB ? 0.58f : 0.5f, variantB ? 1.0f : 0.95f, zoom, variantB);
    const float turn = variantB ? 0.03f : 0.0f;
    Figure f{c, fig};
    const Color outfit = variantB ? k.trim : k.outfit, trim = variantB ? k.outfit : k.trim;
    hairBehind(f, k);
    body(f, k, outfit, trim);
    chestEmblem(f, k, 0, 0.3f, 0.06f);
    head(f, k, turn);
    hairFront(f, k, turn);
    if (variantB) {
        // The raised arm runs from inside the shoulder to a hand beside the head. It starts from
        // the build factor so it stays attached on narrow and broad heroes, and it is painted
        // after the hair so that the hand stays in front.
        const float sx = 0.42f * k.build * 0.75f, hx = 0.28f, hy = -0.12f;
        f.solid([&](float u, float v) { return sd::capsule(u, v, sx, 0.3f, hx, hy + 0.06f, 0.055f); }, outfit);
        f.solid([&](float u, float v) { return sd::circle(u, v, hx, hy, 0.045f); }, k.skin);
        glow(c, fig, hx, hy - 0.12f, 0.22f, alpha(k.light, 0.9f));
        f.flat([&](float u, float v) { return sd::star(u, v, hx, hy - 0.12f, 0.06f, 4, 3.0f); }, Color{1, 1, 1, 0.95f});
    }
    // The figure was painted freely; the frame covers its band, and anything
    // past the silhouette is trimmed away.
    drawRarityLabel(c, pl, W, H, k.stars);
    // The frame goes over the figure and label to cover any spill into its band. The trim must
    // come last, because it cuts the backdrop, figure and frame to one outline.
    drawFrame(c, pl, W, H, k.stars, true);
    keepInside(c, pl, outer);
}

// Paints a 1 by 2 picture from back to front: scenery, cape, back hair, legs or robe, torso, arms,
// head, then the carried item. Without the backdrop it also leaves out the rarity light, the pool
// at the feet and the star pips, but glows from carried items remain.
void drawHeroFull(Canvas& c, const Place& pl, int hero, bool withBackdrop) {
    constexpr float W = 1, H = 2;
    const Look k = lookOf(hero);
    if (withBackdrop) {
        // Slightly larger than the picture, so the shape's softened edge falls outside the visible
        // area.
        backdrop(c, pl, {0, 0, W, H}, [&](float u, float v) { return sd::box(u, v, W / 2, H / 2, W / 2 + 0.01f, H / 2 + 0.01f); }, k, 0,
                 0.5f, 0.55f, hashName("full/" + std::to_string(hero)));
        // Rarity light behind the figure: rays for five stars, rings for four.
        const Color rc = rarityColor(k.stars);
        fill(c, pl, {0, 0, W, H}, [](float, float) { return -1.0f; }, [&](float u, float v) {
            const float dx = u - 0.5f, dy = v - 0.55f, r = sd::len(dx, dy);
            // Raising the wave to the fourth power narrows its peaks and makes both signs
            // positive, so nine cycles give 18 rays. A whole number of cycles also hides the seam
            // where the angle wraps. The rings peak at about 0.41 before fading, so they are
            // fainter than the rays.
            float pat = k.stars == 5 ? fastSin(fastAtan2(dy, dx) * 9.0f) : fastSin(r * 22.0f) * 0.8f;
            pat *= pat;
            pat *= pat;
            return alpha(rc, pat * 0.35f * clamp01(1 - r * 1.1f));
        }, 0, Blend::Add);
        fill(c, pl, {0, 1.7f, W, H}, [](float u, float v) { return sd::ellipse(u, v, 0.5f, 1.88f, 0.38f, 0.06f); },
             alpha(rc, 0.45f), 0.05f);
    }
    const Place fig = pl.sub(0.5f, 0.5f, 0.5f);
    Figure f{c, fig};
    const float sw = 0.42f * k.build;
    if (k.stars == 5)  // cape
        f.solid([&](float u, float v) {
            const float p[8] = {-sw * 0.8f, 0.1f, sw * 0.8f, 0.1f, sw * 1.5f, 2.5f, -sw * 1.5f, 2.5f};
            return sd::polygon(u, v, p, 4) - 0.04f;
        }, shade(k.trim, 0.75f), 0.0f, 2.5f);
    // The same 1.3 enlargement as the head below, scaled about the neck base. The two must agree
    // or the back hair no longer fits the head.
    hairBehind(Figure{c, fig.sub(0, 0, 1.3f)}, k);
    if (k.robe) {
        f.solid([&](float u, float v) {
            const float p[8] = {-sw * 0.75f, 0.8f, sw * 0.75f, 0.8f, sw * 1.15f, 2.62f, -sw * 1.15f, 2.62f};
            return sd::polygon(u, v, p, 4) - 0.03f;
        }, shade(k.outfit, 0.85f), 0.8f, 2.6f);
        // The second term follows the robe's slanted sides, so the stripe ends at them: at v = 2.0
        // its half-width is about 1.02 times the shoulder half-width.
        f.flat([&](float u, float v) { return std::max(sd::box(u, v, 0, 2.0f, 1.0f, 0.03f), std::fabs(u) - sw * (0.75f + 0.4f * (v - 0.8f) / 1.8f)); },
               k.trim);
    } else {
        for (float s : {-1.0f, 1.0f}) {
            f.solid([&](float u, float v) { return sd::capsule(u, v, s * 0.13f, 1.0f, s * 0.16f, 2.45f, 0.09f); }, shade(k.outfit, 0.8f), 1.0f, 2.5f);
            f.solid([&](float u, float v) { return sd::box(u, v, s * 0.17f, 2.5f, 0.1f, 0.08f, 0.04f); }, shade(k.hairCol, 0.5f));
        }
    }
    // Torso, belt, arms.
    f.solid([&](float u, float v) {
        const float p[8] = {-sw, 0.1f, sw, 0.1f, sw * 0.6f, 1.05f, -sw * 0.6f, 1.05f};
        return sd::smin(sd::polygon(u, v, p, 4) - 0.05f, sd::ellipse(u, v, 0, 0.2f, sw, 0.16f), 0.08f);
    }, k.outfit, 0.0f, 1.1f);
    f.flat(collar, k.trim);
    f.solid([&](float u, float v) { return sd::box(u, v, 0, 0.95f, sw * 0.68f, 0.05f, 0.02f); }, k.trim);
    chestEmblem(f, k, 0, 0.45f, 0.08f);
    for (float s : {-1.0f, 1.0f}) {
        // Elbow and hand share this horizontal position, and the carried item reuses it below, so
        // a change to the arm's reach must be made in both places.
        const float hx = s * (sw + 0.08f), hy = 1.25f;
        f.solid([&](float u, float v) { return sd::capsule(u, v, s * (sw - 0.04f), 0.2f, s * (sw + 0.08f), 0.75f, 0.075f); }, k.outfit);
        f.solid([&](float u, float v) { return sd::capsule(u, v, s * (sw + 0.08f), 0.75f, hx, hy, 0.065f); }, k.outfit);
        f.flat([&](float u, float v) { return sd::box(u, v, hx, hy - 0.08f, 0.075f, 0.025f, 0.01f); }, k.trim);
        f.solid([&](float u, float v) { return sd::circle(u, v, hx, hy + 0.04f, 0.06f); }, k.skin);
    }
    if (k.stars == 5)
        for (float s : {-1.0f, 1.0f})
            f.solid([&](float u, float v) { return std::max(sd::circle(u, v, s * sw * 0.85f, 0.2f, 0.15f), v - 0.27f); }, k.trim, 0.05f, 0.3f);
    // Taller than the bust's neck because the enlarged chin sits at about -0.195. The bust's neck
    // ends at -0.19 and would leave a gap, while this one reaches -0.25.
    f.solid([](float u, float v) { return sd::box(u, v, 0, -0.1f, 0.065f, 0.15f, 0.04f); }, k.skin, -0.2f, 0.1f);
    // A head a size up from life reads better at a distance and keeps the look friendly.
    const Figure fh{c, fig.sub(0, 0, 1.3f)};
    head(fh, k, 0);
    hairFront(fh, k, 0);
    // What they carry, in the right hand.
    const float px = sw + 0.08f;
    switch (k.prop) {
        case 0:
            f.solid([&](float u, float v) { return sd::capsule(u, v, px, -0.4f, px, 2.55f, 0.03f); }, shade(k.hairCol, 0.6f));
            glow(c, fig, px, -0.5f, 0.35f, alpha(k.light, 0.8f));
            f.solid([&](float u, float v) { return sd::star(u, v, px, -0.5f, 0.12f, 4 + hero % 4, 2.6f); }, lighten(k.trim, 0.3f));
            break;
        case 1:
            f.solid([&](float u, float v) { return sd::triangle(u, v, px - 0.04f, 1.2f, px + 0.04f, 1.2f, px, 0.1f); }, rgb(0xD8DDE6));
            f.solid([&](float u, float v) { return sd::box(u, v, px, 1.22f, 0.12f, 0.025f, 0.01f); }, k.trim);
            break;
        case 2:
            f.solid([&](float u, float v) { return sd::capsule(u, v, px, 0.0f, px, 2.55f, 0.025f); }, shade(k.hairCol, 0.6f));
            f.solid([&](float u, float v) { return sd::capsule(u, v, px, 0.0f, px + 0.25f, -0.2f, 0.02f); }, shade(k.hairCol, 0.6f));
            // The glow comes before the lantern so that the lantern's outline stays crisp against
            // it.
            glow(c, fig, px + 0.25f, -0.05f, 0.35f, alpha(k.light, 0.9f));
            f.solid([&](float u, float v) { return sd::box(u, v, px + 0.25f, -0.05f, 0.06f, 0.09f, 0.03f); }, k.light);
            break;
        default:
            glow(c, fig, px, 1.1f, 0.3f, alpha(k.light, 0.7f));
            break;
    }
    if (withBackdrop) drawPips(c, pl, W / 2, H - 0.06f, 0.07f, k.stars, rarityColor(k.stars));
}

}  // namespace ww::content::art
