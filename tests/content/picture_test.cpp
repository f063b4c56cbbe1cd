// What the renderer relies on from the sprite painter: every name it asks for
// paints something real at the right size, the same way every time, items can
// be told apart, rarity shows in the frame's colour, and a missing name is loud.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/picture.h"
#include "picture_test_util.h"

namespace {

using namespace ww::content;
using namespace ww::content::testing;

// Paints sprites by name and checks the pixels for size, repeatability, colour, transparency and
// how far apart they look. Helpers build the name lists: itemSprites serves the look-alike test,
// and allSprites the tests that hold for the whole catalogue. A painted picture is mostly shrunk
// to a thumbnail or reduced to an average, then held against a threshold. The wish tests also tie
// background index, wish and language together, since the three language versions of a wish must
// share one painting.
void addSeries(std::vector<std::string>& out, const std::string& prefix, int first, int last) {
    for (int i = first; i <= last; ++i) out.push_back(prefix + twoDigits(i));
}

// The item sprites, in the order the collection lists them.
std::vector<std::string> itemSprites() {
    // Comes to 98 names: 21 + 21 + 10 + 13 + 13 + 10 + 10. The ranges must match what the painter
    // knows, because a name past the end of a series paints the checker.
    std::vector<std::string> names;
    addSeries(names, "card3_", 1, 21);
    addSeries(names, "card4_", 1, 21);
    addSeries(names, "card5_", 1, 10);
    addSeries(names, "hero4_", 1, 13);
    addSeries(names, "hero4b_", 1, 13);
    addSeries(names, "hero5_", 1, 10);
    addSeries(names, "hero5b_", 1, 10);
    return names;
}

// Adds the sprites that aren't collection items. The path and wishbg series start at 0 while
// herofull starts at 1, and wishart takes a bare digit because the padded form is an unknown name.
std::vector<std::string> allSprites() {
    std::vector<std::string> names = itemSprites();
    addSeries(names, "herofull_", 1, 23);
    addSeries(names, "path_", 0, 13);
    addSeries(names, "wishbg_", 0, 23);
    for (int wish = 1; wish <= 8; ++wish) names.push_back("wishart_" + std::to_string(wish));
    for (const char* n : {"glow_0", "glow_1", "frame_card3", "frame_card4", "frame_card5", "frame_hero4", "frame_hero5", "arrow_next",
                          "arrow_prev", "sound_on", "sound_off", "kitten_1", "kitten_2", "kitten_3", "kitten_4", "kitten_5", "kitten_6",
                          "panel", "button", "button_gold", "overlay_mask", "star_field", "house_ad", "slider_track", "chart_bar"})
        names.emplace_back(n);
    return names;
}

TEST(Sprites, EveryNamePaintsRealContentAtItsPreferredSizeDeterministically) {
    for (const std::string& name : allSprites()) {
        SCOPED_TRACE(name);
        const Size s = preferredSize(name);
        ASSERT_GE(s.width, 32);
        ASSERT_GE(s.height, 32);
        const Picture a = paintSprite(name, s.width, s.height);
        ASSERT_EQ(a.width, s.width);
        ASSERT_EQ(a.height, s.height);
        ASSERT_EQ(a.rgba.size(), static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4);
        // An unknown name also gets a usable size, 64 by 64, and a picture, so the size checks
        // above can't reveal a missing sprite.
        EXPECT_FALSE(isChecker(a)) << "fell back to the missing-sprite checker";
        EXPECT_GT(visibleVariation(a), 10.0) << "blank or flat";
        EXPECT_EQ(a.rgba, paintSprite(name, s.width, s.height).rgba) << "not deterministic";
    }
}

// Painted in bands (as several threads share a big picture), a sprite is the same bytes
// as painted whole, whatever the band edges cut through: a one-row band, edges off the
// painters' tile grid, a band reaching the bottom.
TEST(Sprites, APicturePaintedInBandsIsThePicturePaintedWhole) {
    std::vector<std::string> names = allSprites();
    names.emplace_back("solid");
    // Brings in the fallback picture, which has to come out the same in bands as well.
    names.emplace_back("no_such_sprite");
    struct Case {
        int width, height;
        // When false, only the wishbg sprites are painted at this size.
        bool everyName;
    };
    for (const Case& c : {Case{97, 161, true}, Case{432, 768, false}, Case{621, 1104, false}}) {
        for (const std::string& name : names) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (!c.everyName && name.rfind("wishbg_", 0) != 0) continue;
            SCOPED_TRACE(name + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
            const Picture whole = paintSprite(name, c.width, c.height);
            // Filled with 0xAB and not zero, so a row that no band wrote can't pass for a
            // transparent one.
            std::vector<std::uint8_t> banded(whole.rgba.size(), 0xAB);
            // At height 161 the edges are 0, 1, 37, 83 and 161, giving bands of 1, 36, 46 and 78
            // rows. Five edges make four bands, hence the loop's i + 1 < 5.
            const int edges[] = {0, 1, 37, c.height / 2 + 3, c.height};
            for (int i = 0; i + 1 < 5; ++i) {
                // The row range is half-open, and the pointer addresses the band's own first row,
                // not the top of the picture. At width 97, the band from row 37 starts 37 * 97 * 4
                // = 14356 bytes in.
                paintSpriteRows(name, c.width, c.height, edges[i], edges[i + 1],
                                banded.data() + static_cast<std::size_t>(edges[i]) * static_cast<std::size_t>(c.width) * 4);
            }
            ASSERT_EQ(banded, whole.rgba);
        }
    }
    // Room for a single row. The first call asks for two rows, the second of them past the height
    // of 161, so it has to throw before it writes; the second call asks for an empty band.
    std::vector<std::uint8_t> row(97 * 4);
    EXPECT_THROW(paintSpriteRows("panel", 97, 161, 160, 162, row.data()), std::invalid_argument);
    EXPECT_THROW(paintSpriteRows("panel", 97, 161, 5, 5, row.data()), std::invalid_argument);
}

TEST(Sprites, ShapesSuitTheirUse) {
    struct Case {
        const char* name;
        double minAspect, maxAspect;  // height / width
    };
    const Case cases[] = {
        {"card3_01", 1.45, 1.55}, {"hero5b_10", 1.45, 1.55}, {"frame_hero4", 1.45, 1.55}, {"herofull_23", 1.7, 2.3},
        {"wishbg_07", 1.76, 1.8}, {"path_13", 1.0, 1.0},      {"kitten_3", 1.0, 1.0},      {"button", 0.2, 0.5},
        {"wishart_4", 0.55, 0.7}, {"overlay_mask", 0.05, 0.2}, {"slider_track", 0.1, 0.2},
    };
    for (const auto& c : cases) {
        const Size s = preferredSize(c.name);
        // The cast comes before the division; in integers a 2 by 3 card would give 1 instead of
        // 1.5.
        const double aspect = static_cast<double>(s.height) / s.width;
        EXPECT_GE(aspect, c.minAspect) << c.name;
        EXPECT_LE(aspect, c.maxAspect) << c.name;
    }
}

TEST(Sprites, PaintAtAnySizeAndRejectEmptySizes) {
    for (const char* name : {"card4_07", "hero5_02", "herofull_05", "wishbg_13", "path_03", "glow_1", "kitten_2", "panel"}) {
        // None of these shapes depends on the sprite's preferred aspect: a single pixel, a tall
        // strip and a wide one must each come back at exactly the size asked for.
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{37, 91}, std::pair{200, 50}}) {
            const Picture p = paintSprite(name, w, h);
            EXPECT_EQ(p.width, w) << name;
            EXPECT_EQ(p.height, h) << name;
            EXPECT_EQ(p.rgba.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) << name;
        }
        EXPECT_THROW(paintSprite(name, 0, 10), std::invalid_argument) << name;
        EXPECT_THROW(paintSprite(name, 10, -1), std::invalid_argument) << name;
    }
}

