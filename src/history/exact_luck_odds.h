// Luck's distributions from the odds module: the gaps between five-stars from each wish's
// exact odds from a fresh pity, and the number of five-stars from the purchase laws. Both
// are kept once worked out, so the statistics page can ask again at no cost.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "history/five_star_counts.h"
#include "history/luck.h"
#include "odds/wish_odds.h"
#include "warp/wish_table.h"

namespace ww::history {

// Not for use from two threads at once: asking fills its caches. Both queries throw
// std::invalid_argument for a wish outside 1..8; the count also for negative pulls.
class ExactLuckOdds final : public LuckOdds {
  public:
    [[nodiscard]] double gapProbability(int wish, bool tenPull, int gap) const override;
    [[nodiscard]] std::vector<double> fiveStarCountDistribution(int wish, bool tenPull,
                                                                int pulls) const override;

  private:
    // The latest count asked for per wish and kind, and the programme that worked it out:
    // the page asks for the same count until the next pull, and a count one pull longer
    // carries on from where the last one stopped.
    struct Latest {
        FiveStarCounts counts;
        int pulls = 0;
        std::vector<double> distribution;
    };

    [[nodiscard]] const odds::WishOdds& oddsOf(int wish) const;

    mutable std::array<std::optional<odds::WishOdds>, kWishCount> wishes_;
    mutable std::array<std::optional<Latest>, 2 * kWishCount> counts_;
};

}  // namespace ww::history
