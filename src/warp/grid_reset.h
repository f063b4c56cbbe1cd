// The reset of the pity thresholds that a ten-pull's grid brings. The frame loop applies it
// while the grid is up; a save applies it to the record when the grid is up or would be
// reached by the reveal in progress, so both give the same thresholds.
#pragma once

#include <array>

#include "warp/roll_classifier.h"

namespace ww {

// Each roll of the batch is held against the five-star threshold as it stands, so after a
// reset the remaining rolls meet the resting value. Applying it again changes nothing.
inline void resetThresholdsForGrid(const std::array<int, 10>& rolls, int& fiveStar, int& fourStar) {
    for (int roll : rolls) {
        if (roll::isFiveStar(roll, fiveStar)) {
            fiveStar = roll::kRestFive;
            fourStar = roll::kRestFour;
        }
    }
}

}  // namespace ww