TEST(Sprites, UnknownNamesPaintTheMissingChecker) {
    // Near misses matter most: an off-by-one range or a loose parser would
    // quietly paint something plausible instead of the checker.
    for (const char* name : {"", "card3_00", "card3_22", "card4_22", "card5_11", "hero4_14", "hero5_11", "hero4b_00", "hero5b_11",
                             "herofull_24", "path_14", "glow_2", "wishbg_24", "kitten_0", "kitten_7", "card3_1", "card3_001", "CARD3_01",
                             "card3_01 ", "frame_card6", "frame_hero3", "button_blue", "card3_+1", "wishart_0", "wishart_9",
                             "wishart_01", "wishart_"}) {
        // The quotes make the empty name and the one with a trailing space visible in a failure
        // message.
        SCOPED_TRACE(std::string("'") + name + "'");
        const Size s = preferredSize(name);
        EXPECT_EQ(s.width, 64);
        EXPECT_EQ(s.height, 64);
        // Painted at 40 by 30 and not at the 64 by 64 just checked, so the checker has to appear
        // at other sizes too.
        EXPECT_TRUE(isChecker(paintSprite(name, 40, 30)));
    }
}

TEST(Sprites, EveryItemPictureIsDistinctAtAGlance) {
    // Compared as 12x18 thumbnails, roughly what an eye takes in from a grid cell.
    // Pictures that share a seed or ignore their index come out near 0; the
    // closest truly different pair (a compass and an anchor on similar fields)
    // sits near 7.5, so 6 leaves room without letting look-alikes through.
    const std::vector<std::string> names = itemSprites();
    std::vector<std::vector<float>> thumbs;
    // Thumbnails are made once per sprite, because the loops below compare 98 * 97 / 2 = 4753
    // pairs.
    for (const auto& n : names) thumbs.push_back(thumbnail(paintSprite(n, 128, 192), 12, 18));
    // Starts far above a possible difference, so the first pair replaces it. Keeping the minimum
    // lets one failure name the worst pair.
    double closest = 1e9;
    std::string pair;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const double d = meanAbsDiff(thumbs[i], thumbs[j]);
            if (d < closest) {
                closest = d;
                pair = names[i] + " vs " + names[j];
            }
        }
    EXPECT_GT(closest, 6.0) << "closest pair: " << pair;

    // The full-length hero pictures aren't among the item sprites, so they get their own
    // comparison: 23 pictures, 253 pairs, and a stricter limit.
    std::vector<std::vector<float>> full;
    for (int i = 1; i <= 23; ++i) full.push_back(thumbnail(paintSprite("herofull_" + twoDigits(i), 100, 200), 10, 20));
    for (std::size_t i = 0; i < full.size(); ++i)
        for (std::size_t j = i + 1; j < full.size(); ++j)
            EXPECT_GT(meanAbsDiff(full[i], full[j]), 8.0) << "herofull " << i + 1 << " vs " << j + 1;
}

