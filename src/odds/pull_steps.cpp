// The purchases' laws, from the roll classifier and the threshold rules the pulls follow:
// a single pull raises the thresholds and rolls once; a ten-pull rolls ten against the
// thresholds before it, moves them once, puts its guarantee on the tenth roll and reveals
// every roll against the thresholds it left.
#include "odds/pull_steps.h"

#include <cmath>

#include "state/saturating.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww::odds {
namespace {

// garantFoStar rides one above garantFiveStar.
constexpr int kFourAbove = roll::kRestFour - roll::kRestFive;

// The rarity of a roll uniform over first..last, counting only the rolls `keep` takes,
// held against the thresholds five and five + 1.
template <class Keep>
ResultLaw lawOf(roll::RollRange range, int five, Keep keep) {
    double counts[3] = {0, 0, 0};
    double all = 0;
    for (int r = range.first; r <= range.last; ++r) {
        if (!keep(r)) {
            continue;
        }
        all += 1;
        counts[0] += roll::isFiveStar(r, five) ? 1 : 0;
        counts[1] += roll::isFourStar(r, five + kFourAbove) ? 1 : 0;
        counts[2] += roll::isThreeStar(r) ? 1 : 0;
    }
    return {counts[0] / all, counts[1] / all, counts[2] / all};
}

constexpr roll::RollRange kEveryRoll{0, roll::kRollCount - 1};

ResultLaw anyRoll(int five) {
    return lawOf(kEveryRoll, five, [](int) { return true; });
}

// A single pull's threshold update when no five-star is left unclosed.
int raisedBySingle(int five) {
    return five <= roll::kLastGrowingFive ? five + 1 : five;
}

// A ten-pull's update for a batch without a five-star.
int raisedByTen(int five) {
    return five <= roll::kLastGrowingFive ? roll::kCapFive : five;
}

}  // namespace

std::vector<StepLaw> singlePullLaws(int garantFiveStar) {
    const int five = raisedBySingle(garantFiveStar);
    StepLaw law;
    law.weight = 1.0;
    law.results = 1;
    law.result[0] = anyRoll(five);
    law.fiveWithoutFiveStar = five;
    return {law};
}

std::vector<StepLaw> tenPullLaws(int garantFiveStar, bool guarantee) {
    const int five = garantFiveStar;
    const int jumped = raisedByTen(five);
    auto notFive = [five](int r) { return !roll::isFiveStar(r, five); };
    const ResultLaw any = anyRoll(five);
    const double noFiveInBatch = std::pow(1.0 - any.five, kTenPullResults);
    auto guaranteed = [](int fiveAfter) {
        return lawOf(roll::fiveStarGuaranteeRolls(fiveAfter), fiveAfter, [](int) { return true; });
    };
    constexpr int last = kTenPullResults - 1;

    // With a five-star in the batch the thresholds stay and every roll is revealed as
    // rolled: the batch's law given at least one five-star is the plain law of ten rolls
    // less that of ten rolls without one.
    StepLaw plain{.weight = 1.0, .results = kTenPullResults, .fiveWithoutFiveStar = five};
    StepLaw lessNoFive{
        .weight = -noFiveInBatch, .results = kTenPullResults, .fiveWithoutFiveStar = five};
    const ResultLaw notFiveLaw = lawOf(kEveryRoll, five, notFive);
    for (int i = 0; i < kTenPullResults; ++i) {
        plain.result[i] = any;
        lessNoFive.result[i] = notFiveLaw;
    }
    // Without one the thresholds jump first, and the rolls are revealed against them.
    StepLaw jumpedBatch{
        .weight = noFiveInBatch, .results = kTenPullResults, .fiveWithoutFiveStar = jumped};
    const ResultLaw revealed = lawOf(kEveryRoll, jumped, notFive);
    for (int i = 0; i < last; ++i) {
        jumpedBatch.result[i] = revealed;
    }
    if (guarantee) {
        plain.result[last] = guaranteed(five);
        lessNoFive.result[last] = guaranteed(five);
        jumpedBatch.result[last] = guaranteed(jumped);
    } else {
        jumpedBatch.result[last] = lawOf(roll::fourStarGuaranteeRolls(jumped + kFourAbove), jumped,
                                         [](int) { return true; });
    }
    return {plain, lessNoFive, jumpedBatch};
}

CounterStep tenPullCounter(int wishPulls, bool wishHasGuarantee) {
    int pulls = wishPulls;
    addSaturating(pulls, kTenPullResults);
    if (wishHasGuarantee && pulls >= kGuaranteePulls) {
        addSaturating(pulls, -kGuaranteePulls);
        return {pulls, true};
    }
    return {pulls, false};
}

}  // namespace ww::odds
