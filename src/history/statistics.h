// What the history comes to, per wish and overall: pulls, passes and attempts spent,
// results by rarity, the gaps between five-stars, the featured item's win rate, and the
// honesty check of the shares the player got against the chances the rules give.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "history/pull_history.h"
#include "history/tally.h"

namespace ww::history {

struct WishStatistics {
    Tally tally;  // the let-go results and the kept ones together
    // The gap of every kept five-star, oldest first.
    std::vector<int> gaps;
};

struct Statistics {
    std::array<WishStatistics, 8> wishes;
    WishStatistics overall;
};

[[nodiscard]] Statistics computeStatistics(const PullHistory& h);

// The share of five-stars that were the featured item; none without such five-stars.
[[nodiscard]] std::optional<double> featuredWinRate(const Tally& t);
// The mean gap between five-stars; none before the first.
[[nodiscard]] std::optional<double> meanGap(const Tally& t);

// One rarity of the honesty check: the share the player got and the share the rules
// give, with the range in which 95 % of players' shares fall after the same pulls.
struct ShareCheck {
    int stars = 3;
    std::int64_t pulls = 0;
    double got = 0.0;
    double expected = 0.0;
    double low = 0.0;
    double high = 0.0;
    [[nodiscard]] bool within() const { return got >= low && got <= high; }
};

// Three, four and five stars; none before the first checked pull.
[[nodiscard]] std::optional<std::array<ShareCheck, 3>> selfCheck(const Tally& t);

}  // namespace ww::history