TEST(Sprites, RarityShowsInTheFrameColour) {
    struct Family {
        int stars;
        double hueLo, hueHi;
    };
    // Hues in degrees: blue for three stars, purple for four, gold for five. The ranges don't
    // overlap, so a frame can't pass for two rarities.
    const Family families[] = {{3, 195, 235}, {4, 262, 300}, {5, 30, 58}};
    std::map<int, std::vector<std::string>> byStars;
    for (int i = 1; i <= 21; ++i) byStars[3].push_back("card3_" + twoDigits(i));
    for (int i = 1; i <= 21; ++i) byStars[4].push_back("card4_" + twoDigits(i));
    // Odd indices take the first series and even ones the b series, so 1 gives hero4_01 and 2
    // gives hero4b_02. Each index is checked once, in one of its two forms.
    for (int i = 1; i <= 13; ++i) byStars[4].push_back((i % 2 ? "hero4_" : "hero4b_") + twoDigits(i));
    for (int i = 1; i <= 10; ++i) byStars[5].push_back("card5_" + twoDigits(i));
    for (int i = 1; i <= 10; ++i) byStars[5].push_back((i % 2 ? "hero5_" : "hero5b_") + twoDigits(i));
    byStars[3].push_back("frame_card3");
    byStars[4].insert(byStars[4].end(), {"frame_card4", "frame_hero4"});
    byStars[5].insert(byStars[5].end(), {"frame_card5", "frame_hero5"});
    for (const auto& f : families)
        for (const std::string& name : byStars[f.stars]) {
            // Average the outer band: a strip 3% of the width in from each edge.
            const Picture p = paintSprite(name, 200, 300);
            const int band = 6;
            double r = 0, g = 0, b = 0, n = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    // Skips the interior, leaving a ring of 200 * 300 - 188 * 288 = 5856 pixels.
                    if (x >= band && x < p.width - band && y >= band && y < p.height - band) continue;
                    const std::uint8_t* q = px(p, x, y);
                    // Mostly transparent pixels, such as those outside a rounded corner, would
                    // pull the average away from the frame's own colour.
                    if (q[3] < 128) continue;
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    ++n;
                }
            // Keeps the divisions below away from zero and makes sure the average rests on a real
            // border and not a few specks.
            ASSERT_GT(n, 1000) << name;
            // The channels are averaged before the hue is taken, because hue is an angle and
            // averaging angles goes wrong where the circle wraps.
            const double hue = hueOf(r / n, g / n, b / n);
            EXPECT_GE(hue, f.hueLo) << name;
            EXPECT_LE(hue, f.hueHi) << name;
        }
}

