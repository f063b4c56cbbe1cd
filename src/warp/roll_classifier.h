// What a roll of the pulls is: the range rolls come from, the three rarity tests against
// the pity thresholds, the thresholds' resting and capped values, and the narrower ranges
// the ten-pull's guarantees draw from. The pulls, the grid's reset and the odds read these.
#pragma once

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
