// Summing the history into statistics, and the measures read from the sums.
#include "history/statistics.h"

#include <algorithm>
#include <cmath>

namespace ww::history {

Statistics computeStatistics(const PullHistory& h) {
    Statistics s;
    for (std::size_t w = 0; w < 8; ++w) {
        s.wishes[w].tally = h.earlier()[w];
    }
    for (const PullResult& r : h.results()) {
        WishStatistics& ws = s.wishes[static_cast<std::size_t>(r.wish - 1)];
        ws.tally.add(r);
        if (starsOf(r.itemClass) == 5) {
            ws.gaps.push_back(r.pity);
            s.overall.gaps.push_back(r.pity);
        }
    }
    for (const WishStatistics& ws : s.wishes) {
        s.overall.tally.merge(ws.tally);
    }
    return s;
}

std::optional<double> featuredWinRate(const Tally& t) {
    if (t.fiveStarsWithFeature == 0) {
        return std::nullopt;
    }
    return static_cast<double>(t.featuredWins) / static_cast<double>(t.fiveStarsWithFeature);
}

std::optional<double> meanGap(const Tally& t) {
    if (t.byStars[2] == 0) {
        return std::nullopt;
    }
    return static_cast<double>(t.gapSum) / static_cast<double>(t.byStars[2]);
}

std::optional<std::array<ShareCheck, 3>> selfCheck(const Tally& t) {
    if (t.checkedPulls == 0) {
        return std::nullopt;
    }
    // Each pull's chance is fixed before its roll, so the count of a rarity has the mean
    // and variance of the sums; 1.96 standard deviations hold 95 % of players.
    const auto n = static_cast<double>(t.checkedPulls);
    std::array<ShareCheck, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        ShareCheck& c = out[i];
        c.stars = static_cast<int>(i) + 3;
        c.pulls = t.checkedPulls;
        c.got = static_cast<double>(t.checkedGot[i]) / n;
        c.expected = t.checkedChance[i] / n;
        const double spread = 1.96 * std::sqrt(t.checkedVariance[i]) / n;
        c.low = std::max(0.0, c.expected - spread);
        c.high = std::min(1.0, c.expected + spread);
    }
    return out;
}

}  // namespace ww::history