TEST(Sprites, FramesAreHollowAndPathIconsAreLightGlyphsOnClear) {
    for (const char* name : {"frame_card3", "frame_card4", "frame_card5", "frame_hero4", "frame_hero5"}) {
        const Picture p = paintSprite(name, 200, 300);
        // Clear at the centre and a third of the way down, so the item shows through, yet nearly
        // opaque four pixels in from the top and left edges.
        EXPECT_EQ(px(p, 100, 150)[3], 0) << name;
        EXPECT_EQ(px(p, 100, 100)[3], 0) << name;
        EXPECT_GT(px(p, 100, 4)[3], 200) << name;
        EXPECT_GT(px(p, 4, 150)[3], 200) << name;
    }
    std::vector<std::vector<float>> masks;
    for (int i = 0; i <= 13; ++i) {
        const std::string name = "path_" + twoDigits(i);
        const Picture p = paintSprite(name, 128, 128);
        EXPECT_EQ(px(p, 0, 0)[3], 0) << name;
        EXPECT_EQ(px(p, 127, 127)[3], 0) << name;
        int solid = 0;
        std::vector<float> mask(16 * 16, 0.0f);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const std::uint8_t* q = px(p, x, y);
                // Shrinks the alpha to 16 by 16 cells of 8 by 8 pixels. Dividing by 64 makes each
                // cell the mean alpha of its pixels; pixel (20, 9) lands in cell 1 * 16 + 2 = 18.
                mask[static_cast<std::size_t>((y / 8) * 16 + x / 8)] += q[3] / 64.0f;
                // Colour is judged only where the glyph is nearly opaque, which leaves its soft
                // edges out.
                if (q[3] < 230) continue;
                ++solid;
                EXPECT_GT(std::min({q[0], q[1], q[2]}), 200) << name << " at " << x << "," << y;
                // A small gap between the strongest and weakest channel means nearly grey; with
                // the brightness check above, that makes the glyph close to white.
                EXPECT_LT(std::max({q[0], q[1], q[2]}) - std::min({q[0], q[1], q[2]}), 40) << name;
            }
        // 128 * 128 / 25 is 655, so about 4% of the picture has to be solid glyph.
        EXPECT_GT(solid, 128 * 128 / 25) << name << " glyph too faint";
        masks.push_back(mask);
    }
    // Only the alpha masks are compared, so two icons must differ in shape or coverage; a
    // difference in tint wouldn't count.
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j) EXPECT_GT(meanAbsDiff(masks[i], masks[j]), 0.08) << "path " << i << " vs " << j;
}

