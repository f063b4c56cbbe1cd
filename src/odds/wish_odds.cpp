// The dynamic programme behind the odds. The state before a purchase is garantFiveStar
// (garantFoStar rides one above it) and the wish's pull counter, which moves the same way
// whatever is rolled; so the chance mass is kept per threshold and the counter is stepped
// alongside. Mass that has reached what is asked for leaves; the rest carries on.
#include "odds/wish_odds.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "warp/wish_table.h"

namespace ww::odds {
namespace {

constexpr int kStates = roll::kCapFive - roll::kRestFive + 1;
// Chance mass below this is rounding, not odds: the programme stops there.
constexpr double kNegligible = 1e-18;
// A bound no wish comes near (the mass left falls below kNegligible within a few thousand
// pulls); it only keeps a broken table from running forever.
constexpr std::size_t kMaxResults = 1'000'000;

using Mass = std::array<double, kStates>;

std::size_t at(int five) {
    return static_cast<std::size_t>(five - roll::kRestFive);
}

// The purchases' laws for every threshold, worked out once.
struct LawTable {
    std::array<std::vector<StepLaw>, kStates> single;
    std::array<std::vector<StepLaw>, kStates> ten;
    std::array<std::vector<StepLaw>, kStates> tenWithGuarantee;

    LawTable() {
        for (int five = roll::kRestFive; five <= roll::kCapFive; ++five) {
            single[at(five)] = singlePullLaws(five);
            ten[at(five)] = tenPullLaws(five, false);
            tenWithGuarantee[at(five)] = tenPullLaws(five, true);
        }
    }
    [[nodiscard]] const std::vector<StepLaw>& of(Mode mode, int five, bool guarantee) const {
        if (mode == Mode::Single) {
            return single[at(five)];
        }
        return guarantee ? tenWithGuarantee[at(five)] : ten[at(five)];
    }
};

const LawTable& laws() {
    static const LawTable table;
    return table;
}

// The counter and the guarantee flag of the next purchase.
struct Counter {
    int pulls;
    bool wishHasGuarantee;

