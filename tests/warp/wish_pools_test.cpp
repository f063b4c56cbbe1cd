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

// Plays one pull per case with its random numbers fixed, and checks that a single item comes out,
// the same on the counters, the panel, the path icon and the log. A single pull draws its rarity
// roll from the queue, while a ten-pull step reads it from randomDrop_First, so the roll is
// delivered differently and only the draws behind it are shared. Those draws select the pool, the
// item or the swap to an item the wish favours, in an order that depends on the wish and on the
// kind of pull.
struct PoolCase {
    int wish;
    bool tenPullStep;
    int roll;                // 0: five-star, 20: four-star, 500: three-star
    // For a four-star the first number is 1 for a hero or 0 for a card, and the second is the
    // item. When the wish favours that kind a third follows: 1 keeps the item, 2 asks for a fourth
    // number that picks a favoured one. So on wish 5, 1, 13, 1 keeps hero 13, while 1, 5, 2, 3
    // drops hero 5 and also ends at 13. Cards on wish 5 stop after two numbers, as in 0, 4.
    std::vector<int> draws;  // after the roll, in the order the pool asks for them
    std::string counter;     // the one counter that grows by 1
    bool hero;
    // The sprite depends on the wish as well as on the item: counHeroes_5star_7 is hero5_07 on
    // wish 4 but hero5b_07 on wish 5, with the same path icon. Take care when copying a row to
    // another wish.
    std::string picture;  // sprite on LootHeroes or LootBook
    std::string path;     // sprite of the path icon
    // Compared as a whole, so an empty list means that the pull must log nothing. The logged
    // number is the one drawn first for the item, not the item given after a swap: wish 2 with 3,
    // 2 logs 3 and gives hero 8.
    std::vector<std::string> log;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing case, so it has to
// stay in the namespace of PoolCase.
std::ostream& operator<<(std::ostream& os, const PoolCase& c) {
    return os << "wish " << c.wish << (c.tenPullStep ? " ten-pull step" : " single") << " roll "
              << c.roll << " -> " << c.counter;
}

class WishPools : public PullFixture, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(WishPools, TheDrawsGiveExactlyThisItem) {
    const PoolCase& c = GetParam();
    const auto before = counters();
    if (c.tenPullStep) {
        // The step takes its roll from the slot that summonTenIndex points at and draws none
        // itself. Queuing the roll as well would hand it to the first item draw.
        menu().randomDrop_First[0] = c.roll;
        menu().summonTenIndex = 0;
        for (int v : c.draws) {
            game.random().queue(v);
        }
        // Odd numbers are the ten-pull steps and even ones the single pulls: wish 5 is 9 here and
        // 8 in the other branch.
        menu().Summon(2 * c.wish - 1);
        EXPECT_EQ(menu().summonTenIndex, 1);
    } else {
        // The single pull draws its rarity before anything else, so the roll has to be queued
        // ahead of the item draws.
        game.random().queue(c.roll);
        for (int v : c.draws) {
            game.random().queue(v);
        }
        menu().Summon(2 * c.wish - 2);
    }
    expectRollsUsedUp();

    // Comparing the whole list also catches a second counter that moved, or one item counted
    // twice.
    EXPECT_EQ(grownCounters(before), std::vector<std::string>{c.counter + " +1"});
    EXPECT_EQ(spriteOf(c.hero ? "LootHeroes" : "LootBook"), c.picture);
    EXPECT_EQ(shown("LootHeroesObj"), c.hero);
    EXPECT_EQ(shown("BookAnimObj"), !c.hero);
    EXPECT_EQ(spriteOf("ImageLootStihiya"), c.path);
    EXPECT_EQ(game.log().takeNew(), c.log);
    // The three rolls keep their rarity at every threshold from the start to the cap: 0 is always
    // within the five-star range, 20 lies above 17 and below 52, and 500 is past both ranges.
    const int stars = c.roll == 0 ? 5 : (c.roll == 20 ? 4 : 3);
    EXPECT_EQ(text("StarsLoot"), starLine(stars));

