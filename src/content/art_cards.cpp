// art_cards.cpp — card faces: a patterned field in the card's own palette, the
// object its name talks about, the rarity label and the rarity frame.
#include <array>
#include <string>

#include "content/art.h"

namespace ww::content::art {
namespace {

using E = Emblem;

// Emblems follow the names in item_names.cpp, row for row.
constexpr std::array<E, 21> kCard3Emblems{
    E::Bell, E::Compass, E::Vial,  E::Book,   E::Orb,    E::Lantern, E::Mirror, E::Key,   E::Candle, E::Hourglass, E::Chalice,
    E::Quill, E::Anchor, E::Crown, E::Shield, E::Bow,    E::Blade,   E::Lantern, E::Orb,  E::Bell,   E::Book,
};
constexpr std::array<E, 21> kCard4Emblems{
    E::Lantern, E::Blade, E::Book, E::Orb,  E::Key, E::Hourglass, E::Mirror, E::Chalice, E::Crown, E::Bell,    E::Compass,
    E::Shield,  E::Quill, E::Candle, E::Vial, E::Anchor, E::Bow, E::Orb,    E::Blade,   E::Key,   E::Compass,
};
constexpr std::array<E, 10> kCard5Emblems{
    E::Lantern, E::Book, E::Blade, E::Orb, E::Key, E::Crown, E::Compass, E::Mirror, E::Vial, E::Bow,
};

Rng cardRng(int stars, int index) { return Rng(hashName("card" + std::to_string(stars) + "/" + std::to_string(index))); }

// Spreads the cards of one rarity evenly around its hue. The step is coprime
// with the count, so neighbours in the collection land far apart on the wheel
// and no two cards of a rarity share a tint.
float fieldHue(int stars, int index) {
    const int count = stars == 5 ? 10 : 21, step = stars == 5 ? 3 : 8;
    const float slot = static_cast<float>(((index - 1) * step) % count) / static_cast<float>(count);
    return rarityHue(stars) + (slot - 0.5f) * 170.0f;
}

}  // namespace

Emblem cardEmblem(int stars, int index) {
    const auto i = static_cast<std::size_t>(index - 1);
    if (stars == 3) return kCard3Emblems.at(i);
    if (stars == 4) return kCard4Emblems.at(i);
    return kCard5Emblems.at(i);
}

EmblemStyle cardEmblemStyle(int stars, int index) {
    Rng rng = cardRng(stars, index);
    static constexpr Color kMetals[] = {rgb(0xC9A45C), rgb(0xC8CDD6), rgb(0xC07A4A), rgb(0x6E6A78),
                                        rgb(0xE8DFC8), rgb(0x7FAE92), rgb(0x9C7BB8)};
    static constexpr Color kGolds[] = {rgb(0xF0C85A), rgb(0xF4E2A8), rgb(0xE0A040)};
    EmblemStyle st{};
    st.metal = stars == 5 ? kGolds[rng.below(3)] : kMetals[rng.below(7)];
    const float hue = fieldHue(stars, index);
    st.glow = hsv(hue + 180 + rng.range(-50, 50), rng.range(0.45f, 0.8f), 1.0f);
    st.accent = hsv(hue + rng.range(-40, 40) + (rng.uniform() < 0.5f ? 0 : 120), rng.range(0.5f, 0.8f), rng.range(0.55f, 0.85f));
    for (float& knob : st.variant) knob = rng.uniform();
    return st;
}

void drawCard(Canvas& c, const Place& pl, int stars, int index) {
    constexpr float W = 1, H = 1.5f;
    Rng rng(hashName("field" + std::to_string(stars) + "/" + std::to_string(index)));
    const float hue = fieldHue(stars, index);
    // Alternate lighter and darker fields too, so hue is not the only cue.
    const float lift = index % 2 ? 1.0f : 0.72f;
    const Color deep = hsv(hue, rng.range(0.55f, 0.8f), rng.range(0.14f, 0.24f) * lift);
    const Color mid = hsv(hue + rng.range(-20, 20), rng.range(0.4f, 0.7f), rng.range(0.5f, 0.66f) * lift);
    const Color motif = hsv(hue + rng.range(-30, 30), 0.35f, 1.0f, rng.range(0.12f, 0.2f));
    const int pattern = (index * 3 + stars) % 7;
    const float freq = rng.range(10, 18);
    const float ang = rng.range(0.3f, 1.2f);
    const float ca = fastCos(ang), sa = fastSin(ang);
    const float ecx = 0.5f, ecy = 0.66f;

    fill(c, pl, {0, 0, W, H}, [&](float u, float v) { return frameOuter(u, v, W, H, stars); }, [&](float u, float v) {
        const float dx = u - ecx, dy = v - ecy;
        const float r = sd::len(dx, dy);
        Color col = mix(mid, deep, clamp01(r * 1.4f));
        float m = 0;
        switch (pattern) {
            case 0: m = fract((u * ca + v * sa) * freq) < 0.35f; break;                    // stripes
            case 1: m = sd::len(fract(u * freq) - 0.5f, fract(v * freq) - 0.5f) < 0.18f; break;  // dots
            case 2: m = fract(r * freq * 1.2f) < 0.3f; break;                              // rings
            case 3: m = std::fabs(fastSin(u * freq + 2.5f * fastSin(v * freq * 0.5f))) < 0.25f; break;  // waves
            case 4: m = std::fabs(fract(u * freq) - 0.5f) + std::fabs(fract(v * freq) - 0.5f) < 0.2f; break;  // diamonds
            case 5: m = std::fabs(fastSin(fastAtan2(dy, dx) * std::floor(freq))) < 0.3f; break;  // rays
            default: {  // scales: staggered half-circles
                const float row = std::floor(v * freq);
                const float x = fract(u * freq + 0.5f * row) - 0.5f, y = fract(v * freq);
                m = std::fabs(sd::len(x, y) - 0.45f) < 0.07f;
                break;
            }
        }
        col = mix(col, Color{motif.r, motif.g, motif.b, 1}, m * motif.a * (1.2f - clamp01(r)));
        return col;
    });
    // A soft pool of light under the emblem lifts it off the pattern.
    glow(c, pl, ecx, ecy, 0.55f, alpha(lighten(mid, 0.3f), 0.35f));
    drawEmblem(c, pl.sub(ecx, ecy, 0.33f), cardEmblem(stars, index), cardEmblemStyle(stars, index));
    drawRarityLabel(c, pl, W, H, stars);
    drawFrame(c, pl, W, H, stars, false);
}

}  // namespace ww::content::art