    bool step(Mode mode) {
        if (mode == Mode::Single || !wishHasGuarantee) {
            return false;  // single pulls never bring the guarantee
        }
        const CounterStep next = tenPullCounter(pulls, wishHasGuarantee);
        pulls = next.pullsAfter;
        return next.guarantee;
    }
};

int resultsOf(Mode mode) {
    return mode == Mode::Single ? 1 : kTenPullResults;
}

// The chance that the first hit comes with result t (index t - 1): a hit is a five-star
// that is, with chance `hitShare`, the item asked for (1 for any five-star).
std::vector<double> firstHit(Mode mode, int five, Counter counter, double hitShare) {
    const LawTable& table = laws();
    Mass mass{};
    mass[at(five)] = 1.0;
    std::vector<double> pmf;
    double left = 1.0;
    while (left > kNegligible && pmf.size() < kMaxResults) {
        const bool guarantee = counter.step(mode);
        const std::size_t offset = pmf.size();
        pmf.resize(offset + static_cast<std::size_t>(resultsOf(mode)), 0.0);
        Mass next{};
        for (int s = roll::kRestFive; s <= roll::kCapFive; ++s) {
            const double m = mass[at(s)];
            if (m == 0.0) {
                continue;
            }
            for (const StepLaw& law : table.of(mode, s, guarantee)) {
                const double w = m * law.weight;
                double noHit = 1.0;
                double noFive = 1.0;
                for (int i = 0; i < law.results; ++i) {
                    const ResultLaw& r = law.result[static_cast<std::size_t>(i)];
                    const double hit = r.five * hitShare;
                    pmf[offset + static_cast<std::size_t>(i)] += w * noHit * hit;
                    noHit *= 1.0 - hit;
                    noFive *= 1.0 - r.five;
                }
                // No hit: either no five-star at all, or only five-stars of another item,
                // after which the thresholds rest.
                next[at(law.fiveWithoutFiveStar)] += w * noFive;
                next[at(roll::kRestFive)] += w * (noHit - noFive);
            }
        }
        mass = next;
        left = 0.0;
        for (double m : mass) {
            left += m;
        }
    }
    return pmf;
}

// The smallest count whose cumulative chance reaches q.
template <class Cost>
Spend spendOf(const std::vector<double>& pmf, Cost cost) {
    Spend spend;
    double cumulative = 0.0;
    const double quantiles[3] = {0.5, 0.9, 0.99};
    long* targets[3] = {&spend.median, &spend.p90, &spend.p99};
    int next = 0;
    for (std::size_t i = 0; i < pmf.size(); ++i) {
        const long t = static_cast<long>(i) + 1;
        spend.mean += pmf[i] * static_cast<double>(cost(t));
        cumulative += pmf[i];
        while (next < 3 && cumulative >= quantiles[next]) {
            *targets[next++] = cost(t);
        }
    }
    return spend;
}

Passage passageOf(const WishRow& wish, Mode mode, const std::vector<double>& pmf, int tablePulls) {
    Passage p;
    p.within.resize(static_cast<std::size_t>(tablePulls));
    double cumulative = 0.0;
    for (std::size_t n = 0; n < p.within.size(); ++n) {
        cumulative += n < pmf.size() ? pmf[n] : 0.0;
        p.within[n] = cumulative;
    }
    auto purchases = [mode](long pulls) {
        return mode == Mode::Single ? pulls : (pulls + kTenPullResults - 1) / kTenPullResults;
    };
    const long passEach = mode == Mode::Single ? kSinglePullCost : wish.tenPullPasses;
    const long attemptEach = mode == Mode::Single ? kSinglePullCost : wish.tenPullAttempts;
    p.pulls = spendOf(pmf, [](long t) { return t; });
    p.passes = spendOf(pmf, [&](long t) { return purchases(t) * passEach; });
    if (wish.tenPullAttempts > 0) {
        p.attempts = spendOf(pmf, [&](long t) { return purchases(t) * attemptEach; });
    }
    return p;
}

// What one renewal cycle of the mode holds on average: it starts at rest and ends with
// the purchase that brings a five-star, or on a wish with the guarantee with the purchase
// that brings it (the counter is then where it started).
struct CycleTotals {
    double results = 0.0;
    ResultLaw stars;  // expected results of each rarity
    // Expected number of five-stars (a) followed within the purchase by the next one
    // `k` results on, and (b) last in their purchase at position a, per counter after it.
    std::vector<double> gapsWithin = std::vector<double>(kTenPullResults + 1, 0.0);
    std::map<int, std::array<double, kTenPullResults>> lastFiveAt;
};

CycleTotals cycleOf(const WishRow& wish, Mode mode) {
    const LawTable& table = laws();
    CycleTotals totals;
    const bool periodic = mode == Mode::Ten && wish.fiveStarGuarantee;
    Counter counter{0, wish.fiveStarGuarantee};
    Mass mass{};
    mass[at(roll::kRestFive)] = 1.0;
    double left = 1.0;
    std::size_t purchases = 0;
    while (left > kNegligible && purchases < kMaxResults) {
        const bool guarantee = counter.step(mode);
        ++purchases;
        Mass next{};
        auto& lastFive = totals.lastFiveAt[counter.pulls];
        for (int s = roll::kRestFive; s <= roll::kCapFive; ++s) {
            const double m = mass[at(s)];
            if (m == 0.0) {
                continue;
            }
            for (const StepLaw& law : table.of(mode, s, guarantee)) {
                const double w = m * law.weight;
                const int n = law.results;
                double noFive = 1.0;
                for (int i = 0; i < n; ++i) {
                    const ResultLaw& r = law.result[static_cast<std::size_t>(i)];
                    totals.results += w;
                    totals.stars.five += w * r.five;
                    totals.stars.four += w * r.four;
                    totals.stars.three += w * r.three;
                    noFive *= 1.0 - r.five;
                }
                for (int a = 0; a < n; ++a) {
                    double between = w * law.result[static_cast<std::size_t>(a)].five;
                    for (int b = a + 1; b < n; ++b) {
                        const double fiveB = law.result[static_cast<std::size_t>(b)].five;
                        totals.gapsWithin[static_cast<std::size_t>(b - a)] += between * fiveB;
                        between *= 1.0 - fiveB;
                    }
                    lastFive[static_cast<std::size_t>(a)] += between;
                }
                next[at(law.fiveWithoutFiveStar)] += w * noFive;
                if (periodic) {
                    next[at(roll::kRestFive)] += w * (1.0 - noFive);
                }
            }
        }
        mass = next;
        left = 0.0;
        for (double m : mass) {
            left += m;
        }
        if (periodic && counter.pulls == 0) {
            break;  // every path of the cycle ended on the guaranteed five-star
        }
    }
    return totals;
}

ModeOdds modeOdds(const WishRow& wish, const PityState& state, Mode mode, int tablePulls) {
    ModeOdds odds;
    odds.mode = mode;
    const bool ten = mode == Mode::Ten;
    const Counter start{state.wishPulls, wish.fiveStarGuarantee};
    odds.fiveStar =
        passageOf(wish, mode, firstHit(mode, state.garantFiveStar, start, 1.0), tablePulls);
    odds.items = itemShares(wish, ten);
    if (wish.featuredItem != 0) {
        const double share = featuredShare(wish, ten);
        odds.featuredShare = share;
        odds.featured =
            passageOf(wish, mode, firstHit(mode, state.garantFiveStar, start, share), tablePulls);
    }

    const CycleTotals cycle = cycleOf(wish, mode);
    odds.longRun = {cycle.stars.five / cycle.results, cycle.stars.four / cycle.results,
                    cycle.stars.three / cycle.results};

    // Gaps: those inside a purchase, and those from the last five-star of a purchase to
    // the first of the purchases after it, which start from rest.
    std::vector<double> gaps(cycle.gapsWithin.begin() + 1, cycle.gapsWithin.end());
    const int n = resultsOf(mode);
    for (const auto& [pullsAfter, lastFive] : cycle.lastFiveAt) {
        const std::vector<double> after =
            firstHit(mode, roll::kRestFive, Counter{pullsAfter, wish.fiveStarGuarantee}, 1.0);
        for (int a = 0; a < n; ++a) {
            const double weight = lastFive[static_cast<std::size_t>(a)];
            if (weight == 0.0) {
                continue;
            }
            const std::size_t shift = static_cast<std::size_t>(n - 1 - a);
            if (gaps.size() < shift + after.size()) {
                gaps.resize(shift + after.size(), 0.0);
            }
            for (std::size_t t = 0; t < after.size(); ++t) {
                gaps[shift + t] += weight * after[t];
            }
        }
    }
    double all = 0.0;
    for (double g : gaps) {
        all += g;
    }
    for (double& g : gaps) {
        g /= all;
    }
    while (!gaps.empty() && std::fabs(gaps.back()) < kNegligible) {
        gaps.pop_back();
    }
    odds.gaps = std::move(gaps);
    return odds;
}

}  // namespace

WishOdds wishOdds(int wish, const PityState& state, int tablePulls) {
    if (wish < 1 || wish > kWishCount) {
        throw std::invalid_argument("there is no wish " + std::to_string(wish));
    }
    if (const std::string reason = unsupportedReason(state); !reason.empty()) {
        throw std::invalid_argument(reason);
    }
    if (tablePulls < 1) {
        throw std::invalid_argument("the table needs at least one pull");
    }
    const WishRow& row = wishRow(wish);
    WishOdds odds;
    odds.wish = wish;
    odds.state = state;
    odds.nextSingle = singlePullLaws(state.garantFiveStar).front().result[0];
    const bool guarantee = tenPullCounter(state.wishPulls, row.fiveStarGuarantee).guarantee;
    for (const StepLaw& law : tenPullLaws(state.garantFiveStar, guarantee)) {
        double noFive = 1.0;
        double threeOnly = 1.0;
        for (int i = 0; i < law.results; ++i) {
            noFive *= 1.0 - law.result[static_cast<std::size_t>(i)].five;
            threeOnly *= law.result[static_cast<std::size_t>(i)].three;
        }
        odds.nextTenFive += law.weight * (1.0 - noFive);
        odds.nextTenFourOrMore += law.weight * (1.0 - threeOnly);
    }
    odds.single = modeOdds(row, state, Mode::Single, tablePulls);
    odds.ten = modeOdds(row, state, Mode::Ten, tablePulls);
    return odds;
}

}  // namespace ww::odds
