// Which thresholds the odds can work from.
#include "odds/pity_state.h"

namespace ww::odds {

std::string unsupportedReason(const PityState& state) {
    const int five = state.garantFiveStar;
    const int four = state.garantFoStar;
    const bool inRange = five >= roll::kRestFive && five <= roll::kCapFive;
    // Only the five-star threshold is range-checked; the fixed distance then bounds the four-star
    // one as well. Raising just one of a resting pair fails here, though both numbers may look
    // plausible.
    const bool together = four - five == roll::kRestFour - roll::kRestFive;
    if (inRange && together) {
        // Callers test for emptiness and throw any other text as their error message.
        return {};
    }
    return "the thresholds " + std::to_string(five) + " and " + std::to_string(four) +
           " are not a pair that play produces (" + std::to_string(roll::kRestFive) + " and " +
           std::to_string(roll::kRestFour) + " up to " + std::to_string(roll::kCapFive) + " and " +
           std::to_string(roll::kCapFour) + ", one apart)";
}

}  // namespace ww::odds
