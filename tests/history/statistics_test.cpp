// Statistics read off a small history whose sums are known by hand, the honesty check
// over a long real session, and luck read off known distributions.
#include <gtest/gtest.h>

#include <cmath>

#include "headless/headless_game.h"
#include "history/history_script.h"
#include "history/luck.h"
#include "history/statistics.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::history {
namespace {

// start marks the result that opens a pull. The four-star threshold is one above the five-star
// one, so the default gives 10 and 11.
PullResult make(int wish, bool ten, bool start, ItemClass c, int item, int five = 10) {
    PullResult r;
    r.wish = wish;
    r.tenPull = ten;
    r.pullStart = start;
    r.itemClass = c;
    r.item = item;
    r.fiveStarThreshold = five;
    r.fourStarThreshold = five + 1;
    return r;
}

TEST(Statistics, SumsGapsAndTheFeaturedWinRateOfAKnownHistory) {
    PullHistory h;
    // Wish 1: one ten-pull (8 passes, 10 attempts) ending on a five-star at its tenth.
    for (int i = 0; i < 9; ++i) {
        // Only the first of the ten results has pullStart set, which is how ten results can count
        // as one ten-pull and be charged 8 passes once.
        h.add(make(1, true, i == 0, ItemClass::Card3, 1));
    }
    h.add(make(1, true, false, ItemClass::Hero5, 3));
    // Wish 2 (featured: five-star hero 8): singles, the featured one after 3, another after 2.
    h.add(make(2, false, true, ItemClass::Card4, 2));
    // The gap counts the five-star itself: this is the second result of wish 2, the hero 8 below
    // is the third and gives a gap of 3. Counting then starts over, so hero 1 gives 2.
    h.add(make(2, false, true, ItemClass::Card3, 2));
    h.add(make(2, false, true, ItemClass::Hero5, 8));
    h.add(make(2, false, true, ItemClass::Card3, 4));
    h.add(make(2, false, true, ItemClass::Hero5, 1));

    const Statistics s = computeStatistics(h);
    const Tally& w1 = s.wishes[0].tally;
    EXPECT_EQ(w1.results, 10);
    EXPECT_EQ(w1.tenPulls, 1);
    EXPECT_EQ(w1.passes, 8);
    EXPECT_EQ(w1.attempts, 10);
    EXPECT_EQ(s.wishes[0].gaps, std::vector<int>{10});
    EXPECT_FALSE(featuredWinRate(w1).has_value()) << "wish 1 features nothing";

    const Tally& w2 = s.wishes[1].tally;
    EXPECT_EQ(w2.singlePulls, 5);
    EXPECT_EQ(w2.passes, 5);
    EXPECT_EQ(w2.attempts, 0);
    // Counted from three stars up: two Card3, one Card4 and two Hero5.
    EXPECT_EQ(w2.byStars, (std::array<std::int64_t, 3>{2, 1, 2}));
    EXPECT_EQ(s.wishes[1].gaps, (std::vector<int>{3, 2}));
    // Of the two five-stars on wish 2 one is the featured hero 8 and the other is hero 1, hence
    // one half.
    EXPECT_DOUBLE_EQ(*featuredWinRate(w2), 0.5);

    const Tally& all = s.overall.tally;
    // The sums run over both wishes: 10 + 5 results and 8 + 5 passes. The gaps stay those of each
    // wish, and their mean is (10 + 3 + 2) / 3 = 5.
    EXPECT_EQ(all.results, 15);
    EXPECT_EQ(all.passes, 13);
    EXPECT_EQ(s.overall.gaps, (std::vector<int>{10, 3, 2}));
    EXPECT_EQ(all.gapMin, 2);
    EXPECT_EQ(all.gapMax, 10);
    EXPECT_DOUBLE_EQ(*meanGap(all), 5.0);

    // The check covers the five single pulls only, each at thresholds 10 and 11.
    const auto check = selfCheck(all);
    ASSERT_TRUE(check.has_value());
    const ShareCheck& five = (*check)[2];
    EXPECT_EQ(five.pulls, 5);
    EXPECT_DOUBLE_EQ(five.got, 0.4);
    EXPECT_DOUBLE_EQ(five.expected, 0.011);
    // The upper bound is the expected share plus 1.96 standard deviations of a binomial share over
    // 5 pulls, about 0.011 + 0.091 = 0.102. The share got, 2 / 5 = 0.4, lies far above it.
    EXPECT_NEAR(five.high, 0.011 + 1.96 * std::sqrt(5 * 0.011 * 0.989) / 5, 1e-12);
    EXPECT_FALSE(five.within()) << "two five-stars in five pulls is far luckier than 95 %";
    EXPECT_DOUBLE_EQ((*check)[0].expected, 0.948);
}

TEST(Statistics, TheGameSOwnSharesPassItsHonestyCheckOverALongSession) {
    HeadlessGame game;
    game.frames(2);
    MenuScript& m = game.menu();
    const auto& h = game.object("History").get<HistoryScript>()->history();
    for (int i = 0; i < 20000; ++i) {
        // Refilled before each pull, so the passes never run out in the loop.
        m.countBillets = 10;
        // i % 7 runs from 0 to 6, so the pulls go round wishes 2 to 8. All are single pulls, the
        // kind the check covers, which is why it must count the full 20000.
        m.Summon(wishRow(2 + i % 7).singleStep());
        m.CloseOneSummon();
    }
    const auto check = selfCheck(computeStatistics(h).overall.tally);
    ASSERT_TRUE(check.has_value());
    for (const ShareCheck& c : *check) {
        EXPECT_EQ(c.pulls, 20000);
        EXPECT_TRUE(c.within()) << c.stars << " stars: got " << c.got << ", expected " << c.expected
                                << " in " << c.low << " .. " << c.high;
        // A very wide range would let any share pass. For a share near 0.05 the width is about 2 *
        // 1.96 * sqrt(0.05 * 0.95 / 20000) = 0.006, so the limit of 0.01 leaves some room.
        EXPECT_LT(c.high - c.low, 0.01);
    }
}

// A pull with a flat one-in-ten chance of a five-star.
class FlatOdds final : public LuckOdds {
  public:
    // gap - 1 misses at 0.9 each, then a hit at 0.1.
    double gapProbability(int, bool, int gap) const override {
        return 0.1 * std::pow(0.9, gap - 1);
    }
    // The binomial distribution, with tgamma(n + 1) standing for n!. Zero hits is an outcome too,
    // hence pulls + 1 entries: two pulls give 0.81, 0.18 and 0.01.
    std::vector<double> fiveStarCountDistribution(int, bool, int pulls) const override {
        std::vector<double> p(static_cast<std::size_t>(pulls) + 1);
        for (int k = 0; k <= pulls; ++k) {
            p[static_cast<std::size_t>(k)] = std::tgamma(pulls + 1) /
                                             (std::tgamma(k + 1) * std::tgamma(pulls - k + 1)) *
                                             std::pow(0.1, k) * std::pow(0.9, pulls - k);
        }
        return p;
    }
};

TEST(Luck, AShortGapAndManyFiveStarsAreLuckyALongGapAndNoneAreNot) {
    const FlatOdds odds;
    // Luck is the chance of a longer gap plus half the chance of the same one: 0.9 + 0.1 / 2 =
    // 0.95 for a gap of 1. A gap of 7 takes off the chance of gaps 1 to 6, 1 - 0.9^6, and half its
    // own, which leaves about 0.505.
    EXPECT_DOUBLE_EQ(gapLuck(odds, 2, false, 1), 0.95);
    EXPECT_NEAR(gapLuck(odds, 2, false, 7),
                1.0 - (1.0 - std::pow(0.9, 6)) - 0.1 * std::pow(0.9, 6) / 2, 1e-12);
    EXPECT_LT(gapLuck(odds, 2, false, 60), 0.01);
    // Two five-stars in two pulls beats all but the 1 % who got the same.
    EXPECT_NEAR(countLuck(odds, 2, false, 2, 2), 1.0 - 0.01 / 2, 1e-12);
    // Nobody can have fewer than none, so only half of the 0.81 who also got none is left, 0.405.
    EXPECT_NEAR(countLuck(odds, 2, false, 2, 0), 0.81 / 2, 1e-12);
}

}  // namespace
}  // namespace ww::history
