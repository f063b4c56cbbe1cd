// The five-star gap histogram's rank statistics, and the sum of two runs' reports.
#include "app/simulate_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ww {

// Keeps gaps as counts indexed by length and reads the statistics from those counts. Adding and
// merging keep the total equal to the sum of the counts, which the mean and the percentiles rely
// on. A gap serves directly as an index, so it must not be negative.
void GapHistogram::add(std::int64_t gap, std::int64_t times) {
    const auto at = static_cast<std::size_t>(gap);
    if (at >= counts_.size()) {
        counts_.resize(at + 1, 0);
    }
    counts_[at] += times;
    total_ += times;
}

void GapHistogram::merge(const GapHistogram& other) {
    for (std::size_t g = 0; g < other.counts_.size(); ++g) {
        if (other.counts_[g] != 0) {
            add(static_cast<std::int64_t>(g), other.counts_[g]);
        }
    }
}

std::int64_t GapHistogram::max() const {
    auto g = static_cast<std::int64_t>(counts_.size()) - 1;
    // Trailing entries can be zero, since add grows the vector even when `times` is 0.
    while (g > 0 && counts_[static_cast<std::size_t>(g)] == 0) {
        --g;
    }
    return g;
}

double GapHistogram::mean() const {
    if (total_ == 0) {
        return 0.0;
    }
    // Whole numbers, summed exactly in long double as long as the sum stays below 2^64.
    long double sum = 0;
    for (std::size_t g = 0; g < counts_.size(); ++g) {
        sum += static_cast<long double>(g) * static_cast<long double>(counts_[g]);
    }
    return static_cast<double>(sum / static_cast<long double>(total_));
}

std::int64_t GapHistogram::percentile(double q) const {
    const auto n = static_cast<double>(total_);
    // For gaps 10, 20, 20 and 90, q = 0.5 gives rank 2, reached at 20; q = 0.9 gives ceil(3.6) =
    // 4, reached at 90. The clamp needs total_ to be at least 1.
    auto rank = static_cast<std::int64_t>(std::ceil(q * n));
    rank = std::clamp<std::int64_t>(rank, 1, total_);
    std::int64_t seen = 0;
    for (std::size_t g = 0; g < counts_.size(); ++g) {
        seen += counts_[g];
        if (seen >= rank) {
            return static_cast<std::int64_t>(g);
        }
    }
    return max();
}

void Report::merge(const Report& other) {
    results += other.results;
    for (std::size_t s = 0; s < byStars.size(); ++s) {
        byStars[s] += other.byStars[s];
    }
    featured += other.featured;
    for (std::size_t c = 0; c < items.size(); ++c) {
        // A report whose lists are still empty or shorter grows to fit, so merging can start from
        // a default one.
        if (items[c].size() < other.items[c].size()) {
            items[c].resize(other.items[c].size(), 0);
        }
        for (std::size_t k = 0; k < other.items[c].size(); ++k) {
            items[c][k] += other.items[c][k];
        }
    }
    gaps.merge(other.gaps);
}

std::vector<std::int64_t> GapHistogram::byLength() const {
    if (empty()) {
        return {};
    }
    // Skips index 0 and stops at the longest gap: gaps 2, 2 and 4 give {0, 2, 0, 1}.
    return {counts_.begin() + 1, counts_.begin() + max() + 1};
}

}  // namespace ww
