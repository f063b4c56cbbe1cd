// What the menu tells of a wish's pity in plain words: the next single pull's chance of a
// five-star, what each pull that misses adds to it and how far it climbs, and on the wish
// with the five-star guarantee how many ten-pulls bring it. Read from the same laws and
// counter rules as the rest of the odds, so the menu cannot say other than the odds screen.
#pragma once

#include <optional>

#include "odds/pity_state.h"

namespace ww::odds {

struct PityOutlook {
    double nextFive = 0.0;     // the next single pull brings a five-star
    double perMiss = 0.0;      // what a single pull without one adds; 0 once at the top
    double highestFive = 0.0;  // where pulls that miss take the chance, and hold it
    // The ten-pull that brings the guarantee, counted from the next one (1: the next);
    // empty on a wish without it, or when the counter is too far from play to say.
    std::optional<int> tenPullsToGuarantee;
};

// Throws std::invalid_argument for a wish outside 1..8 or thresholds the odds do not
// model (see unsupportedReason).
[[nodiscard]] PityOutlook pityOutlook(int wish, const PityState& state);

}  // namespace ww::odds
