// The ten-pull's best rarity for its video, taken from the batch's lowest roll, against the
// rolls folded in one by one: the same for every pair of thresholds (gaps and overlaps of
// a restored record included), every value maxDropRare may hold before, and batches made
// of the rolls at the ranges' edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "warp/roll_classifier.h"

namespace ww::testing {
namespace {

TEST(BatchBest, TheLowestRollGivesWhatTheRollsFoldedInTurnGive) {
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(seed >> 33U);
    };
    int checked = 0;
    for (int five = -1; five <= 22; ++five) {
        for (int four = -1; four <= 22; ++four) {
            // The rolls at every edge the tests have, and the ranges' ends.
            const std::vector<int> edges{0,    1,        five - 1, five, five + 1, four - 1,
                                         four, four + 1, 50,       51,   52,       999};
            for (int batch = 0; batch < 40; ++batch) {
                std::array<int, 10> rolls{};
                for (int& r : rolls) {
                    r = std::clamp(edges[static_cast<std::size_t>(next()) % edges.size()], 0, 999);
                }
                // Batches of three-stars only, with one edge roll at most, are common: make
                // them too.
                if (batch % 4 == 0) {
                    rolls.fill(52 + batch);
                    rolls[static_cast<std::size_t>(batch) % 10] =
                        std::clamp(edges[static_cast<std::size_t>(batch) % edges.size()], 0, 999);
                }
                const int lowest = *std::min_element(rolls.begin(), rolls.end());
                for (int before = -1; before <= 3; ++before) {
                    int folded = before;
                    for (int r : rolls) {
                        folded = roll::raisedBest(folded, r, five, four);
                    }
                    ASSERT_EQ(roll::batchBest(before, rolls, lowest, five, four), folded)
                        << "five " << five << " four " << four << " before " << before << " batch "
                        << batch;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(BatchBest, RaisedBestMakesTheThreeTestsInTurn) {
    struct Case {
        int before, roll, five, four, best;
    };
    const Case cases[] =
        {
            {0, 3, 6, 7, 2},   {1, 6, 6, 7, 2},  {0, 7, 6, 7, 1},  {2, 7, 6, 7, 2},
            {0, 60, 6, 7, 0},  {1, 60, 6, 7, 1}, {5, 60, 6, 7, 0}, {-1, 60, 6, 7, 0},
            {5, 10, 6, 12, 5},  // a roll in the gap between the ranges changes nothing
            {0, 10, 20, 8, 2},  // in both ranges: the five-star test wins
            {5, 60, 70, 8, 2},  // a five-star threshold above the four-star range
        };
    for (const Case& c : cases) {
        EXPECT_EQ(roll::raisedBest(c.before, c.roll, c.five, c.four), c.best)
            << c.before << " " << c.roll << " " << c.five << " " << c.four;
    }
}

}  // namespace
}  // namespace ww::testing
