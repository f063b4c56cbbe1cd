// What a roll of the pulls is: the range rolls come from, the three rarity tests against
// the pity thresholds, the thresholds' resting and capped values, and the narrower ranges
// the ten-pull's guarantees draw from. The pulls, the grid's reset and the odds read these.
#pragma once

#include <algorithm>
#include <span>

namespace ww::roll {

// Rolls are 0..999.
inline constexpr int kRollCount = 1000;
// The four-star range ends here; every roll above it is a three-star result.
inline constexpr int kLastFourStarRoll = 51;

// The thresholds after a five-star (and on a fresh install), and the most they reach.
inline constexpr int kRestFive = 6;
inline constexpr int kRestFour = 7;
inline constexpr int kCapFive = 16;
inline constexpr int kCapFour = 17;
// Up to here a threshold still grows by one with a pull that brought no five-star.
inline constexpr int kLastGrowingFive = kCapFive - 1;

// Three separate tests, not one answer: with the thresholds the game keeps (garantFoStar
// one above garantFiveStar) exactly one holds, but a restored record may overlap them, and
// then a roll passes two tests and runs both draws.
[[nodiscard]] constexpr bool isFiveStar(int roll, int garantFiveStar) {
    return roll <= garantFiveStar;
}
[[nodiscard]] constexpr bool isFourStar(int roll, int garantFoStar) {
    return garantFoStar <= roll && roll <= kLastFourStarRoll;
}
[[nodiscard]] constexpr bool isThreeStar(int roll) {
    return roll > kLastFourStarRoll;
}

// A ten-pull's best rarity so far (0 three-star, 1 four-star, 2 five-star) raised by one
// roll, as the pull's video sees the batch: the three tests in turn.
[[nodiscard]] constexpr int raisedBest(int best, int roll, int garantFiveStar, int garantFoStar) {
    if (isFiveStar(roll, garantFiveStar)) {
        best = 2;
    }
    if (isFourStar(roll, garantFoStar) && best != 2) {
        best = 1;
    }
    if (isThreeStar(roll) && best != 1 && best != 2) {
        best = 0;
    }
    return best;
}

// raisedBest over every roll of a batch, from `before`; `lowest` is the batch's lowest roll.
// Once a roll of any rarity is seen the best is the highest rarity seen (with `before`
// when that is one of the three). Without a gap between the five- and four-star ranges
// every roll has a rarity and the lowest has the highest, so the batch is not folded roll
// by roll; thresholds with a gap (a restored record) are.
[[nodiscard]] constexpr int batchBest(int before, std::span<const int> rolls, int lowest,
                                      int garantFiveStar, int garantFoStar) {
    if (garantFoStar > garantFiveStar + 1 || rolls.empty()) {
        int best = before;
        for (int roll : rolls) {
            best = raisedBest(best, roll, garantFiveStar, garantFoStar);
        }
        return best;
    }
    const int highest = isFiveStar(lowest, garantFiveStar) ? 2
                        : isFourStar(lowest, garantFoStar) ? 1
                                                           : 0;
    return before >= 0 && before <= 2 ? std::max(before, highest) : highest;
}

// A uniform roll from first..last, both included.
struct RollRange {
    int first;
    int last;
};
// Wish 1's five-star guarantee replaces the tenth roll by one strictly below the
// threshold; the four-star guarantee by one from the four-star threshold to the range's end.
[[nodiscard]] constexpr RollRange fiveStarGuaranteeRolls(int garantFiveStar) {
    return {0, garantFiveStar - 1};
}
[[nodiscard]] constexpr RollRange fourStarGuaranteeRolls(int garantFoStar) {
    return {garantFoStar, kLastFourStarRoll};
}

}  // namespace ww::roll
