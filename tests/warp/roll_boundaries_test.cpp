// One table of rolls at the edges of the rarity ranges, held against several thresholds,
// played through a single pull and through a ten-pull step: the two paths run the same
// draws for every row, overlapping thresholds from a restored record included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pull_fixture.h"

namespace ww::testing {
namespace {

struct BoundaryCase {
    int five;  // the thresholds the roll is held against
    int four;
    int roll;
    const char* draws;  // the stars of every draw that runs, in order
};

// clang-format off
constexpr BoundaryCase kBoundaries[] = {
    // A fresh install's first pull rolls with 7 and 8.
    {.five = 7,  .four = 8,  .roll = 0,   .draws = "5"},
    {.five = 7,  .four = 8,  .roll = 7,   .draws = "5"},
    {.five = 7,  .four = 8,  .roll = 8,   .draws = "4"},
    {.five = 7,  .four = 8,  .roll = 51,  .draws = "4"},
    {.five = 7,  .four = 8,  .roll = 52,  .draws = "3"},
    {.five = 7,  .four = 8,  .roll = 999, .draws = "3"},
    {.five = 6,  .four = 7,  .roll = 7,   .draws = "4"},
    {.five = 6,  .four = 7,  .roll = 0,   .draws = "5"},
    // At the cap.
    {.five = 16, .four = 17, .roll = 7,   .draws = "5"},
    {.five = 16, .four = 17, .roll = 8,   .draws = "5"},
    {.five = 16, .four = 17, .roll = 51,  .draws = "4"},
    {.five = 16, .four = 17, .roll = 52,  .draws = "3"},
    // A restored record whose thresholds overlap: a roll in both ranges runs both draws.
    {.five = 20, .four = 8,  .roll = 8,   .draws = "54"},
    {.five = 20, .four = 8,  .roll = 7,   .draws = "5"},
    {.five = 20, .four = 8,  .roll = 51,  .draws = "4"},
    {.five = 60, .four = 8,  .roll = 52,  .draws = "53"},
    // ... and whose thresholds leave a gap: a roll in it runs no draw at all.
    {.five = 6,  .four = 9,  .roll = 7,   .draws = ""},
    {.five = 6,  .four = 9,  .roll = 8,   .draws = ""},
    {.five = 20, .four = 60, .roll = 51,  .draws = ""},
};
// clang-format on

enum class Path { Single, TenPullStep };

struct PathCase {
    BoundaryCase row;
    Path path;
};

class RollBoundaries : public PullFixture, public ::testing::WithParamInterface<PathCase> {
  protected:
    // The stars of each draw, read from the collection counters that grew (a draw counts
    // exactly one item), five-stars first as the tests run.
    std::string drawsSince(const std::array<int, catalogue::kItemTotal>& before) {
        const auto after = counters();
        int grownByStars[6] = {};
        std::size_t at = 0;
        for (catalogue::ItemClass cls : catalogue::kClasses) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k, ++at) {
                grownByStars[catalogue::stars(cls)] += after[at] - before[at];
            }
        }
        std::string draws;
        for (int stars = 5; stars >= 3; --stars) {
            draws.append(static_cast<std::size_t>(grownByStars[stars]), char('0' + stars));
        }
        return draws;
    }
};

TEST_P(RollBoundaries, RunTheDrawsOfEveryTestTheRollPasses) {
    const BoundaryCase& c = GetParam().row;
    const auto before = counters();
    if (GetParam().path == Path::Single) {
        // A single pull raises the thresholds by one before its roll while the five-star
        // one is below the cap, and leaves them alone above it.
        const bool grows = c.five - 1 <= 15;
        menu().garantFiveStar = grows ? c.five - 1 : c.five;
        menu().garantFoStar = grows ? c.four - 1 : c.four;
        rolls({c.roll});
        menu().Summon(4);
        ASSERT_EQ(menu().garantFiveStar, c.five);
        ASSERT_EQ(menu().garantFoStar, c.four);
    } else {
        menu().garantFiveStar = c.five;
        menu().garantFoStar = c.four;
        menu().randomDrop_First[3] = c.roll;
        menu().summonTenIndex = 3;
        menu().Summon(5);
        EXPECT_EQ(menu().summonTenIndex, 4);
    }
    EXPECT_EQ(drawsSince(before), c.draws)
        << "roll " << c.roll << " against " << c.five << " and " << c.four;
    EXPECT_FALSE(game.random().fault().has_value());
}

std::vector<PathCase> bothPaths() {
    std::vector<PathCase> cases;
    for (const BoundaryCase& row : kBoundaries) {
        cases.push_back({row, Path::Single});
        cases.push_back({row, Path::TenPullStep});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, RollBoundaries, ::testing::ValuesIn(bothPaths()),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             const BoundaryCase& c = info.param.row;
                             return std::string(info.param.path == Path::Single ? "Single"
                                                                                : "Step") +
                                    "_roll" + std::to_string(c.roll) + "_against" +
                                    std::to_string(c.five) + "and" + std::to_string(c.four);
                         });

}  // namespace
}  // namespace ww::testing
