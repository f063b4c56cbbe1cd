// The count's dynamic programme. A purchase's laws are products over its results, so
// within one law the number of five-stars is a Poisson-binomial over the results' chances;
// the signed mixture of the laws then gives the purchase's true law of (count, threshold
// left). Only a purchase without a five-star leaves the threshold anywhere but at rest.
#include "history/five_star_counts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "odds/pull_steps.h"
#include "warp/wish_table.h"

namespace ww::history {
namespace {

using Transition = FiveStarCounts::Transition;
// A tail of counts holding less chance than this is rounding, not odds: it is dropped.
// Over the 100,000 purchases of a full history that loses at most 2e-11 of the mass.
constexpr double kTail = 1e-16;

std::size_t at(int five) {
    return static_cast<std::size_t>(five - roll::kRestFive);
}

// P(j five-stars among the law's first `counted` results), j = 0 .. counted.
std::vector<double> poissonBinomial(const odds::StepLaw& law, int counted) {
    std::vector<double> p(static_cast<std::size_t>(counted) + 1, 0.0);
    p[0] = 1.0;
    for (int i = 0; i < counted; ++i) {
        const double f = law.result[static_cast<std::size_t>(i)].five;
        for (std::size_t j = static_cast<std::size_t>(i) + 1; j > 0; --j) {
            p[j] = p[j] * (1.0 - f) + p[j - 1] * f;
        }
        p[0] *= 1.0 - f;
    }
    return p;
}

Transition transitionOf(const std::vector<odds::StepLaw>& laws, int counted) {
    Transition t;
    t.some.assign(static_cast<std::size_t>(counted), 0.0);
    for (const odds::StepLaw& law : laws) {
        const std::vector<double> p = poissonBinomial(law, counted);
        t.none[at(law.fiveWithoutFiveStar)] += law.weight * p[0];
        for (std::size_t j = 1; j < p.size(); ++j) {
            t.some[j - 1] += law.weight * p[j];
        }
    }
    // The mixture's terms cancel to true chances; what rounding leaves below zero is none.
    for (double& v : t.some) {
        v = std::max(v, 0.0);
    }
    for (double& v : t.none) {
        v = std::max(v, 0.0);
    }
    return t;
}

std::vector<odds::StepLaw> lawsOf(bool ten, int state, bool guarantee) {
    return ten ? odds::tenPullLaws(state, guarantee) : odds::singlePullLaws(state);
}

int resultsOf(bool ten) {
    return ten ? kTenPullResults : 1;
}

}  // namespace

FiveStarCounts::FiveStarCounts(int wish, bool tenPull) : ten_(tenPull) {
    if (wish < 1 || wish > kWishCount) {
        throw std::invalid_argument("there is no wish " + std::to_string(wish));
    }
    wishHasGuarantee_ = wishRow(wish).fiveStarGuarantee;
    restart();
}

void FiveStarCounts::restart() {
    purchases_ = 0;
    wishPulls_ = 0;
    lo_ = 0;
    width_ = 1;
    mass_.assign(kStates, 0.0);
    mass_[at(roll::kRestFive)] = 1.0;
    reached_.fill(false);
    reached_[at(roll::kRestFive)] = true;
}

const Transition& FiveStarCounts::transition(int state, bool guarantee) {
    std::optional<Transition>& t = transitions_[at(state) + (guarantee ? kStates : 0)];
    if (!t) {
        t = transitionOf(lawsOf(ten_, state, guarantee), resultsOf(ten_));
    }
    return *t;
}

void FiveStarCounts::purchase() {
    bool guarantee = false;
    if (ten_) {
        // Single pulls never bring the guarantee; in ten mode the counter moves the same
        // way whatever is rolled.
        const odds::CounterStep step = odds::tenPullCounter(wishPulls_, wishHasGuarantee_);
        wishPulls_ = step.pullsAfter;
        guarantee = step.guarantee;
    }
    const int results = resultsOf(ten_);
    const int width = width_ + results;
    const auto stride = static_cast<std::size_t>(width);
    const auto n = static_cast<std::size_t>(width_);
    next_.assign(static_cast<std::size_t>(kStates) * stride, 0.0);
    std::array<bool, kStates> reached{};
    for (int s = roll::kRestFive; s <= roll::kCapFive; ++s) {
        if (!reached_[at(s)]) {
            continue;
        }
        const Transition& t = transition(s, guarantee);
        const double* from = &mass_[at(s) * n];
        for (std::size_t to = 0; to < t.none.size(); ++to) {
            const double c = t.none[to];
            if (c == 0.0) {
                continue;
            }
            reached[to] = true;
            double* into = &next_[to * stride];
            for (std::size_t k = 0; k < n; ++k) {
                into[k] += c * from[k];
            }
        }
        for (std::size_t j = 1; j <= t.some.size(); ++j) {
            const double c = t.some[j - 1];
            if (c == 0.0) {
                continue;
            }
            reached[at(roll::kRestFive)] = true;
            double* into = &next_[at(roll::kRestFive) * stride + j];
            for (std::size_t k = 0; k < n; ++k) {
                into[k] += c * from[k];
            }
        }
    }
    mass_.swap(next_);
    width_ = width;
    reached_ = reached;
    ++purchases_;
    trim();
}

void FiveStarCounts::trim() {
    const auto n = static_cast<std::size_t>(width_);
    auto column = [&](std::size_t k) {
        double sum = 0.0;
        for (std::size_t s = 0; s < static_cast<std::size_t>(kStates); ++s) {
            sum += mass_[s * n + k];
        }
        return sum;
    };
    std::size_t first = 0;
    double dropped = column(0);
    while (first + 1 < n && dropped < kTail) {
        ++first;
        dropped += column(first);
    }
    std::size_t last = n - 1;
    dropped = column(last);
    while (last > first && dropped < kTail) {
        --last;
        dropped += column(last);
    }
    if (first == 0 && last == n - 1) {
        return;
    }
    const std::size_t kept = last - first + 1;
    for (std::size_t s = 0; s < static_cast<std::size_t>(kStates); ++s) {
        std::copy_n(mass_.begin() + static_cast<std::ptrdiff_t>(s * n + first), kept,
                    mass_.begin() + static_cast<std::ptrdiff_t>(s * kept));
    }
    mass_.resize(static_cast<std::size_t>(kStates) * kept);
    lo_ += static_cast<int>(first);
    width_ = static_cast<int>(kept);
}

std::vector<double> FiveStarCounts::distribution(int pulls) {
    if (pulls < 0) {
        throw std::invalid_argument("a count of pulls cannot be negative");
    }
    const int whole = ten_ ? pulls / kTenPullResults : pulls;
    const int rest = ten_ ? pulls % kTenPullResults : 0;
    if (whole < purchases_) {
        restart();
    }
    while (purchases_ < whole) {
        purchase();
    }
    std::vector<double> out(static_cast<std::size_t>(pulls) + 1, 0.0);
    const auto n = static_cast<std::size_t>(width_);
    const auto lo = static_cast<std::size_t>(lo_);
    const bool guarantee =
        rest > 0 && odds::tenPullCounter(wishPulls_, wishHasGuarantee_).guarantee;
    for (int s = roll::kRestFive; s <= roll::kCapFive; ++s) {
        if (!reached_[at(s)]) {
            continue;
        }
        const double* from = &mass_[at(s) * n];
        if (rest == 0) {
            for (std::size_t k = 0; k < n; ++k) {
                out[lo + k] += from[k];
            }
            continue;
        }
        // The first `rest` results of the next ten-pull: the marginal of each of its
        // laws is the product over those results, so the mixture carries over.
        const Transition t = transitionOf(lawsOf(ten_, s, guarantee), rest);
        double none = 0.0;
        for (double c : t.none) {
            none += c;
        }
        for (std::size_t k = 0; k < n; ++k) {
            out[lo + k] += none * from[k];
            for (std::size_t j = 1; j <= t.some.size(); ++j) {
                out[lo + k + j] += t.some[j - 1] * from[k];
            }
        }
    }
    return out;
}

}  // namespace ww::history