    if (c.tenPullStep) {
        // The grid cell of the step holds the same picture and path icon.
        const char* part = c.hero ? "LootHeroObjxten" : "LootBookObjxten";
        const char* other = c.hero ? "LootBookObjxten" : "LootHeroObjxten";
        // The step began at index 0, so its result belongs in cell 0, although the index has moved
        // on to 1 by now.
        EXPECT_TRUE(shown(cell(part, 0)));
        EXPECT_FALSE(shown(cell(other, 0)));
        EXPECT_EQ(spriteOf(cell(c.hero ? "LootHeroTen_Image" : "LootBookTen_Image", 0)), c.picture);
        EXPECT_EQ(
            spriteOf(cell(c.hero ? "LootHeroTen_Stihiya_Image" : "LootBookTen_Stihiya_Image", 0)),
            c.path);
    } else {
        // A single pull fills no cell, so this only asks that cell 0 does not show a hero and a
        // card together.
        EXPECT_FALSE(shown(cell("LootBookObjxten", 0)) && shown(cell("LootHeroObjxten", 0)));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SinglePulls, WishPools,
    ::testing::Values(
        PoolCase{.wish = 1, .tenPullStep = false, .roll = 0, .draws = {5}, .counter = "counHeroes_5star_5", .hero = true, .picture = "hero5_05", .path = "path_07", .log = {"Cards 5star: 5"}},
        PoolCase{.wish = 1, .tenPullStep = false, .roll = 20, .draws = {1, 11}, .counter = "counHeroes_4star_11", .hero = true, .picture = "hero4_11", .path = "path_11", .log = {"Hero: 11"}},
        PoolCase{.wish = 1, .tenPullStep = false, .roll = 20, .draws = {0, 21}, .counter = "counCards_4star_21", .hero = false, .picture = "card4_21", .path = "path_05", .log = {"Cards: 21"}},
        PoolCase{.wish = 1, .tenPullStep = false, .roll = 500, .draws = {21}, .counter = "counCards_3star_21", .hero = false, .picture = "card3_21", .path = "path_06", .log = {"21"}},
        PoolCase{.wish = 2, .tenPullStep = false, .roll = 0, .draws = {3, 1}, .counter = "counHeroes_5star_3", .hero = true, .picture = "hero5b_03", .path = "path_11", .log = {"Cards 5star: 3"}},
        PoolCase{.wish = 2, .tenPullStep = false, .roll = 0, .draws = {3, 2}, .counter = "counHeroes_5star_8", .hero = true, .picture = "hero5b_08", .path = "path_12", .log = {"Cards 5star: 3"}},
        PoolCase{.wish = 3, .tenPullStep = false, .roll = 0, .draws = {5, 2}, .counter = "counCards_5star_1", .hero = false, .picture = "card5_01", .path = "path_04", .log = {"Cards 5star: 5"}},
        PoolCase{.wish = 3, .tenPullStep = false, .roll = 0, .draws = {8, 1}, .counter = "counCards_5star_8", .hero = false, .picture = "card5_08", .path = "path_00", .log = {"Cards 5star: 8"}},
        PoolCase{.wish = 4, .tenPullStep = false, .roll = 0, .draws = {1, 2}, .counter = "counCards_5star_2", .hero = false, .picture = "card5_02", .path = "path_02", .log = {}},
        PoolCase{.wish = 4, .tenPullStep = false, .roll = 0, .draws = {2, 7}, .counter = "counHeroes_5star_7", .hero = true, .picture = "hero5_07", .path = "path_08", .log = {}},
        PoolCase{.wish = 5, .tenPullStep = false, .roll = 0, .draws = {7, 1}, .counter = "counHeroes_5star_7", .hero = true, .picture = "hero5b_07", .path = "path_08", .log = {}},
        PoolCase{.wish = 5, .tenPullStep = false, .roll = 0, .draws = {4, 2}, .counter = "counHeroes_5star_9", .hero = true, .picture = "hero5b_09", .path = "path_10", .log = {}},
        PoolCase{.wish = 5, .tenPullStep = false, .roll = 20, .draws = {1, 5, 2, 3}, .counter = "counHeroes_4star_13", .hero = true, .picture = "hero4b_13", .path = "path_10", .log = {"Hero: 5"}},
        PoolCase{.wish = 5, .tenPullStep = false, .roll = 20, .draws = {1, 13, 1}, .counter = "counHeroes_4star_13", .hero = true, .picture = "hero4b_13", .path = "path_10", .log = {"Hero: 13"}},
        PoolCase{.wish = 5, .tenPullStep = false, .roll = 20, .draws = {0, 4}, .counter = "counCards_4star_4", .hero = false, .picture = "card4_04", .path = "path_00", .log = {"Cards: 4"}},
        PoolCase{.wish = 6, .tenPullStep = false, .roll = 0, .draws = {1, 9}, .counter = "counCards_5star_9", .hero = false, .picture = "card5_09", .path = "path_02", .log = {}},
        PoolCase{.wish = 6, .tenPullStep = false, .roll = 0, .draws = {2}, .counter = "counCards_5star_9", .hero = false, .picture = "card5_09", .path = "path_02", .log = {}},
        PoolCase{.wish = 6, .tenPullStep = false, .roll = 20, .draws = {0, 7, 2, 1}, .counter = "counCards_4star_3", .hero = false, .picture = "card4_03", .path = "path_06", .log = {"Cards: 7"}},
        PoolCase{.wish = 6, .tenPullStep = false, .roll = 20, .draws = {1, 12}, .counter = "counHeroes_4star_12", .hero = true, .picture = "hero4b_12", .path = "path_11", .log = {"Hero: 12"}},
        PoolCase{.wish = 7, .tenPullStep = false, .roll = 0, .draws = {2, 2}, .counter = "counHeroes_5star_10", .hero = true, .picture = "hero5b_10", .path = "path_12", .log = {}},
        PoolCase{.wish = 7, .tenPullStep = false, .roll = 20, .draws = {1, 1, 2, 1}, .counter = "counHeroes_4star_2", .hero = true, .picture = "hero4b_02", .path = "path_07", .log = {"Hero: 1"}},
        PoolCase{.wish = 8, .tenPullStep = false, .roll = 0, .draws = {1, 9}, .counter = "counCards_5star_10", .hero = false, .picture = "card5_10", .path = "path_05", .log = {}},
        PoolCase{.wish = 8, .tenPullStep = false, .roll = 0, .draws = {2}, .counter = "counCards_5star_10", .hero = false, .picture = "card5_10", .path = "path_05", .log = {}},
        PoolCase{.wish = 8, .tenPullStep = false, .roll = 0, .draws = {1, 2}, .counter = "counCards_5star_2", .hero = false, .picture = "card5_02", .path = "path_02", .log = {}},
        PoolCase{.wish = 8, .tenPullStep = false, .roll = 20, .draws = {0, 1, 2, 2}, .counter = "counCards_4star_14", .hero = false, .picture = "card4_14", .path = "path_02", .log = {"Cards: 1"}},
        PoolCase{.wish = 8, .tenPullStep = false, .roll = 500, .draws = {1}, .counter = "counCards_3star_1", .hero = false, .picture = "card3_01", .path = "path_03", .log = {"1"}}));

// The five-star draws of some wishes come in another order here than in a single pull, so rows
// cannot be moved between the tables by flipping tenPullStep. On wish 6 a single pull draws 1 and
// then the card, or just 2 for card 9; the step draws the item first and then 1 to keep it or 2 to
// swap, so 4, 2 gives card 9 and logs the 4. On wish 5 the step turns an 8 into hero 9 even when
// the second number is 1. Wish 4 draws the kind first in both: 1 for a card, 2 for a hero.
INSTANTIATE_TEST_SUITE_P(
    TenPullSteps, WishPools,
    ::testing::Values(
        PoolCase{.wish = 1, .tenPullStep = true, .roll = 0, .draws = {3}, .counter = "counHeroes_5star_3", .hero = true, .picture = "hero5_03", .path = "path_11", .log = {"Cards 5star: 3"}},
        PoolCase{.wish = 1, .tenPullStep = true, .roll = 20, .draws = {1, 4}, .counter = "counHeroes_4star_4", .hero = true, .picture = "hero4_04", .path = "path_08", .log = {"Hero: 4"}},
        PoolCase{.wish = 2, .tenPullStep = true, .roll = 0, .draws = {8, 1}, .counter = "counHeroes_5star_8", .hero = true, .picture = "hero5b_08", .path = "path_12", .log = {"Cards 5star: 8"}},
        PoolCase{.wish = 4, .tenPullStep = true, .roll = 0, .draws = {2, 1}, .counter = "counHeroes_5star_1", .hero = true, .picture = "hero5_01", .path = "path_10", .log = {}},
        PoolCase{.wish = 4, .tenPullStep = true, .roll = 0, .draws = {1, 8}, .counter = "counCards_5star_8", .hero = false, .picture = "card5_08", .path = "path_00", .log = {}},
        PoolCase{.wish = 5, .tenPullStep = true, .roll = 0, .draws = {8, 1}, .counter = "counHeroes_5star_9", .hero = true, .picture = "hero5b_09", .path = "path_10", .log = {"Cards 5star: 8"}},
        PoolCase{.wish = 6, .tenPullStep = true, .roll = 0, .draws = {1, 1}, .counter = "counCards_5star_1", .hero = false, .picture = "card5_01", .path = "path_04", .log = {"Cards 5star: 1"}},
        PoolCase{.wish = 6, .tenPullStep = true, .roll = 0, .draws = {4, 2}, .counter = "counCards_5star_9", .hero = false, .picture = "card5_09", .path = "path_02", .log = {"Cards 5star: 4"}},
        PoolCase{.wish = 6, .tenPullStep = true, .roll = 20, .draws = {0, 7, 2, 2}, .counter = "counCards_4star_8", .hero = false, .picture = "card4_08", .path = "path_03", .log = {"Cards: 7"}},
        PoolCase{.wish = 7, .tenPullStep = true, .roll = 0, .draws = {8, 1}, .counter = "counHeroes_5star_10", .hero = true, .picture = "hero5b_10", .path = "path_12", .log = {"Cards 5star: 8"}},
        PoolCase{.wish = 8, .tenPullStep = true, .roll = 0, .draws = {1, 1}, .counter = "counCards_5star_1", .hero = false, .picture = "card5_01", .path = "path_04", .log = {"Cards 5star: 1"}},
        PoolCase{.wish = 8, .tenPullStep = true, .roll = 0, .draws = {8, 1}, .counter = "counCards_5star_8", .hero = false, .picture = "card5_08", .path = "path_00", .log = {"Cards 5star: 8"}},
        PoolCase{.wish = 3, .tenPullStep = true, .roll = 500, .draws = {7}, .counter = "counCards_3star_7", .hero = false, .picture = "card3_07", .path = "path_05", .log = {"7"}}));
// clang-format on

}  // namespace
}  // namespace ww::testing
