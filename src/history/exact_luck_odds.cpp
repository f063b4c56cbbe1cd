// Reading luck's distributions off the odds module, once per wish and kind.
#include "history/exact_luck_odds.h"

#include <stdexcept>
#include <string>

namespace ww::history {
namespace {

std::size_t slotOf(int wish) {
    if (wish < 1 || wish > kWishCount) {
        throw std::invalid_argument("there is no wish " + std::to_string(wish));
    }
    return static_cast<std::size_t>(wish - 1);
}

}  // namespace

const odds::WishOdds& ExactLuckOdds::oddsOf(int wish) const {
    std::optional<odds::WishOdds>& o = wishes_[slotOf(wish)];
    if (!o) {
        o = odds::wishOdds(wish, odds::PityState{});
    }
    return *o;
}

double ExactLuckOdds::gapProbability(int wish, bool tenPull, int gap) const {
    const odds::WishOdds& o = oddsOf(wish);
    const std::vector<double>& gaps = tenPull ? o.ten.gaps : o.single.gaps;
    if (gap < 1 || static_cast<std::size_t>(gap) > gaps.size()) {
        return 0.0;
    }
    return gaps[static_cast<std::size_t>(gap - 1)];
}

std::vector<double> ExactLuckOdds::fiveStarCountDistribution(int wish, bool tenPull,
                                                             int pulls) const {
    std::optional<Latest>& latest = counts_[slotOf(wish) * 2 + (tenPull ? 1 : 0)];
    if (!latest) {
        latest.emplace(Latest{FiveStarCounts(wish, tenPull), 0, {}});
    }
    // A worked-out distribution is never empty: it holds at least the chance of none.
    if (latest->distribution.empty() || latest->pulls != pulls) {
        latest->distribution = latest->counts.distribution(pulls);
        latest->pulls = pulls;
    }
    return latest->distribution;
}

}  // namespace ww::history
