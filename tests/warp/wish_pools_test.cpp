// Every pool of every wish, single pull and ten-pull step: the scripted numbers are the
// draws in their order (a value outside the range of the draw it meets is a fault), and
// each case names the one item that must come out, on the panel and in the collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/star_line.h"
#include "pull_fixture.h"

namespace ww::testing {
namespace {

struct PoolCase {
    int wish;
    bool tenPullStep;
    int roll;                // 0: five-star, 20: four-star, 500: three-star
    std::vector<int> draws;  // after the roll, in the order the pool asks for them
    std::string counter;     // the one counter that grows by 1
    bool hero;
    std::string picture;  // sprite on LootHeroes or LootBook
    std::string path;     // sprite of the path icon
    std::vector<std::string> log;
};

std::ostream& operator<<(std::ostream& os, const PoolCase& c) {
    return os << "wish " << c.wish << (c.tenPullStep ? " ten-pull step" : " single") << " roll "
              << c.roll << " -> " << c.counter;
}

class WishPools : public PullFixture, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(WishPools, TheDrawsGiveExactlyThisItem) {
    const PoolCase& c = GetParam();
    const auto before = counters();
    if (c.tenPullStep) {
        menu().randomDrop_First[0] = c.roll;
        menu().summonTenIndex = 0;
        for (int v : c.draws) {
            game.random().queue(v);
        }
        menu().Summon(2 * c.wish - 1);
        EXPECT_EQ(menu().summonTenIndex, 1);
    } else {
        game.random().queue(c.roll);
        for (int v : c.draws) {
            game.random().queue(v);
        }
        menu().Summon(2 * c.wish - 2);
    }
    expectRollsUsedUp();

    EXPECT_EQ(grownCounters(before), std::vector<std::string>{c.counter + " +1"});
    EXPECT_EQ(spriteOf(c.hero ? "LootHeroes" : "LootBook"), c.picture);
    EXPECT_EQ(shown("LootHeroesObj"), c.hero);
    EXPECT_EQ(shown("BookAnimObj"), !c.hero);
    EXPECT_EQ(spriteOf("ImageLootStihiya"), c.path);
    EXPECT_EQ(game.log().takeNew(), c.log);
    const int stars = c.roll == 0 ? 5 : (c.roll == 20 ? 4 : 3);
    EXPECT_EQ(text("StarsLoot"), starLine(stars));

