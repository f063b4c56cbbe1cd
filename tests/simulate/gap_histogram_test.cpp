// The five-star gap statistics read from counts per gap length: nearest-rank median and
// percentiles, the mean and the maximum, results fed one by one, and two runs summed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/simulate_stats.h"

namespace ww {
namespace {

GapHistogram of(const std::vector<std::int64_t>& gaps) {
    GapHistogram h;
    for (std::int64_t g : gaps) {
        h.add(g);
    }
    return h;
}

TEST(GapHistogram, RankStatisticsFromCounts) {
    std::vector<std::int64_t> skewed(99, 10);
    skewed.push_back(1000);
    const struct {
        std::vector<std::int64_t> gaps;
        std::int64_t median, p90, p99, max;
        double mean;
    } cases[] = {
        {{7}, 7, 7, 7, 7, 7.0},
        {{3, 1, 4, 1, 5, 9, 2, 6}, 3, 9, 9, 9, 3.875},
        {{2, 1}, 1, 2, 2, 2, 1.5},
        // One long drought among a hundred: the 99th percentile is still the common gap.
        {skewed, 10, 10, 10, 1000, 19.9},
    };
    for (const auto& c : cases) {
        const GapHistogram h = of(c.gaps);
        EXPECT_EQ(h.count(), static_cast<std::int64_t>(c.gaps.size()));
        EXPECT_EQ(h.percentile(0.5), c.median) << c.gaps.size() << " gaps";
        EXPECT_EQ(h.percentile(0.9), c.p90) << c.gaps.size() << " gaps";
        EXPECT_EQ(h.percentile(0.99), c.p99) << c.gaps.size() << " gaps";
        EXPECT_EQ(h.max(), c.max) << c.gaps.size() << " gaps";
        EXPECT_DOUBLE_EQ(h.mean(), c.mean) << c.gaps.size() << " gaps";
    }
    EXPECT_TRUE(GapHistogram{}.empty());
}

TEST(GapHistogram, ResultsCloseAGapAtEachFiveStarAndMergeKeepsOpenRunsApart) {
    GapHistogram a;
    for (int stars : {3, 3, 5, 4, 5, 3}) {
        a.result(stars);
    }
    // Gaps 3 and 2; the last three-star opens a run that no five-star closed.
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(a.max(), 3);

    GapHistogram b;
    for (int stars : {4, 5, 3, 3, 3, 3}) {
        b.result(stars);
    }
    a.merge(b);
    // The open run of a (1 result) and b's first gap (2) stay two separate games.
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.percentile(0.5), 2);
    EXPECT_DOUBLE_EQ(a.mean(), 7.0 / 3.0);
    a.result(5);
    EXPECT_EQ(a.count(), 4);
    EXPECT_EQ(a.max(), 3) << "a's own open run closed at 2 results";
}

}  // namespace
}  // namespace ww
