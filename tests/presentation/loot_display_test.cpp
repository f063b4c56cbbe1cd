// Putting an item on the result panel: the seven picture sets with their display and glow,
// the star line and the path icon, and what a bad argument leaves alone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "../warp/pull_fixture.h"
#include "presentation/star_line.h"

namespace ww::testing {
namespace {

// Drives the result panel's setters through the menu and reads back sprites, visibility, tint and
// text. A row holds one setter as a member pointer, the size of its set and the look it must give,
// and both parameterised tests run for each row: first at the two ends of the set, then just
// outside it. The star line and path icon tests loop over tables of their own, because those
// setters answer a bad argument with a default instead of throwing.
struct PictureCase {
    const char* name;
    void (MenuScript::*op)(int);
    int size;
    const char* prefix;  // sprite names: prefix + two-digit item number
    bool hero;
    const char* glow;
    Color color;
};

// gtest prints a failing case's parameter through this operator; without it the row would show as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const PictureCase& c) {
    return os << c.name;
}

class LootPictures : public PullFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(LootPictures, ShowTheItemOnItsDisplayWithItsGlow) {
    const PictureCase& c = GetParam();
    // For the 21 three-star cards this tries 0 and 20, expected as card3_01 and card3_21, since
    // sprite numbers start at 1.
    for (int i : {0, c.size - 1}) {
        // Start from the other display.
        menu().BookAnimObj->setShown(c.hero);
        // Both displays start opposite to what is expected below, so a setter that leaves either
        // one alone fails.
        menu().LootHeroesObj->setShown(!c.hero);
        (menu().*c.op)(i);
        EXPECT_EQ(spriteOf(c.hero ? "LootHeroes" : "LootBook"), numbered(c.prefix, i + 1));
        EXPECT_EQ(shown("LootHeroesObj"), c.hero);
        EXPECT_EQ(shown("BookAnimObj"), !c.hero);
        EXPECT_EQ(spriteOf("LightAnim2Image"), c.glow);
        EXPECT_EQ(menu().LightAnim2Image->color(), c.color);
    }
}

TEST_P(LootPictures, AnIndexOutsideTheSetChangesNothing) {
    const PictureCase& c = GetParam();
    // Index 3 gives card3_04 and index 2 gives hero5_03. The hero is set last, so its glow_1 is
    // what must survive.
    menu().SetLootBookImage(3);
    menu().SetLootHeroImage_5(2);
    menu().SetLootStar(4);
    const bool book = shown("BookAnimObj");
    const bool heroes = shown("LootHeroesObj");
    const Color color = menu().LightAnim2Image->color();
    for (int bad : {c.size, -1}) {
        EXPECT_THROW((menu().*c.op)(bad), std::out_of_range) << bad;
        EXPECT_EQ(spriteOf("LootBook"), "card3_04");
        EXPECT_EQ(spriteOf("LootHeroes"), "hero5_03");
        EXPECT_EQ(spriteOf("LightAnim2Image"), "glow_1");
        EXPECT_EQ(menu().LightAnim2Image->color(), color);
        EXPECT_EQ(shown("BookAnimObj"), book);
        EXPECT_EQ(shown("LootHeroesObj"), heroes);
    }
}

// The tint follows the star count, not the kind of item. Three and four stars share glow_0, so
// only the tint tells their light apart.
constexpr Color kCyan{0, 255, 255, 112};
constexpr Color kPurple{201, 120, 253, 255};
constexpr Color kGold{246, 237, 114, 255};

// A row's size must equal the real length of its set: too small, and c.size is a valid index that
// does not throw; too large, and the last picture is out of range.
INSTANTIATE_TEST_SUITE_P(
    Sets, LootPictures,
    ::testing::Values(PictureCase{"three-star cards", &MenuScript::SetLootBookImage, 21, "card3_",
                                  false, "glow_0", kCyan},
                      PictureCase{"four-star cards", &MenuScript::SetLootBookImage_4, 21, "card4_",
                                  false, "glow_0", kPurple},
                      PictureCase{"five-star cards", &MenuScript::SetLootBookImage_5_prisiw_3, 10,
                                  "card5_", false, "glow_1", kGold},
                      PictureCase{"four-star heroes", &MenuScript::SetLootHeroImage_4, 13, "hero4_",
                                  true, "glow_0", kPurple},
                      PictureCase{"four-star heroes, second set",
                                  &MenuScript::SetLootHeroImage_4_prisiw_2, 13, "hero4b_", true,
                                  "glow_0", kPurple},
                      PictureCase{"five-star heroes", &MenuScript::SetLootHeroImage_5, 10, "hero5_",
                                  true, "glow_1", kGold},
                      PictureCase{"five-star heroes, second set",
                                  &MenuScript::SetLootHeroImage_5_prisiw_2, 10, "hero5b_", true,
                                  "glow_1", kGold}));

TEST_F(PullFixture, TheStarLineTakesThreeToFiveStars) {
    const struct {
        int stars;
        std::string_view line;
    } cases[] = {{3, "✦✦✦"}, {4, "✦✦✦✦"}, {5, "✦✦✦✦✦"}, {2, "✦✦✦✦✦"}, {6, "✦✦✦✦✦"}, {-1, "✦✦✦✦✦"}};
    for (const auto& c : cases) {
        menu().SetLootStar(c.stars);
        EXPECT_EQ(text("StarsLoot"), c.line) << c.stars;
    }
}

TEST(StarLine, ReadsBackOnlyTheThreeLines) {
    // The grid and the rarity words read a result's rarity from its line; anything else,
    // a text of the same length included, is no rarity at all.
    const std::pair<std::string_view, int> cases[] = {
        {kThreeStars, 3},          {kFourStars, 4},
        {kFiveStars, 5},           {"", 0},
        {"\u2726\u2726", 0},       {"123456789", 0},
        {"\u2726\u2726\u2727", 0}, {"\u2726\u2726\u2726\u2726\u2726\u2726", 0}};
    // A star takes three bytes in UTF-8, so the digits match the nine bytes of three stars, and
    // the row ending in U+2727 differs from three stars in its last byte alone.
    for (const auto& [line, stars] : cases) {
        EXPECT_EQ(starsOfLine(line), stars) << line;
        if (stars != 0) {
            EXPECT_EQ(starLine(stars), line);
        }
    }
}

TEST_F(PullFixture, ThePathIconTakesZeroToThirteen) {
    const struct {
        int path;
        const char* icon;
    } cases[] = {{0, "path_00"}, {13, "path_13"}, {14, "path_13"}, {-1, "path_13"}, {7, "path_07"}};
    // The icon number is the path itself, with no shift by one. 14 and -1 both land on path_13,
    // the icon a real 13 gives.
    for (const auto& c : cases) {
        menu().SetLootPath(c.path);
        EXPECT_EQ(spriteOf("ImageLootStihiya"), c.icon) << c.path;
    }
}

}  // namespace
}  // namespace ww::testing