// The three-star glow is tinted cyan by the game and the four-star one is drawn as is, so
// the soft glow is neutral. The five-star tint clamps to plain white when drawn, so the
// radiant glow carries its gold itself.
TEST(Sprites, GlowsAreCentredTheSoftOneNeutralAndOnlyTheRadiantOneGoldWithRays) {
    // Filled on both passes and compared after the loop, where the two glows are held to opposite
    // limits.
    double angularSpread[2];
    for (int kind = 0; kind < 2; ++kind) {
        const std::string name = "glow_" + std::to_string(kind);
        const Picture p = paintSprite(name, 256, 256);
        EXPECT_GT(px(p, 128, 128)[3], 200) << name;
        EXPECT_EQ(px(p, 0, 0)[3], 0) << name;
        EXPECT_EQ(px(p, 255, 128)[3], 0) << name;
        for (std::size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i + 3] > 8) {
                if (kind == 0) {
                    ASSERT_EQ(p.rgba[i], p.rgba[i + 1]) << name << " tinted";
                    ASSERT_EQ(p.rgba[i + 1], p.rgba[i + 2]) << name << " tinted";
                } else {
                    // Red equal to blue is allowed here, so white pixels pass; the check at the
                    // centre below is what demands real gold.
                    ASSERT_GE(p.rgba[i], p.rgba[i + 2]) << name << " not gold";
                }
            }
        if (kind == 1) {
            const auto* centre = px(p, 128, 128);
            // The bytes are promoted to int before the subtraction, so a bluish centre gives a
            // negative number and fails instead of wrapping round.
            EXPECT_GT(centre[0] - centre[2], 40) << "the radiant glow is gold at its heart";
        }
        // Alpha around a circle: flat for a soft glow, strongly varying across rays.
        double s = 0, s2 = 0;
        for (int k = 0; k < 720; ++k) {
            // 720 steps of half a degree go once round the circle. With radius 60 about 128 the
            // samples stay between 68 and 188, well inside the picture.
            const double a = k * 3.14159265358979 / 360;
            const int x = 128 + static_cast<int>(60 * std::cos(a)), y = 128 + static_cast<int>(60 * std::sin(a));
            const double v = px(p, x, y)[3];
            s += v;
            s2 += v * v;
        }
        // Standard deviation, as the mean of the squares less the square of the mean. If half the
        // samples were 100 and half 200, that is 25000 - 22500 = 2500, a spread of 50. Rounding
        // can push a flat circle slightly below zero, where the square root would be NaN, hence
        // the max.
        angularSpread[kind] = std::sqrt(std::max(0.0, s2 / 720 - (s / 720) * (s / 720)));
    }
    EXPECT_LT(angularSpread[0], 3.0);
    EXPECT_GT(angularSpread[1], 20.0);
}

TEST(WishBackgrounds, IndexMappingMatchesTheLayout) {
    struct Case {
        int wish, language, index;
    };
    // Wishes 1 to 4 fill indices 0 to 11 in blocks of four per language, wishes 5 and 6 fill 12 to
    // 17 in pairs, and 7 and 8 fill 18 to 23 likewise. Wish 4 in language 3 is 2 * 4 + 3 = 11;
    // wish 8 in language 2 is 18 + 2 + 1 = 21.
    const Case known[] = {{1, 1, 0}, {4, 1, 3}, {1, 2, 4}, {4, 3, 11}, {5, 1, 12}, {6, 1, 13},
                          {5, 2, 14}, {6, 3, 17}, {7, 1, 18}, {8, 2, 21}, {7, 3, 22}, {8, 3, 23}};
    for (const auto& c : known) {
        EXPECT_EQ(backgroundIndex(c.wish, c.language), c.index);
        EXPECT_EQ(wishOfBackground(c.index), c.wish) << c.index;
        EXPECT_EQ(languageOfBackground(c.index), c.language) << c.index;
    }
    std::set<int> seen;
    for (int wish = 1; wish <= 8; ++wish)
        for (int lang = 1; lang <= 3; ++lang) {
            const int idx = backgroundIndex(wish, lang);
            EXPECT_EQ(wishOfBackground(idx), wish);
            EXPECT_EQ(languageOfBackground(idx), lang);
            seen.insert(idx);
        }
    // 24 different values with a lowest of 0 and a highest of 23 leave no gap, so each index
    // belongs to exactly one wish and language.
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 23);
    for (int bad : {-1, 24}) {
        EXPECT_THROW(wishOfBackground(bad), std::out_of_range);
        EXPECT_THROW(languageOfBackground(bad), std::out_of_range);
    }
    EXPECT_THROW(backgroundIndex(0, 1), std::out_of_range);
    EXPECT_THROW(backgroundIndex(9, 1), std::out_of_range);
    EXPECT_THROW(backgroundIndex(1, 4), std::out_of_range);
}

