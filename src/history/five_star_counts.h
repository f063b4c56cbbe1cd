// The number of five-stars in a run of pulls of one wish and kind, from a fresh pity,
// worked out exactly with the odds module's purchase laws: dynamic programming over the
// purchases with the threshold and the count as the state.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "warp/roll_classifier.h"

namespace ww::history {

class FiveStarCounts {
  public:
    // Throws std::invalid_argument for a wish outside 1..8.
    FiveStarCounts(int wish, bool tenPull);

    // P(k five-stars in `pulls` results) for k = 0 .. pulls. In ten mode a count that is
    // not a multiple of ten ends with the first results of one more ten-pull (a ten-pull
    // still being revealed, or the oldest cut short by the history's bound). Carries on
    // from the purchases already worked out when asked for as many or more; else starts
    // again. Counts whose chance is below ~1e-16 at the tails are dropped as they arise.
    // Throws std::invalid_argument for negative pulls.
    [[nodiscard]] std::vector<double> distribution(int pulls);

    static constexpr int kStates = roll::kCapFive - roll::kRestFive + 1;

    // One purchase from one threshold: the chance of j >= 1 five-stars among its first
    // results (the thresholds then rest), and of none, by the threshold it leaves.
    struct Transition {
        std::vector<double> some;  // [j - 1]
        std::array<double, kStates> none{};
    };

  private:
    void restart();
    void purchase();
    void trim();
    [[nodiscard]] const Transition& transition(int state, bool guarantee);

    bool ten_;
    bool wishHasGuarantee_;
    int purchases_ = 0;
    int wishPulls_ = 0;  // wish 1's way to its guarantee, in ten mode
    // Counts lo_ .. lo_ + width_ - 1, per threshold: mass_[state * width_ + k - lo_].
    int lo_ = 0;
    int width_ = 1;
    std::vector<double> mass_;
    std::vector<double> next_;
    std::array<bool, kStates> reached_{};
    // Whole purchases by threshold, without and with the guarantee.
    std::array<std::optional<Transition>, 2 * kStates> transitions_;
};

}  // namespace ww::history
