// What a simulation counted: results by rarity, the featured item, every item's count, and
// the results from one five-star to the next, with the rank statistics read from them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/item_catalogue.h"

namespace ww {

// The results from one five-star to the next, the five-star itself included, kept as a
// count per length: a run of any size needs as much memory as its longest gap, and the
// median and percentiles come out exact from the counts.
class GapHistogram {
  public:
    // The next result shown, by its stars.
    void result(int stars) {
        ++sinceLast_;
        if (stars == 5) {
            add(sinceLast_);
            sinceLast_ = 0;
        }
    }
    void add(std::int64_t gap, std::int64_t times = 1);
    // Adds the other's closed gaps. Its open run (results since its last five-star) is not
    // carried over: a gap is measured within one game.
    void merge(const GapHistogram& other);

    [[nodiscard]] std::int64_t count() const { return total_; }
    [[nodiscard]] bool empty() const { return total_ == 0; }
    // Only when not empty.
    [[nodiscard]] std::int64_t max() const;
    [[nodiscard]] double mean() const;
    // Nearest rank: the smallest gap that at least q of all gaps do not exceed.
    [[nodiscard]] std::int64_t percentile(double q) const;
    // How many gaps there were of each length: entry k - 1 for a gap of k results, up to
    // the longest.
    [[nodiscard]] std::vector<std::int64_t> byLength() const;

  private:
    std::vector<std::int64_t> counts_;  // counts_[g]: gaps of g results
    std::int64_t total_ = 0;
    std::int64_t sinceLast_ = 0;
};

struct Report {
    std::int64_t results = 0;
    std::array<std::int64_t, 3> byStars{};  // 5, 4, 3
    std::int64_t featured = 0;
    // Per class, per item (1-based index - 1).
    std::array<std::vector<std::int64_t>, catalogue::kClassCount> items;
    GapHistogram gaps;

    // The counts of another run on the same wish added to these.
    void merge(const Report& other);
};

}  // namespace ww
