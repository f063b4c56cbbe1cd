// art.h — painters behind paintSprite(), shared between the art_*.cpp files.
// Everything draws into a raster::Canvas through a Place, so an item can be
// painted as a sprite of its own or composed into a wish background.
#pragma once

#include "content/raster.h"

namespace ww::content::art {

using namespace raster;

// Rarity reads three ways: colour (blue, purple, gold), the frame's shape
// (plain, notched, ornate) and the count of star pips.
Color rarityColor(int stars);
float rarityHue(int stars);

// A rarity frame over local box [0,w]x[0,h]. frameOuter() is the silhouette of the
// whole card (fields are clipped to it); frameInner() the window inside the band.
float frameOuter(float u, float v, float w, float h, int stars);
float frameInner(float u, float v, float w, float h, int stars, bool arched);
void drawFrame(Canvas& c, const Place& pl, float w, float h, int stars, bool arched);
// A row of `count` five-point stars centred on (cu, cv), each `size` across.
void drawPips(Canvas& c, const Place& pl, float cu, float cv, float size, int count, Color col);
// The dark label strip with star pips at the foot of items.
void drawRarityLabel(Canvas& c, const Place& pl, float w, float h, int stars);

// Object emblems painted on cards, centred on the Place's origin, about two units across.
enum class Emblem {
    Lantern, Blade, Key, Book, Orb, Hourglass, Bell, Crown, Compass,
    Chalice, Quill, Mirror, Shield, Candle, Vial, Anchor, Bow,
};
struct EmblemStyle {
    Color metal;   // frames, handles, rims
    Color glow;    // light sources, gems, glass
    Color accent;  // secondary details
    float variant[4];  // shape knobs in [0,1), each emblem reads what it needs
};
void drawEmblem(Canvas& c, const Place& centre, Emblem kind, const EmblemStyle& style);

// A card (local 1 x 1.5): patterned field, emblem, rarity label and frame.
void drawCard(Canvas& c, const Place& pl, int stars, int index);
Emblem cardEmblem(int stars, int index);
EmblemStyle cardEmblemStyle(int stars, int index);

// Heroes are numbered 1..23: 1..13 the four-star heroes, 14..23 the five-star.
// A bust for the collection grid (local 1 x 1.5), variant B in another pose and palette.
void drawHeroBust(Canvas& c, const Place& pl, int hero, bool variantB);
// The standing figure for the large view (local 1 x 2), optionally over its backdrop.
void drawHeroFull(Canvas& c, const Place& pl, int hero, bool backdrop);

void drawPathIcon(Canvas& c, const Place& pl, int path);  // local 1 x 1
void drawGlow(Canvas& c, int kind);                        // fills the whole canvas
void drawWishBackground(Canvas& c, int wish);              // fills the whole canvas
// The same art framed on its motif for a wide canvas (a selector thumbnail); on a
// portrait canvas it is exactly the background. No title is written on either.
void drawWishArt(Canvas& c, int wish);
void drawKitten(Canvas& c, const Place& pl, int kitten);   // local 1 x 1

// Interface pieces, each filling the whole canvas.
void drawArrow(Canvas& c, bool next);
void drawSoundIcon(Canvas& c, bool on);
void drawPanel(Canvas& c);
void drawButton(Canvas& c, bool gold);
void drawOverlayMask(Canvas& c);   // wish one's attempts band, at the canvas's own shape
void drawSliderTrack(Canvas& c);   // the groove the volume knob runs in
void drawChartBar(Canvas& c);      // a plain bar lit from the top, coloured by its tint
void drawStarField(Canvas& c, std::uint64_t seed, float twinklePhase);
void drawHouseAd(Canvas& c);

// A Place that maps local [0,w]x[0,h] onto the canvas, letterboxed if the canvas
// aspect differs from the design's, so nothing is squashed at odd sizes.
Place fitPlace(const Canvas& c, float w, float h);
// Same, but scaled to cover the canvas (cropping the long side) for full-bleed art.
Place coverPlace(const Canvas& c, float w, float h);

}  // namespace ww::content::art
