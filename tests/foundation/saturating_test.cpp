/*
 * Adds a table of deltas to int fields through addSaturating and checks that each result stops at
 * an int limit or is the exact sum.
 */
#include "state/saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace ww {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Saturating, AdditionsStopAtTheInt32Limits) {
    struct Row {
        int start;
        // Wider than the field, so a row can carry four times the int maximum.
        std::int64_t delta;
        int want;
    };
    const Row rows[] = {
        {kMax, 1, kMax},
        {kMax, 160, kMax},
        {kMax - 10, 160, kMax},
        {kMin, -1, kMin},
        {kMin, -10, kMin},
        {kMin, 1, kMin + 1},
        {160, -1, 159},
        {0, 130, 130},
        {kMax, -kMax, 0},
        {-1, 1, 0},
        {kMax, std::int64_t{kMax} * 4, kMax},
    };
    for (const Row& row : rows) {
        int field = row.start;
        addSaturating(field, row.delta);
        EXPECT_EQ(field, row.want) << row.start << " + " << row.delta;
    }
}

}  // namespace
}  // namespace ww
