// Luck measured against the game's exact distributions: how a five-star's gap and the
// number of five-stars compare with every player who made the same pulls. The
// distributions come from the odds module through the small interface below.
#pragma once

#include <optional>
#include <vector>

#include "history/statistics.h"

namespace ww::history {

// What luck needs of the exact odds, for a wish and a kind of pull.
class LuckOdds {
  public:
    virtual ~LuckOdds() = default;
    // P(the gap between two five-stars is exactly `gap` pulls), from a fresh pity.
    [[nodiscard]] virtual double gapProbability(int wish, bool tenPull, int gap) const = 0;
    // P(k five-stars in `pulls` pulls from a fresh pity), for k = 0 .. pulls.
    [[nodiscard]] virtual std::vector<double> fiveStarCountDistribution(int wish, bool tenPull,
                                                                        int pulls) const = 0;
};

// The share of players (0..1) this one is luckier than: a gap is lucky when short, a
// count when large. Ties count half, so an average player stands at about one half.
[[nodiscard]] double gapLuck(const LuckOdds& odds, int wish, bool tenPull, int gap);
[[nodiscard]] double countLuck(const LuckOdds& odds, int wish, bool tenPull, int pulls,
                               int fiveStars);

}  // namespace ww::history
