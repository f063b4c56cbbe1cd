// The rank statistics of the five-star gaps: nearest-rank percentiles and the mean.
#include "app/simulate_stats.h"

#include <algorithm>
#include <cmath>

namespace ww {

std::int64_t percentile(const std::vector<std::int64_t>& sorted, double q) {
    const auto n = static_cast<double>(sorted.size());
    auto rank = static_cast<std::size_t>(std::ceil(q * n));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

void summariseGaps(const GapStats& gaps, Report& report) {
    report.sortedGaps = gaps.gaps;
    std::sort(report.sortedGaps.begin(), report.sortedGaps.end());
    if (!report.sortedGaps.empty()) {
        long double sum = 0;
        for (std::int64_t g : report.sortedGaps) {
            sum += static_cast<long double>(g);
        }
        report.meanGap =
            static_cast<double>(sum / static_cast<long double>(report.sortedGaps.size()));
    }
}

}  // namespace ww
