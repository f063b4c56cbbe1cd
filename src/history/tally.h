// Running sums over results: what a stretch of the history comes to per wish. The
// history keeps one of these for the results it has let go, so the statistics lose
// nothing when the oldest results leave the list.
#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "history/pull_result.h"

namespace ww::history {

struct Tally {
    std::int64_t results = 0;
    std::int64_t singlePulls = 0;
    std::int64_t tenPulls = 0;
    std::int64_t passes = 0;
    std::int64_t attempts = 0;
    std::array<std::int64_t, 3> byStars{};  // three, four, five stars
    // Five-stars on a wish with a featured item, and how many of them were that item.
    std::int64_t fiveStarsWithFeature = 0;
    std::int64_t featuredWins = 0;
    // The gaps five-stars ended: their count, sum, shortest and longest.
    std::int64_t gapSum = 0;
    std::int64_t gapMin = 0;
    std::int64_t gapMax = 0;
    // The honesty check, over single pulls at ordinary thresholds (a ten-pull's rolls
    // are tested against thresholds the batch itself moved, so they are left out): how
    // many, what came, and the sum of each rarity's chance and of its variance.
    std::int64_t checkedPulls = 0;
    std::array<std::int64_t, 3> checkedGot{};
    std::array<double, 3> checkedChance{};
    std::array<double, 3> checkedVariance{};

    void add(const PullResult& r);
    void merge(const Tally& other);
    friend bool operator==(const Tally&, const Tally&) = default;
};

using WishTallies = std::array<Tally, 8>;

[[nodiscard]] nlohmann::json toJson(const Tally& t);
// False when `j` is not a tally of ours (a missing key, a wrong type, a negative count).
[[nodiscard]] bool fromJson(const nlohmann::json& j, Tally& out);

// The chances of a single pull's rarities at these thresholds (three, four, five stars),
// or false when the thresholds are not the game's ordinary consecutive pair.
[[nodiscard]] bool singlePullChances(int fiveStarThreshold, int fourStarThreshold,
                                     std::array<double, 3>& chances);

}  // namespace ww::history