    if (c.tenPullStep) {
        // The grid cell of the step holds the same picture and path icon.
        const char* part = c.hero ? "LootHeroObjxten" : "LootBookObjxten";
        const char* other = c.hero ? "LootBookObjxten" : "LootHeroObjxten";
        EXPECT_TRUE(shown(cell(part, 0)));
        EXPECT_FALSE(shown(cell(other, 0)));
        EXPECT_EQ(spriteOf(cell(c.hero ? "LootHeroTen_Image" : "LootBookTen_Image", 0)), c.picture);
        EXPECT_EQ(
            spriteOf(cell(c.hero ? "LootHeroTen_Stihiya_Image" : "LootBookTen_Stihiya_Image", 0)),
            c.path);
    } else {
        EXPECT_FALSE(shown(cell("LootBookObjxten", 0)) && shown(cell("LootHeroObjxten", 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SinglePulls, WishPools,
    ::testing::Values(
        PoolCase{1,
                 false,
                 0,
                 {5},
                 "counHeroes_5star_5",
                 true,
                 "hero5_05",
                 "path_07",
                 {"Cards 5star: 5"}},
        PoolCase{1,
                 false,
                 20,
                 {1, 11},
                 "counHeroes_4star_11",
                 true,
                 "hero4_11",
                 "path_11",
                 {"Hero: 11"}},
        PoolCase{1,
                 false,
                 20,
                 {0, 21},
                 "counCards_4star_21",
                 false,
                 "card4_21",
                 "path_05",
                 {"Cards: 21"}},
        PoolCase{1, false, 500, {21}, "counCards_3star_21", false, "card3_21", "path_06", {"21"}},
        PoolCase{2,
                 false,
                 0,
                 {3, 1},
                 "counHeroes_5star_3",
                 true,
                 "hero5b_03",
                 "path_11",
                 {"Cards 5star: 3"}},
        PoolCase{2,
                 false,
                 0,
                 {3, 2},
                 "counHeroes_5star_8",
                 true,
                 "hero5b_08",
                 "path_12",
                 {"Cards 5star: 3"}},
        PoolCase{3,
                 false,
                 0,
                 {5, 2},
                 "counCards_5star_1",
                 false,
                 "card5_01",
                 "path_04",
                 {"Cards 5star: 5"}},
        PoolCase{3,
                 false,
                 0,
                 {8, 1},
                 "counCards_5star_8",
                 false,
                 "card5_08",
                 "path_00",
                 {"Cards 5star: 8"}},
        PoolCase{4, false, 0, {1, 2}, "counCards_5star_2", false, "card5_02", "path_02", {}},
        PoolCase{4, false, 0, {2, 7}, "counHeroes_5star_7", true, "hero5_07", "path_08", {}},
        PoolCase{5, false, 0, {7, 1}, "counHeroes_5star_7", true, "hero5b_07", "path_08", {}},
        PoolCase{5, false, 0, {4, 2}, "counHeroes_5star_9", true, "hero5b_09", "path_10", {}},
        PoolCase{5,
                 false,
                 20,
                 {1, 5, 2, 3},
                 "counHeroes_4star_13",
                 true,
                 "hero4b_13",
                 "path_10",
                 {"Hero: 5"}},
        PoolCase{5,
                 false,
                 20,
                 {1, 13, 1},
                 "counHeroes_4star_13",
                 true,
                 "hero4b_13",
                 "path_10",
                 {"Hero: 13"}},
        PoolCase{
            5, false, 20, {0, 4}, "counCards_4star_4", false, "card4_04", "path_00", {"Cards: 4"}},
        PoolCase{6, false, 0, {1, 9}, "counCards_5star_9", false, "card5_09", "path_02", {}},
        PoolCase{6, false, 0, {2}, "counCards_5star_9", false, "card5_09", "path_02", {}},
        PoolCase{6,
                 false,
                 20,
                 {0, 7, 2, 1},
                 "counCards_4star_3",
                 false,
                 "card4_03",
                 "path_06",
                 {"Cards: 7"}},
        PoolCase{6,
                 false,
                 20,
                 {1, 12},
                 "counHeroes_4star_12",
                 true,
                 "hero4b_12",
                 "path_11",
                 {"Hero: 12"}},
        PoolCase{7, false, 0, {2, 2}, "counHeroes_5star_10", true, "hero5b_10", "path_12", {}},
        PoolCase{7,
                 false,
                 20,
                 {1, 1, 2, 1},
                 "counHeroes_4star_2",
                 true,
                 "hero4b_02",
                 "path_07",
                 {"Hero: 1"}},
        PoolCase{8, false, 0, {1, 9}, "counCards_5star_10", false, "card5_10", "path_05", {}},
        PoolCase{8, false, 0, {2}, "counCards_5star_10", false, "card5_10", "path_05", {}},
        PoolCase{8, false, 0, {1, 2}, "counCards_5star_2", false, "card5_02", "path_02", {}},
        PoolCase{8,
                 false,
                 20,
                 {0, 1, 2, 2},
                 "counCards_4star_14",
                 false,
                 "card4_14",
                 "path_02",
                 {"Cards: 1"}},
        PoolCase{8, false, 500, {1}, "counCards_3star_1", false, "card3_01", "path_03", {"1"}}));

INSTANTIATE_TEST_SUITE_P(
    TenPullSteps, WishPools,
    ::testing::Values(
        PoolCase{
            1, true, 0, {3}, "counHeroes_5star_3", true, "hero5_03", "path_11", {"Cards 5star: 3"}},
        PoolCase{
            1, true, 20, {1, 4}, "counHeroes_4star_4", true, "hero4_04", "path_08", {"Hero: 4"}},
        PoolCase{2,
                 true,
                 0,
                 {8, 1},
                 "counHeroes_5star_8",
                 true,
                 "hero5b_08",
                 "path_12",
                 {"Cards 5star: 8"}},
        PoolCase{4, true, 0, {2, 1}, "counHeroes_5star_1", true, "hero5_01", "path_10", {}},
        PoolCase{4, true, 0, {1, 8}, "counCards_5star_8", false, "card5_08", "path_00", {}},
        PoolCase{5,
                 true,
                 0,
                 {8, 1},
                 "counHeroes_5star_9",
                 true,
                 "hero5b_09",
                 "path_10",
                 {"Cards 5star: 8"}},
        PoolCase{6,
                 true,
                 0,
                 {1, 1},
                 "counCards_5star_1",
                 false,
                 "card5_01",
                 "path_04",
                 {"Cards 5star: 1"}},
        PoolCase{6,
                 true,
                 0,
                 {4, 2},
                 "counCards_5star_9",
                 false,
                 "card5_09",
                 "path_02",
                 {"Cards 5star: 4"}},
        PoolCase{6,
                 true,
                 20,
                 {0, 7, 2, 2},
                 "counCards_4star_8",
                 false,
                 "card4_08",
                 "path_03",
                 {"Cards: 7"}},
        PoolCase{7,
                 true,
                 0,
                 {8, 1},
                 "counHeroes_5star_10",
                 true,
                 "hero5b_10",
                 "path_12",
                 {"Cards 5star: 8"}},
        PoolCase{8,
                 true,
                 0,
                 {1, 1},
                 "counCards_5star_1",
                 false,
                 "card5_01",
                 "path_04",
                 {"Cards 5star: 1"}},
        PoolCase{8,
                 true,
                 0,
                 {8, 1},
                 "counCards_5star_8",
                 false,
                 "card5_08",
                 "path_00",
                 {"Cards 5star: 8"}},
        PoolCase{3, true, 500, {7}, "counCards_3star_7", false, "card3_07", "path_05", {"7"}}));

}  // namespace
}  // namespace ww::testing
