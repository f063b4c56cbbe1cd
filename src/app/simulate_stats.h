// What a simulation counted: results by rarity, the featured item, every item's count, and
// the results from one five-star to the next, with the rank statistics read from them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/item_catalogue.h"

namespace ww {

// The results from one five-star to the next, the five-star itself included.
struct GapStats {
    std::vector<std::int64_t> gaps;
    std::int64_t sinceLast = 0;

    void result(int stars) {
        ++sinceLast;
        if (stars == 5) {
            gaps.push_back(sinceLast);
            sinceLast = 0;
        }
    }
};

struct Report {
    std::int64_t results = 0;
    std::array<std::int64_t, 3> byStars{};  // 5, 4, 3
    std::int64_t featured = 0;
    // Per class, per item (1-based index - 1).
    std::array<std::vector<std::int64_t>, catalogue::kClassCount> items;
    std::vector<std::int64_t> sortedGaps;
    double meanGap = 0.0;
};

// Nearest rank: the smallest gap that at least q of all gaps do not exceed. `sorted` is
// not empty.
[[nodiscard]] std::int64_t percentile(const std::vector<std::int64_t>& sorted, double q);

// Sorts the gaps into the report and works out their mean.
void summariseGaps(const GapStats& gaps, Report& report);

}  // namespace ww
