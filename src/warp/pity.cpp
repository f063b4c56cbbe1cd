// The two pity thresholds: a roll up to garantFiveStar is a five-star result, a roll from
// garantFoStar to 51 a four-star one. They always move together, one apart; every change
// to them is here (the grid's reset lives in the frame loop).
#include "state/menu_script.h"
#include "state/saturating.h"
#include "warp/roll_classifier.h"

namespace ww {

using roll::kCapFive;
using roll::kCapFour;
using roll::kLastGrowingFive;
using roll::kRestFive;
using roll::kRestFour;

void MenuScript::CheckUpGarant() {
    if (maxDropRare == 2) {
        garantFiveStar = kRestFive;
        garantFoStar = kRestFour;
    } else if (garantFiveStar <= kLastGrowingFive) {
        // A restored record may hold anything in garantFoStar: no wrap-around.
        addSaturating(garantFiveStar, 1);
        addSaturating(garantFoStar, 1);
    }
}

void MenuScript::CheckUpGarant_x10() {
    if (maxDropRare == 2) {
        if (GetLootBgEndx10->isShown()) {
            garantFiveStar = kRestFive;
            garantFoStar = kRestFour;
        }
    } else if (garantFiveStar <= kLastGrowingFive) {
        garantFiveStar = kCapFive;
        garantFoStar = kCapFour;
    }
}

void MenuScript::ResetGarant() {
    if (maxDropRare != 2) {
        return;
    }
    if (GetLootBgEndx10->isShown()) {
        garantFiveStar = kRestFive;
        garantFoStar = kRestFour;
    }
    const bool singleOnShow = isSumOdinochni || isSumOdinochni_2 || isSumOdinochni_3 ||
                              isSumOdinochni_4 || isSumOdinochni_5 || isSumOdinochni_6 ||
                              isSumOdinochni_7 || isSumOdinochni_8;
    if (singleOnShow) {
        garantFiveStar = kRestFive;
        garantFoStar = kRestFour;
    }
}

}  // namespace ww
