// The exact odds of one wish from a given state, worked out by dynamic programming over
// the thresholds and the guarantee counter with the laws of the purchases: the next pull,
// the chance of a five-star and of the featured item within N pulls, what reaching them
// costs, the long-run shares and the gaps between five-stars. The player is taken to close
// every result and leave the ten-pull grid before pulling again, as the game has them do.
#pragma once

#include <optional>
#include <vector>

#include "odds/item_shares.h"
#include "odds/pity_state.h"
#include "odds/pull_steps.h"

namespace ww::odds {

enum class Mode { Single, Ten };

inline constexpr int kTablePulls = 1000;

// A count spent until something first comes: its mean and percentiles.
struct Spend {
    double mean = 0.0;
    long median = 0;
    long p90 = 0;
    long p99 = 0;
};

// Pulls until the first five-star (or the first featured item).
struct Passage {
    std::vector<double> within;  // [N - 1]: the chance of at least one within N pulls
    Spend pulls;
    Spend passes;
    std::optional<Spend> attempts;  // on a wish that spends attempts
};

struct ModeOdds {
    Mode mode = Mode::Single;
    Passage fiveStar;
    std::optional<Passage> featured;      // on a wish with a featured item
    ResultLaw longRun;                    // share of each rarity over many pulls
    std::optional<double> featuredShare;  // the featured item's share of the five-stars
    RarityItems items;                    // each item's share within its rarity
    // [k - 1]: the chance that a five-star comes k results after the one before it.
    std::vector<double> gaps;
};

struct WishOdds {
    int wish = 1;
    PityState state;
    ResultLaw nextSingle;            // the next single pull
    double nextTenFourOrMore = 0.0;  // the next ten-pull holds a four- or five-star
    double nextTenFive = 0.0;        // the next ten-pull holds a five-star
    ModeOdds single;
    ModeOdds ten;
};

// Throws std::invalid_argument for a wish outside 1..8, thresholds the odds do not model
// (see unsupportedReason) or a table shorter than one pull.
[[nodiscard]] WishOdds wishOdds(int wish, const PityState& state, int tablePulls = kTablePulls);

}  // namespace ww::odds
