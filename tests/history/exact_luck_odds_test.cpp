// Luck's exact distributions against what they must agree with: every way the first
// purchases can go, result by result; the odds module's own chance of a five-star within
// N pulls; its long-run five-star share over a full history; and its gap table.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "history/exact_luck_odds.h"
#include "history/five_star_counts.h"
#include "odds/pull_steps.h"
#include "odds/wish_odds.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww::history {
namespace {

constexpr double kExact = 1e-12;

// Every law of every purchase and every five-star-or-not of each of its results, with
// the threshold each way leaves: the count's law summed path by path.
void everyPath(bool ten, bool wishHasGuarantee, int purchases, int rest, int state, int wishPulls,
               double chance, int count, std::vector<double>& out) {
    if (purchases == 0 && rest == 0) {
        out[static_cast<std::size_t>(count)] += chance;
        return;
    }
    bool guarantee = false;
    int pullsAfter = wishPulls;
    if (ten) {
        const odds::CounterStep step = odds::tenPullCounter(wishPulls, wishHasGuarantee);
        guarantee = step.guarantee;
        pullsAfter = step.pullsAfter;
    }
    const std::vector<odds::StepLaw> laws =
        ten ? odds::tenPullLaws(state, guarantee) : odds::singlePullLaws(state);
    for (const odds::StepLaw& law : laws) {
        const int counted = purchases > 0 ? law.results : rest;
        for (unsigned mask = 0; mask < (1U << counted); ++mask) {
            double c = chance * law.weight;
            int fives = 0;
            for (int i = 0; i < counted; ++i) {
                const double f = law.result[static_cast<std::size_t>(i)].five;
                const bool five = ((mask >> i) & 1U) != 0;
                c *= five ? f : 1.0 - f;
                fives += five ? 1 : 0;
            }
            if (c == 0.0) {
                continue;
            }
            const int next = fives > 0 ? roll::kRestFive : law.fiveWithoutFiveStar;
            everyPath(ten, wishHasGuarantee, purchases > 0 ? purchases - 1 : 0,
                      purchases > 0 ? rest : 0, next, pullsAfter, c, count + fives, out);
        }
    }
}

TEST(FiveStarCounts, MatchEveryPathOfTheFirstPurchases) {
    struct Case {
        int wish;
        bool ten;
        int pulls;
    };
    // Single pulls past the cap; two ten-pulls (the second from a jumped or a resting
    // threshold); one ten-pull and the first results of the next.
    for (const Case c : {Case{2, false, 14}, Case{5, true, 20}, Case{2, true, 17}}) {
        const int results = c.ten ? kTenPullResults : 1;
        std::vector<double> expected(static_cast<std::size_t>(c.pulls) + 1, 0.0);
        everyPath(c.ten, wishRow(c.wish).fiveStarGuarantee, c.pulls / results, c.pulls % results,
                  roll::kRestFive, 0, 1.0, 0, expected);
        const std::vector<double> got = FiveStarCounts(c.wish, c.ten).distribution(c.pulls);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k], expected[k], kExact)
                << "wish " << c.wish << (c.ten ? " ten" : " single") << ", " << k << " of "
                << c.pulls;
        }
    }
}

TEST(ExactLuckOdds, NoFiveStarIsTheOddsModulesMissWithinEveryCountAndTheGapsAreItsTable) {
    const ExactLuckOdds luck;
    for (int wish = 1; wish <= kWishCount; ++wish) {
        const odds::WishOdds o = odds::wishOdds(wish, odds::PityState{});
        for (const bool ten : {false, true}) {
            const odds::ModeOdds& mode = ten ? o.ten : o.single;
            // Rising counts carry the programme on; every count in ten mode that is not a
            // whole number of ten-pulls ends inside one.
            for (int n = 1; n <= 130; ++n) {
                const std::vector<double> p = luck.fiveStarCountDistribution(wish, ten, n);
                ASSERT_EQ(p.size(), static_cast<std::size_t>(n) + 1);
                EXPECT_NEAR(1.0 - p[0], mode.fiveStar.within[static_cast<std::size_t>(n - 1)],
                            kExact)
                    << "wish " << wish << (ten ? " ten" : " single") << ", within " << n;
                EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), 1.0, kExact);
            }
            // A shorter count after a longer one starts again and agrees with a fresh one.
            EXPECT_EQ(luck.fiveStarCountDistribution(wish, ten, 37),
                      FiveStarCounts(wish, ten).distribution(37));

            ASSERT_FALSE(mode.gaps.empty());
            for (std::size_t g = 1; g <= mode.gaps.size(); g += 7) {
                EXPECT_EQ(luck.gapProbability(wish, ten, static_cast<int>(g)), mode.gaps[g - 1]);
            }
            EXPECT_EQ(luck.gapProbability(wish, ten, 0), 0.0);
            EXPECT_EQ(luck.gapProbability(wish, ten, static_cast<int>(mode.gaps.size()) + 1), 0.0);
        }
    }
}

// From a fresh pity the expected count differs from n times the long-run share only by
// the transient of the first purchases, which starting at rest makes a little unluckier
// than the long-run mix of thresholds: a bounded amount whatever n is (0.04 five-stars in
// single mode, 0.013 in ten mode, none on wish 1 after whole guarantee cycles). 0.1 is
// thus a rate wrong by 1e-6 at 100,000 results. The tails cut off lose at most 2e-11.
TEST(ExactLuckOdds, AFullHistorysMeanCountIsTheLongRunShareAndItsMassIsWhole) {
    constexpr int kPulls = 100'000;
    constexpr double kTransient = 0.1;
    const ExactLuckOdds luck;
    struct Case {
        int wish;
        bool ten;
        int pulls;
    };
    for (const Case c :
         {Case{2, false, kPulls}, Case{1, true, kPulls}, Case{3, true, kPulls - 3}}) {
        const odds::WishOdds o = odds::wishOdds(c.wish, odds::PityState{});
        const double share = (c.ten ? o.ten : o.single).longRun.five;
        const std::vector<double> p = luck.fiveStarCountDistribution(c.wish, c.ten, c.pulls);
        double mass = 0.0;
        double mean = 0.0;
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_GE(p[k], 0.0);
            mass += p[k];
            mean += static_cast<double>(k) * p[k];
        }
        EXPECT_NEAR(mass, 1.0, 1e-10) << "wish " << c.wish;
        EXPECT_NEAR(mean, c.pulls * share, kTransient)
            << "wish " << c.wish << (c.ten ? " ten" : " single");
    }
}

TEST(ExactLuckOdds, RefusesAWishThatIsNotThereAndANegativeCount) {
    const ExactLuckOdds luck;
    EXPECT_THROW((void)luck.gapProbability(0, false, 3), std::invalid_argument);
    EXPECT_THROW((void)luck.fiveStarCountDistribution(9, true, 10), std::invalid_argument);
    EXPECT_THROW((void)luck.fiveStarCountDistribution(2, false, -1), std::invalid_argument);
    EXPECT_EQ(luck.fiveStarCountDistribution(2, true, 0), std::vector<double>{1.0});
}

}  // namespace
}  // namespace ww::history
