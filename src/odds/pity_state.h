// The part of the game's state that the odds of a wish depend on: the two pity thresholds
// and the wish's pull counter (on wish 1 its way to the five-star guarantee).
#pragma once

#include <string>

#include "warp/roll_classifier.h"

namespace ww::odds {

struct PityState {
    int garantFiveStar = roll::kRestFive;
    int garantFoStar = roll::kRestFour;
    int wishPulls = 0;  // countWarp_K of the wish
};

// Empty when play can hold these thresholds (one apart, from resting to capped); else,
// in words, why the odds cannot be worked out from them. A hand-edited record can hold
// others, and the game then plays rules the odds do not model until its next five-star.
[[nodiscard]] std::string unsupportedReason(const PityState& state);

}  // namespace ww::odds
