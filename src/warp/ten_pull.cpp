// The ten-pull: one payment, ten rolls, one threshold update for the batch, the guarantees
// on the tenth roll, then the steps that reveal the results one at a time.
#include "platform/random.h"
#include "platform/services.h"
#include "state/menu_script.h"
#include "state/saturating.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

constexpr int kRollCount = 1000;
constexpr int kLastFourStarRoll = 51;
constexpr int kBatch = 10;
// Wish 1's five-star guarantee comes with every 50 pulls on it.
constexpr int kGuaranteePulls = 50;

}  // namespace

void MenuScript::foldIntoMaxDropRare(int roll) {
    if (roll <= garantFiveStar) {
        maxDropRare = 2;
    }
    if (garantFoStar <= roll && roll <= kLastFourStarRoll && maxDropRare != 2) {
        maxDropRare = 1;
    }
    if (roll > kLastFourStarRoll) {
        if (maxDropRare != 1 && maxDropRare != 2) {
            maxDropRare = 0;
        }
    }
}

void MenuScript::tenPull(const WishRow& wish) {
    if (countBillets < wish.tenPullPasses) {
        NoBilletsBg->setShown(true);
        return;
    }
    if (wish.tenPullAttempts > 0 && countStartWarp < wish.tenPullAttempts) {
        NoPopitkiBg->setShown(true);
        return;
    }
    if (wish.tenPullAttempts > 0) {
        addSaturating(countStartWarp, -wish.tenPullAttempts);
    }
    addSaturating(countBillets, -wish.tenPullPasses);
    summonTenIndex = 0;
    this->*wish.tenFlag = true;
    addSaturating(this->*wish.pulls, kBatch);

    // The video shows the best roll against the thresholds before the batch moves them.
    for (int& roll : randomDrop_First) {
        roll = services().random.range(0, kRollCount);
        foldIntoMaxDropRare(roll);
    }
    CheckUpGarant_x10();

    int& pulls = this->*wish.pulls;
    if (wish.fiveStarGuarantee && pulls >= kGuaranteePulls) {
        addSaturating(pulls, -kGuaranteePulls);
        randomDrop_First[kBatch - 1] = rollBetween(0, garantFiveStar - 1);
        maxDropRare = 2;
    } else if (maxDropRare != 2) {
        // Four-star guarantee: a batch without a five-star ends on a four-star.
        maxDropRare = 1;
        randomDrop_First[kBatch - 1] = rollBetween(garantFoStar, kLastFourStarRoll);
    }

    Summon(wish.tenStep());
    startPullVideo();
}

void MenuScript::tenPullStep(const WishRow& wish) {
    if (summonTenIndex > 9) {
        return;
    }
    const int r = randomDrop_First.at(static_cast<std::size_t>(summonTenIndex));
    // Against the thresholds as they stand after the batch update: a roll the batch saw
    // as four-star can come out as five-star here.
    if (r <= garantFiveStar) {
        drawFiveStar(wish, true);
    }
    if (garantFoStar <= r && r <= kLastFourStarRoll) {
        drawFourStar(wish, true);
    }
    if (r > kLastFourStarRoll) {
        drawThreeStar(true);
    }
    ++summonTenIndex;
}

#define WW_DEFINE_TEN_PULL(name, wish) \
    void MenuScript::name() {          \
        tenPull(wishRow(wish));        \
    }
WW_TEN_PULL_FAMILY(WW_DEFINE_TEN_PULL)
#undef WW_DEFINE_TEN_PULL

}  // namespace ww
