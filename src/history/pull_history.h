// The pull history: the last 100,000 results in order, and the sums of every result
// before them, kept as one versioned text under a store key of its own. The packed text
// of the kept results is built as they come, so a save only puts it together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/pull_result.h"
#include "history/tally.h"

namespace ww::history {

class PullHistory {
  public:
    static constexpr std::size_t kCapacity = 100000;
    static constexpr int kVersion = 1;
    static constexpr const char* kStoreKey = "History";

    // Stamps the pity on `r` from the results before it, keeps it, and lets the oldest
    // result go into the sums once there are more than kCapacity.
    void add(PullResult r);
    // Forgets every result and every sum.
    void clear();

    [[nodiscard]] const std::deque<PullResult>& results() const { return results_; }
    // The sums of the results let go, per wish.
    [[nodiscard]] const WishTallies& earlier() const { return earlier_; }
    // Results since the last five-star.
    [[nodiscard]] int sinceFiveStar() const { return sinceFiveStar_; }
    // Every result ever added, the ones let go included.
    [[nodiscard]] std::int64_t total() const;

    [[nodiscard]] std::string serialise() const;
    // The text serialise() would give once each of `more` had been add()ed, leaving this
    // history as it is (and without the cost of a copy).
    [[nodiscard]] std::string serialiseWith(const std::vector<PullResult>& more) const;
    // nullopt, with the reason in `why`, when the text is not a history this version
    // reads: every value is checked, nothing is taken on trust.
    static std::optional<PullHistory> parse(std::string_view text, std::string* why = nullptr);

    // Bytes held for the results and their packed text (for the budget of a full history).
    [[nodiscard]] std::size_t memoryBytes() const;

    // The same results, sums and packed text.
    friend bool operator==(const PullHistory& a, const PullHistory& b);

  private:
    void compact();
    static std::string writeText(std::int64_t before, int sinceFiveStar, const WishTallies& earlier,
                                 std::size_t count, std::string_view packed,
                                 std::string_view morePacked);

    std::deque<PullResult> results_;
    std::deque<std::uint8_t> packedSizes_;
    // The packed text of results_, from packedStart_ on.
    std::string packed_;
    std::size_t packedStart_ = 0;
    // The time the first kept result's step is counted from.
    std::int64_t before_ = 0;
    WishTallies earlier_{};
    int sinceFiveStar_ = 0;
};

}  // namespace ww::history
