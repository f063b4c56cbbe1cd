// The pity outlook, stepped with the single pull's law and the ten-pull's counter.
#include "odds/pity_outlook.h"

#include <stdexcept>
#include <string>

#include "odds/pull_steps.h"
#include "odds/wish_odds.h"
#include "warp/wish_table.h"

namespace ww::odds {
namespace {

// Far more ten-pulls than play ever needs to reach the guarantee; a counter that needs
// more was written by hand, and a count that large tells the player nothing.
constexpr int kLongestWait = kTablePulls / kTenPullResults;

ResultLaw nextSingleFrom(int garantFiveStar, int& fiveAfterMiss) {
    const StepLaw law = singlePullLaws(garantFiveStar).front();
    fiveAfterMiss = law.fiveWithoutFiveStar;
    return law.result[0];
}

}  // namespace

PityOutlook pityOutlook(int wish, const PityState& state) {
    if (wish < 1 || wish > kWishCount) {
        throw std::invalid_argument("there is no wish " + std::to_string(wish));
    }
    if (const std::string reason = unsupportedReason(state); !reason.empty()) {
        throw std::invalid_argument(reason);
    }
    PityOutlook outlook;
    int five = state.garantFiveStar;
    int afterMiss = 0;
    outlook.nextFive = nextSingleFrom(five, afterMiss).five;
    int ignored = 0;
    outlook.perMiss = nextSingleFrom(afterMiss, ignored).five - outlook.nextFive;
    // Misses raise the threshold until it stands still; that is as high as it goes.
    outlook.highestFive = outlook.nextFive;
    for (int step = roll::kRestFive; step <= roll::kCapFive && afterMiss != five; ++step) {
        five = afterMiss;
        outlook.highestFive = nextSingleFrom(five, afterMiss).five;
    }

    const WishRow& row = wishRow(wish);
    if (row.fiveStarGuarantee) {
        int pulls = state.wishPulls;
        for (int tenPull = 1; tenPull <= kLongestWait; ++tenPull) {
            const CounterStep next = tenPullCounter(pulls, true);
            if (next.guarantee) {
                outlook.tenPullsToGuarantee = tenPull;
                break;
            }
            pulls = next.pullsAfter;
        }
    }
    return outlook;
}

}  // namespace ww::odds
