// A ten-pull from the press to the grid: its cost and refusals, the batch's rarity and
// threshold update, both guarantees, and the reveal by taps and by skip.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "presentation/star_line.h"
#include "pull_fixture.h"

namespace ww::testing {
namespace {

using TenPull = void (MenuScript::*)();
// Presses the ten-pull of any wish through a table of member pointers and plays the results
// through to the grid. The macro family has to list the methods in wish order, since wish 1 is
// read from index 0. A press takes the cost, fills the ten slots of randomDrop_First, settles the
// thresholds and reveals the first result; each close reveals the next, and the one after the
// tenth opens the grid. Scripted rolls are queued in slot order, and an eleventh number feeds the
// guarantee, which replaces the last slot when the batch has no five-star.
constexpr std::array<TenPull, 8> kTenPulls{
#define WW_TEN_PULL_POINTER(name, wish) &MenuScript::name,
    WW_TEN_PULL_FAMILY(WW_TEN_PULL_POINTER)
#undef WW_TEN_PULL_POINTER
};

class TenPullTest : public PullFixture {
  protected:
    // Wishes count from 1. A wish of 0 wraps to a huge index, and at() throws for it as it does
    // for 9, instead of calling through a stray pointer.
    void tenPull(int wish) { (menu().*kTenPulls.at(static_cast<std::size_t>(wish - 1)))(); }
    // Needs a clip on BgSummon, so it is called only after a press that went through.
    std::string clip() { return menu().BgSummon->clip()->name(); }
    // The player's tap on the result, once the name block has come in.
    void tapResult() {
        // The wait lets the entrance of the name block finish. The ASSERT leaves only this helper
        // when it fails: the close is skipped, but the calling test runs on.
        game.wait(0.75);
        ASSERT_FALSE(menu().BlockNameLootAnimation->isPlaying());
        menu().CloseOneSummonCheck();
    }
};

struct TenRefusal {
    int wish;
    int passes;
    int attempts;
    const char* panel;
};

class TenPullRefusal : public TenPullTest, public ::testing::WithParamInterface<TenRefusal> {};

TEST_P(TenPullRefusal, ShowsThePanelAndTouchesNothingElse) {
    const TenRefusal& c = GetParam();
    menu().countBillets = c.passes;
    menu().countStartWarp = c.attempts;
    menu().LootHeroesObj->setShown(true);
    menu().BookAnimObj->setShown(false);
    tenPull(c.wish);
    EXPECT_TRUE(shown(c.panel));
    EXPECT_EQ(menu().countBillets, c.passes);
    EXPECT_EQ(menu().countStartWarp, c.attempts);
    EXPECT_EQ(menu().countWarp_1 + menu().countWarp_2 + menu().countWarp_7, 0);
    EXPECT_FALSE(menu().isSumTen || menu().isSumTen_2 || menu().isSumTen_7);
    EXPECT_FALSE(menu().pullVideoPending());
    EXPECT_EQ(game.random().queued(), 0U);
    // Unlike a single pull, a refused ten-pull leaves the displays alone.
    EXPECT_TRUE(shown("LootHeroesObj"));
    EXPECT_FALSE(shown("BookAnimObj"));
}

// Wish 1 asks for 8 passes and 10 attempts, the other wishes here for 10 passes and no attempts,
// so 7, 9 and 9 are each one short. With both short, as in 7 and 0, the passes panel wins.
INSTANTIATE_TEST_SUITE_P(Panels, TenPullRefusal,
                         ::testing::Values(TenRefusal{1, 7, 50, "NoBilletsBg"},
                                           TenRefusal{1, 7, 0, "NoBilletsBg"},
                                           TenRefusal{1, 8, 9, "NoPopitkiBg"},
                                           TenRefusal{2, 9, 50, "NoBilletsBg"},
                                           TenRefusal{7, 9, 0, "NoBilletsBg"}));

struct CostCase {
    int wish;
    int passes;
    int attempts;
    int passesAfter;
    int attemptsAfter;
};

class TenPullCost : public TenPullTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(TenPullCost, SpendsOnceAndCountsTenPulls) {
    const CostCase& c = GetParam();
    menu().countBillets = c.passes;
    menu().countStartWarp = c.attempts;
    tenPull(c.wish);
    EXPECT_EQ(menu().countBillets, c.passesAfter);
    EXPECT_EQ(menu().countStartWarp, c.attemptsAfter);
    const int pulls[] = {menu().countWarp_1, menu().countWarp_2, menu().countWarp_3,
                         menu().countWarp_4, menu().countWarp_5, menu().countWarp_6,
                         menu().countWarp_7, menu().countWarp_8};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(pulls[k - 1], k == c.wish ? 10 : 0) << "countWarp_" << k;
    }
    // The press has already revealed the first result, so the index stands at 1 and not at 0.
    EXPECT_EQ(menu().summonTenIndex, 1);
    // The steps that follow count items, never pulls.
    menu().SkipCloseSummonCheck();
    EXPECT_EQ(pulls[c.wish - 1], 10);
    EXPECT_TRUE(shown("GetLootBgEndx10"));
}

// The rows with 8 and 10, and with 10 and 0, hold exactly the price and must go through down to
// zero. Wish 5 with 3 attempts keeps all 3, since only wish 1 spends them.
INSTANTIATE_TEST_SUITE_P(Costs, TenPullCost,
                         ::testing::Values(CostCase{1, 8, 10, 0, 0}, CostCase{1, 160, 50, 152, 40},
                                           CostCase{2, 10, 0, 0, 0}, CostCase{5, 10, 3, 0, 3},
                                           CostCase{8, 25, 50, 15, 50}));

// The batch is judged against the old thresholds but revealed against the new ones. The roll of 10
// is a four-star against 6 and 7, which sets the clip; with no five-star the thresholds then jump
// to 16 and 17, and the same 10 falls into the five-star range.
TEST_F(TenPullTest, ABatchWithoutFiveStarJumpsToTheCapAndRevealsTheRollAsFiveStar) {
    // No roll at or below 6, one roll of 10; the tenth becomes a four-star from 17..51.
    rolls({500, 600, 10, 700, 800, 900, 999, 300, 400, 450, 17});
    tenPull(2);
    EXPECT_EQ(menu().maxDropRare, 1);
    EXPECT_EQ(clip(), "clip_4star");
    EXPECT_EQ(menu().garantFiveStar, 16);
    EXPECT_EQ(menu().garantFoStar, 17);
    EXPECT_EQ(menu().randomDrop_First[9], 17);
    EXPECT_FALSE(game.random().fault().has_value());
    // Steps 2 and 3: the roll of 10 comes out as a five-star against 16.
    menu().CloseOneSummon();
    menu().CloseOneSummon();
    EXPECT_EQ(text("StarsLoot"), kFiveStars);
    // Step 10 is the four-star guarantee.
    for (int step = 4; step <= 10; ++step) {
        // Seven closes lead from step 3 to step 10, whose slot holds the 17 that replaced 450.
        menu().CloseOneSummon();
    }
    EXPECT_EQ(text("StarsLoot"), kFourStars);
    menu().CloseOneSummon();
    ASSERT_TRUE(shown("GetLootBgEndx10"));
    // The frame loop sees the grid with a roll under the thresholds and resets them.
    game.frames(1);
    EXPECT_EQ(menu().garantFiveStar, 6);
    EXPECT_EQ(menu().garantFoStar, 7);
}

TEST_F(TenPullTest, TheGuaranteeDrawsItsRollFromTheThresholdsAfterTheBatch) {
    // 16 is inside 7..51 but not inside 17..51: the draw's range must be the new one.
    rolls({500, 600, 700, 700, 800, 900, 999, 300, 400, 450, 16});
    // The guarantee draws within the press itself, so the fault is there before any close.
    tenPull(3);
    EXPECT_TRUE(game.random().fault().has_value());
}

TEST_F(TenPullTest, AFiveStarInTheBatchKeepsEveryRoll) {
    for (int wish = 1; wish <= 8; ++wish) {
        // A 2 left over from the wish before would count as this batch's rarity, so each round
        // starts from 0.
        menu().maxDropRare = 0;
        rolls({500, 600, 700, 3, 800, 900, 999, 300, 400, 451});
        tenPull(wish);
        EXPECT_EQ(menu().randomDrop_First[3], 3) << "wish " << wish;
        // 451 is a three-star roll, outside anything the four-star guarantee could draw, so a
        // replaced slot would show.
        EXPECT_EQ(menu().randomDrop_First[9], 451) << "wish " << wish;
        EXPECT_EQ(menu().maxDropRare, 2);
        EXPECT_EQ(clip(), "clip_5star");
        EXPECT_EQ(menu().garantFiveStar, 6);
        menu().SkipCloseSummonCheck();
        // A grid still up would let the next press reset the thresholds, and numbers still queued
        // would shift the rolls of the next wish.
        menu().GetLootBgEndx10->setShown(false);
        game.random().clearQueue();
    }
}

// The search for a five-star has to cover the last slot too. If it stopped at the ninth, the
// guarantee would overwrite the 2 with a four-star roll.
TEST_F(TenPullTest, AFiveStarOnlyInTheTenthRollIsRevealedAtStepTen) {
    rolls({500, 600, 700, 700, 800, 900, 999, 300, 400, 2});
    tenPull(6);
    EXPECT_EQ(menu().randomDrop_First[9], 2);
    EXPECT_EQ(clip(), "clip_5star");
    for (int step = 2; step <= 10; ++step) {
        menu().CloseOneSummon();
    }
    EXPECT_EQ(text("StarsLoot"), kFiveStars);
}

TEST_F(TenPullTest, AtTheCapWithoutFiveStarTheThresholdsStay) {
    menu().garantFiveStar = 16;
    menu().garantFoStar = 17;
    // Only the ten rolls are scripted. What the guarantee draws does not matter to the thresholds.
    rolls({500, 600, 700, 700, 800, 900, 999, 300, 400, 450});
    tenPull(4);
    EXPECT_EQ(menu().garantFiveStar, 16);
    EXPECT_EQ(menu().garantFoStar, 17);
}

struct GuaranteeCase {
    int pullsBefore;
    int pullsAfter;
    bool fiveStarAtTen;
};

class WishOneGuarantee : public TenPullTest, public ::testing::WithParamInterface<GuaranteeCase> {};

// Ten pulls are added first, and a total of 50 or more gives the five-star and takes 50 off: 40
// becomes 0, 47 becomes 57 and then 7, while 39 stops at 49 and gets the ordinary four-star
// guarantee.
TEST_P(WishOneGuarantee, EveryFiftyPullsStepTenIsAFiveStar) {
    const GuaranteeCase& c = GetParam();
    menu().countWarp_1 = c.pullsBefore;
    // No five-star in the batch: the thresholds jump to 16 first.
    rolls({500, 600, 700, 700, 800, 900, 999, 300, 400, 450});
    tenPull(1);
    EXPECT_EQ(menu().countWarp_1, c.pullsAfter);
    EXPECT_EQ(menu().maxDropRare, c.fiveStarAtTen ? 2 : 1);
    const int tenth = menu().randomDrop_First[9];
    if (c.fiveStarAtTen) {
        // The thresholds are 16 and 17 by now, so the guaranteed five-star roll is below 16 and
        // the four-star roll in the other branch is 17 or more.
        EXPECT_LT(tenth, menu().garantFiveStar);
    } else {
        EXPECT_GE(tenth, menu().garantFoStar);
    }
    for (int step = 2; step <= 10; ++step) {
        menu().CloseOneSummon();
    }
    EXPECT_EQ(text("StarsLoot"), c.fiveStarAtTen ? kFiveStars : kFourStars);
}

INSTANTIATE_TEST_SUITE_P(Counts, WishOneGuarantee,
                         ::testing::Values(GuaranteeCase{40, 0, true}, GuaranteeCase{47, 7, true},
                                           GuaranteeCase{39, 49, false}));

TEST_F(TenPullTest, FiveTenPullsOnWishOneEndInAGuaranteedFiveStar) {
    for (int pull = 1; pull <= 5; ++pull) {
        for (int r = 0; r < 10; ++r) {
            game.random().queue(500);
        }
        if (pull < 5) {
            // 30 feeds the four-star guarantee of the first four ten-pulls. The fifth draws a
            // five-star roll instead, a range that 30 lies outside, so nothing is queued for it.
            game.random().queue(30);
        }
        menu().Summon_x10();
        EXPECT_FALSE(game.random().fault().has_value());
        EXPECT_EQ(menu().maxDropRare, pull == 5 ? 2 : 1) << "ten-pull " << pull;
        menu().SkipCloseSummonCheck();
        game.wait(1.0);
        game.click("GridClose");
    }
    // Five presses at 10 attempts use up the 50 of the start, and the 50 pulls they count bring
    // countWarp_1 back to 0.
    EXPECT_EQ(menu().countStartWarp, 0);
    EXPECT_EQ(menu().countWarp_1, 0);
}

TEST_F(TenPullTest, TapsRevealTheResultsIntoTheirCellsAndThenTheGrid) {
    menu().Summon_x10_2();
    EXPECT_EQ(menu().summonTenIndex, 1);
    // Taken after the press, which has already counted the first result, so nine taps must add
    // nine items.
    const auto before = counters();
    for (int tap = 1; tap <= 9; ++tap) {
        tapResult();
        EXPECT_EQ(menu().summonTenIndex, tap + 1);
        // Cells count from 0 and the first result sits in cell 0, so tap 1 fills cell 1. Exactly
        // one of the hero and card parts may be shown in it, with the sprite now on the big panel.
        const bool hero = shown(cell("LootHeroObjxten", tap));
        EXPECT_NE(hero, shown(cell("LootBookObjxten", tap)));
        EXPECT_EQ(spriteOf(cell(hero ? "LootHeroTen_Image" : "LootBookTen_Image", tap)),
                  spriteOf(hero ? "LootHeroes" : "LootBook"));
        EXPECT_FALSE(shown("GetLootBgEndx10"));
        EXPECT_TRUE(menu().isSumTen_2);
    }
    int grown = 0;
    for (const auto& g : grownCounters(before)) {
        // Adds up the numbers behind the plus signs instead of counting entries, because the same
        // item may come out twice and then gives one entry with +2.
        grown += std::stoi(g.substr(g.find('+') + 1));
    }
    EXPECT_EQ(grown, 9);
    tapResult();
    EXPECT_TRUE(shown("GetLootBgEndx10"));
    EXPECT_FALSE(shown("BgSummonObj"));
    EXPECT_FALSE(shown("FakeBg_1"));
    EXPECT_FALSE(menu().isSumTen_2);
    // One close too many only restarts the entrance.
    const auto afterGrid = counters();
    tapResult();
    EXPECT_TRUE(grownCounters(afterGrid).empty());
    EXPECT_TRUE(menu().BlockNameLootAnimation->isPlaying());
    EXPECT_TRUE(shown("GetLootBgEndx10"));
}

TEST_F(TenPullTest, SkipFromTheFirstOrFourthResultEndsOnTheGrid) {
    for (int from : {1, 4}) {
        // Taken before the press, unlike in the test above, so the first result is included and
        // the total is 10.
        const auto before = counters();
        menu().Summon_x10_5();
        // Skipping from the first result needs no tap, from the fourth three taps. The skip has to
        // count the six to nine results not yet revealed, and none of the earlier ones again.
        for (int tap = 1; tap < from; ++tap) {
            tapResult();
        }
        game.wait(0.75);
        menu().SkipCloseSummonCheck();
        EXPECT_TRUE(shown("GetLootBgEndx10")) << "skip from result " << from;
        EXPECT_FALSE(menu().isSumTen_5);
        EXPECT_EQ(menu().summonTenIndex, 10);
        int grown = 0;
        for (const auto& g : grownCounters(before)) {
            grown += std::stoi(g.substr(g.find('+') + 1));
        }
        EXPECT_EQ(grown, 10) << "every result counted once";
        game.wait(0.75);
        ASSERT_EQ(game.click("GridClose"), ClickResult::Clicked);
        EXPECT_TRUE(shown("MenuBg"));
    }
}

}  // namespace
}  // namespace ww::testing
