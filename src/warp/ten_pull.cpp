// The ten-pull: one payment, ten rolls, one threshold update for the batch, the guarantees
// on the tenth roll, then the steps that reveal the results one at a time.
#include <algorithm>

#include "platform/random.h"
#include "platform/services.h"
#include "state/menu_script.h"
#include "state/saturating.h"
#include "warp/pool_draws.h"
#include "warp/roll_between.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

constexpr int kBatch = kTenPullResults;

}  // namespace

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
    // Nothing reads maxDropRare between the rolls: the batch's best is written once.
    services().random.drawEach(randomDrop_First, 0, roll::kRollCount);
    const int lowest = *std::min_element(randomDrop_First.begin(), randomDrop_First.end());
    maxDropRare =
        roll::batchBest(maxDropRare, randomDrop_First, lowest, garantFiveStar, garantFoStar);
    CheckUpGarant_x10();

    int& pulls = this->*wish.pulls;
    if (wish.fiveStarGuarantee && pulls >= kGuaranteePulls) {
        addSaturating(pulls, -kGuaranteePulls);
        const roll::RollRange five = roll::fiveStarGuaranteeRolls(garantFiveStar);
        randomDrop_First[kBatch - 1] = rollBetween(five.first, five.last);
        maxDropRare = 2;
    } else if (maxDropRare != 2) {
        // Four-star guarantee: a batch without a five-star ends on a four-star.
        maxDropRare = 1;
        const roll::RollRange four = roll::fourStarGuaranteeRolls(garantFoStar);
        randomDrop_First[kBatch - 1] = rollBetween(four.first, four.last);
    }

    Summon(wish.tenStep());
    startPullVideo();
}

void MenuScript::tenPullStep(const WishRow& wish) {
    pool::LivePanel out(*this, true);
    PoolDraws::step(*this, wish, out);
}

#define WW_DEFINE_TEN_PULL(name, wish) \
    void MenuScript::name() {          \
        tenPull(wishRow(wish));        \
    }
WW_TEN_PULL_FAMILY(WW_DEFINE_TEN_PULL)
#undef WW_DEFINE_TEN_PULL

}  // namespace ww
