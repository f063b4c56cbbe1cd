// A single pull as the player makes it: what it costs, when it is refused, how the roll
// and the thresholds decide the rarity, and the clip and menu that follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "presentation/star_line.h"
#include "pull_fixture.h"

namespace ww::testing {
namespace {

// Drives single pulls through menu().Summon and reads the outcome back from the thresholds,
// counters, panels and clip. Summon takes an even number, 2 * wish - 2, for a single pull, so wish
// 1 is 0 and wish 8 is 14. A pull that is not refused moves the thresholds, draws its roll into
// slot 0 of randomDrop_First and starts the clip. CloseOneSummon ends the pull, and a five-star
// resets the thresholds to 6 and 7 there, so loops over several pulls close each one before the
// next. The last tests call the threshold operations directly.
class SinglePull : public PullFixture {
  protected:
    // With no clip on BgSummon this gives an empty string, so a comparison fails with a message
    // instead of reading through a null pointer.
    std::string clip() {
        const VideoClip* c = menu().BgSummon->clip();
        return c != nullptr ? c->name() : "";
    }
};

struct RefusalCase {
    int wish;
    int passes;
    int attempts;
    const char* panel;
};

class SinglePullRefusal : public SinglePull, public ::testing::WithParamInterface<RefusalCase> {};

// The displays start in the opposite state to the one expected at the end, hero shown and card
// hidden, so the last two checks prove that Summon switched them even though it refused the pull.
TEST_P(SinglePullRefusal, ShowsThePanelAndSpendsNothing) {
    const RefusalCase& c = GetParam();
    menu().countBillets = c.passes;
    menu().countStartWarp = c.attempts;
    menu().LootHeroesObj->setShown(true);
    menu().BookAnimObj->setShown(false);
    const auto before = counters();
    const auto rollsBefore = menu().randomDrop_First;

    menu().Summon(2 * c.wish - 2);

    EXPECT_TRUE(shown(c.panel));
    EXPECT_FALSE(shown(std::string(c.panel) == "NoBilletsBg" ? "NoPopitkiBg" : "NoBilletsBg"));
    EXPECT_EQ(menu().countBillets, c.passes);
    EXPECT_EQ(menu().countStartWarp, c.attempts);
    EXPECT_EQ(menu().countWarp_1 + menu().countWarp_2 + menu().countWarp_8, 0);
    EXPECT_FALSE(menu().isSumOdinochni || menu().isSumOdinochni_2 || menu().isSumOdinochni_8);
    // 6 and 7 are the starting thresholds. A refused pull must not raise them, or refusals would
    // widen the five-star range for free.
    EXPECT_EQ(menu().garantFiveStar, 6);
    EXPECT_EQ(menu().garantFoStar, 7);
    EXPECT_EQ(menu().randomDrop_First, rollsBefore);
    EXPECT_TRUE(grownCounters(before).empty());
    EXPECT_FALSE(menu().pullVideoPending());
    // The first step of every Summon has already put the panel on the card display.
    EXPECT_TRUE(shown("BookAnimObj"));
    EXPECT_FALSE(shown("LootHeroesObj"));
}

// Passes are looked at before attempts: with both at 0, wish 1 shows NoBilletsBg, and NoPopitkiBg
// appears only with passes in hand. A negative count, as in the row with -3, is refused like zero.
INSTANTIATE_TEST_SUITE_P(
    Panels, SinglePullRefusal,
    ::testing::Values(RefusalCase{1, 0, 50, "NoBilletsBg"}, RefusalCase{1, 0, 0, "NoBilletsBg"},
                      RefusalCase{1, 5, 0, "NoPopitkiBg"}, RefusalCase{1, -3, 50, "NoBilletsBg"},
                      RefusalCase{2, 0, 50, "NoBilletsBg"}, RefusalCase{8, 0, 0, "NoBilletsBg"}));

TEST_F(SinglePull, CostsOnePassEverywhereAndAnAttemptOnWishOneOnly) {
    for (int wish = 1; wish <= 8; ++wish) {
        // Read again for each wish, so every pull is measured against the balance the previous one
        // left.
        const int passes = menu().countBillets;
        const int attempts = menu().countStartWarp;
        menu().Summon(2 * wish - 2);
        menu().CloseOneSummon();
        EXPECT_EQ(menu().countBillets, passes - 1) << "wish " << wish;
        EXPECT_EQ(menu().countStartWarp, attempts - (wish == 1 ? 1 : 0)) << "wish " << wish;
    }
    const int pulls[] = {menu().countWarp_1, menu().countWarp_2, menu().countWarp_3,
                         menu().countWarp_4, menu().countWarp_5, menu().countWarp_6,
                         menu().countWarp_7, menu().countWarp_8};
    for (int p : pulls) {
        EXPECT_EQ(p, 1);
    }
}

TEST_F(SinglePull, WishTwoToEightPullWithoutAttempts) {
    menu().countStartWarp = 0;
    for (int wish = 2; wish <= 8; ++wish) {
        menu().Summon(2 * wish - 2);
        menu().CloseOneSummon();
        EXPECT_FALSE(shown("NoPopitkiBg"));
    }
    EXPECT_EQ(menu().countStartWarp, 0);
    // Wishes 2 to 8 are seven pulls at one pass each, so the 160 passes at the start come down to
    // 153.
    EXPECT_EQ(menu().countBillets, 160 - 7);
}

// maxDropRare counts 0, 1 and 2 for three, four and five stars. It holds the best rarity since the
// last close and chooses the clip, so maxAfter and clip can stand above stars, which is the rarity
// of this roll alone.
struct RarityCase {
    int five;  // thresholds before the pull
    int maxDropRare;
    int roll;
    int stars;
    int maxAfter;
    const char* clip;
};

class SinglePullRarity : public SinglePull, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(SinglePullRarity, TheRollAgainstTheRaisedThresholds) {
    const RarityCase& c = GetParam();
    menu().garantFiveStar = c.five;
    // One above the five-star threshold leaves neither gap nor overlap: 6 and 7 rise to 7 and 8,
    // so a roll of 7 is a five-star and 8 a four-star.
    menu().garantFoStar = c.five + 1;
    menu().maxDropRare = c.maxDropRare;
    rolls({c.roll});
    menu().Summon(4);
    EXPECT_EQ(menu().randomDrop_First[0], c.roll);
    EXPECT_EQ(text("StarsLoot"), starLine(c.stars));
    EXPECT_EQ(menu().maxDropRare, c.maxAfter);
    EXPECT_EQ(clip(), c.clip);
    EXPECT_TRUE(menu().BgSummon->isPlaying());
    EXPECT_TRUE(menu().pullVideoPending());
    EXPECT_FALSE(game.random().fault().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, SinglePullRarity,
    ::testing::Values(
        // A fresh install rolls with 7 and 8.
        RarityCase{6, 0, 0, 5, 2, "clip_5star"}, RarityCase{6, 0, 7, 5, 2, "clip_5star"},
        RarityCase{6, 0, 8, 4, 1, "clip_4star"}, RarityCase{6, 0, 51, 4, 1, "clip_4star"},
        RarityCase{6, 0, 52, 3, 0, "clip_3star"}, RarityCase{6, 0, 999, 3, 0, "clip_3star"},
        // At the cap the thresholds stay 16 and 17.
        RarityCase{16, 0, 16, 5, 2, "clip_5star"}, RarityCase{16, 0, 17, 4, 1, "clip_4star"},
        // A four-star left unclosed keeps choosing the clip.
        RarityCase{6, 1, 600, 3, 1, "clip_4star"},
        // A five-star left unclosed resets the thresholds before the roll: 8 is then four.
        RarityCase{12, 2, 8, 4, 2, "clip_5star"}, RarityCase{12, 2, 6, 5, 2, "clip_5star"}));

// A roll of 900 is a three-star at every threshold here, so no close resets the climb. Pull 1
// gives 7, pull 10 gives 16, and pulls 11 and 12 show that it stops there.
TEST_F(SinglePull, TheThresholdsClimbOnePerPullToTheirCap) {
    for (int pull = 1; pull <= 12; ++pull) {
        rolls({900});
        menu().Summon(2);
        EXPECT_EQ(menu().garantFiveStar, std::min(6 + pull, 16)) << "pull " << pull;
        EXPECT_EQ(menu().garantFoStar, menu().garantFiveStar + 1);
        menu().CloseOneSummon();
    }
}

// The raise comes with the pull, 12 to 13, and the reset comes only with the close, so the
// thresholds are checked on both sides of it.
TEST_F(SinglePull, AFiveStarClosedOnAnyWishResetsThePity) {
    for (int wish = 1; wish <= 8; ++wish) {
        menu().garantFiveStar = 12;
        menu().garantFoStar = 13;
        rolls({0});
        menu().Summon(2 * wish - 2);
        EXPECT_EQ(menu().garantFiveStar, 13) << "wish " << wish;
        menu().CloseOneSummon();
        EXPECT_EQ(menu().garantFiveStar, 6) << "wish " << wish;
        EXPECT_EQ(menu().garantFoStar, 7);
        EXPECT_EQ(menu().maxDropRare, 0);
        // The next pull rolls with 7 and 8.
        rolls({900});
        menu().Summon(2 * wish - 2);
        EXPECT_EQ(menu().garantFiveStar, 7);
        menu().CloseOneSummon();
    }
}

TEST_F(SinglePull, OnlyTheFirstRollIsOverwritten) {
    // Ten different values, so a write to any slot but the first would show.
    menu().randomDrop_First = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    rolls({777});
    menu().Summon(0);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(menu().randomDrop_First, (std::array<int, 10>{777, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SinglePull, TheMenuGoesEightTenthsOfASecondAfterThePull) {
    menu().Summon(0);
    EXPECT_TRUE(shown("FakeBg_1"));
    EXPECT_TRUE(shown("MenuBg"));
    // The two waits put the checks at 0.75 and 0.85 seconds, on either side of the 0.8 mark.
    game.wait(0.75);
    EXPECT_TRUE(shown("MenuBg"));
    game.wait(0.1);
    EXPECT_FALSE(shown("MenuBg"));
    EXPECT_TRUE(shown("FakeBg_1"));
}

TEST_F(SinglePull, SetSumOutsideTheRaritiesPlaysTheClipItHas) {
    menu().SetSum(1);
    game.frames(1);
    // Running the clip to its end stops it, so the playing state checked below can only come from
    // the second SetSum.
    menu().BgSummon->setFrame(menu().BgSummon->frameCount());
    ASSERT_FALSE(menu().BgSummon->isPlaying());
    menu().SetSum(3);
    EXPECT_EQ(clip(), "clip_4star");
    EXPECT_TRUE(menu().BgSummon->isPlaying());
    EXPECT_TRUE(menu().pullVideoPending());
}

struct ThresholdCase {
    const char* operation;
    int maxDropRare;
    int five;
    bool gridShown;
    bool singleFlag;
    int fiveAfter;
};

class ThresholdOperations : public PullFixture,
                            public ::testing::WithParamInterface<ThresholdCase> {};

// The row's name picks the call, and any name besides the two compared here runs ResetGarant. None
// of the three may change maxDropRare, which is left to the pull and its close.
TEST_P(ThresholdOperations, MoveBothThresholdsTogether) {
    const ThresholdCase& c = GetParam();
    menu().maxDropRare = c.maxDropRare;
    menu().garantFiveStar = c.five;
    menu().garantFoStar = c.five + 1;
    menu().GetLootBgEndx10->setShown(c.gridShown);
    menu().isSumOdinochni_6 = c.singleFlag;
    const std::string op = c.operation;
    if (op == "CheckUpGarant") {
        menu().CheckUpGarant();
    } else if (op == "CheckUpGarant_x10") {
        menu().CheckUpGarant_x10();
    } else {
        menu().ResetGarant();
    }
    EXPECT_EQ(menu().garantFiveStar, c.fiveAfter);
    EXPECT_EQ(menu().garantFoStar, c.fiveAfter + 1);
    EXPECT_EQ(menu().maxDropRare, c.maxDropRare);
}

// CheckUpGarant adds one up to 16, but goes to 6 at once when maxDropRare is 2. The x10 form takes
// 6 straight to 16, and with a five-star it leaves 11 alone until the grid is shown. ResetGarant
// needs maxDropRare 2 together with the grid or a single-pull flag: with 1 it keeps 11 even when
// both are set.
INSTANTIATE_TEST_SUITE_P(
    Table, ThresholdOperations,
    ::testing::Values(ThresholdCase{"CheckUpGarant", 0, 6, false, false, 7},
                      ThresholdCase{"CheckUpGarant", 1, 15, false, false, 16},
                      ThresholdCase{"CheckUpGarant", 0, 16, false, false, 16},
                      ThresholdCase{"CheckUpGarant", 2, 11, false, false, 6},
                      ThresholdCase{"CheckUpGarant_x10", 0, 6, false, false, 16},
                      ThresholdCase{"CheckUpGarant_x10", 1, 15, false, false, 16},
                      ThresholdCase{"CheckUpGarant_x10", 0, 16, false, false, 16},
                      ThresholdCase{"CheckUpGarant_x10", 2, 11, false, false, 11},
                      ThresholdCase{"CheckUpGarant_x10", 2, 11, true, false, 6},
                      ThresholdCase{"ResetGarant", 2, 11, false, false, 11},
                      ThresholdCase{"ResetGarant", 2, 11, true, false, 6},
                      ThresholdCase{"ResetGarant", 2, 11, false, true, 6},
                      ThresholdCase{"ResetGarant", 1, 11, true, true, 11}));

// Each threshold is raised on its own: 3 becomes 4 while the other stays at the limit. Adding one
// there would overflow a signed int, which is undefined behaviour.
TEST_F(PullFixture, ARestoredThresholdAtTheIntLimitDoesNotWrap) {
    menu().garantFiveStar = 3;
    menu().garantFoStar = std::numeric_limits<int>::max();
    menu().CheckUpGarant();
    EXPECT_EQ(menu().garantFiveStar, 4);
    EXPECT_EQ(menu().garantFoStar, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace ww::testing