TEST(WishBackgrounds, LanguagesShareArtWishesDifferAndTheTitleBandIsCalm) {
    // Nine slots let the wish number index directly; slot 0 stays empty.
    std::vector<Picture> byWish(9);
    for (int idx = 0; idx <= 23; ++idx) {
        const int wish = wishOfBackground(idx);
        Picture p = paintSprite("wishbg_" + twoDigits(idx), 360, 640);
        // The first background met for a wish becomes its reference, and its other two languages
        // must match that byte for byte. An empty rgba marks a wish not met yet.
        if (byWish[static_cast<std::size_t>(wish)].rgba.empty())
            byWish[static_cast<std::size_t>(wish)] = std::move(p);
        else
            EXPECT_EQ(p.rgba, byWish[static_cast<std::size_t>(wish)].rgba) << "wishbg_" << idx << " differs from its other languages";
    }
    for (int a = 1; a <= 8; ++a) {
        const Picture& p = byWish[static_cast<std::size_t>(a)];
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 255) << "wish " << a << " not opaque";
        // The renderer writes the title across the upper middle.
        const double band = detail(p, 0.1, 0.12, 0.9, 0.3);
        const double lower = detail(p, 0.0, 0.45, 1.0, 1.0);
        EXPECT_LT(band, 1.5) << "wish " << a;
        // The limit above would also pass a painting that is flat all over, so the lower part has
        // to carry more detail than the band.
        EXPECT_GT(lower, band) << "wish " << a;
        for (int b = a + 1; b <= 8; ++b)
            EXPECT_GT(meanAbsDiff(thumbnail(p, 9, 16), thumbnail(byWish[static_cast<std::size_t>(b)], 9, 16)), 10.0) << a << " vs " << b;
    }
}

TEST(WishBackgrounds, TheSelectorArtIsTheSamePaintingUntitledAndTellsTheWishesApart) {
    std::vector<Picture> wide;
    for (int wish = 1; wish <= 8; ++wish) {
        SCOPED_TRACE(wish);
        // The number is a plain digit, unlike the two-digit wishbg names. Language 2 is used for
        // the comparison below, but any language would do, since they share one painting.
        const std::string name = "wishart_" + std::to_string(wish);
        // Painted tall it is the background itself: the title is the renderer's, never the art's.
        EXPECT_EQ(paintSprite(name, 180, 320).rgba, paintSprite("wishbg_" + twoDigits(backgroundIndex(wish, 2)), 180, 320).rgba);
        const Size s = preferredSize(name);
        EXPECT_LT(s.height, s.width) << "the selectors are wide";
        wide.push_back(paintSprite(name, s.width, s.height));
    }
    // The wide shape shows the painting differently from the tall one, so telling the tall
    // backgrounds apart doesn't prove the selectors differ; they are compared again at their own
    // size.
    for (std::size_t a = 0; a < wide.size(); ++a)
        for (std::size_t b = a + 1; b < wide.size(); ++b)
            EXPECT_GT(meanAbsDiff(thumbnail(wide[a], 16, 10), thumbnail(wide[b], 16, 10)), 10.0) << a + 1 << " vs " << b + 1;
}

TEST(Sprites, TheAttemptsBandIsDarkBehindItsTextAtAnyWidth) {
    // The band lies over the brightest part of wish one's dawn; white text has to read on it.
    for (const auto& [w, h] : {std::pair{1080, 100}, std::pair{540, 60}, std::pair{1080, 150}}) {
        const Picture p = paintSprite("overlay_mask", w, h);
        double over = 0, opacity = 0;
        long n = 0;
        // Only the middle is sampled, where the text sits: at 1080 by 100 that is rows 35 to 64
        // and columns 270 to 809, or 16200 pixels.
        for (int y = h * 35 / 100; y < h * 65 / 100; ++y)
            for (int x = w * 25 / 100; x < w * 75 / 100; ++x) {
                const std::uint8_t* q = px(p, x, y);
                const double a = q[3] / 255.0;
                over += luma(q) * a + 255.0 * (1 - a);  // over a white background
                opacity += a;
                ++n;
            }
        EXPECT_GT(opacity / static_cast<double>(n), 0.8) << w << "x" << h;
        // White is the worst background for white text. At opacity 0.8 it alone adds 255 * 0.2 =
        // 51, so the band's own colour must be close to black to stay under 60.
        EXPECT_LT(over / static_cast<double>(n), 60.0) << w << "x" << h;
    }
}

}  // namespace
