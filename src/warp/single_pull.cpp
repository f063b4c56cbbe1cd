// A press on a pull button: the dispatch of Summon, the single pull of every wish, and
// the start of the pull clip shared with the ten-pull.
#include <cstdint>

#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/video_player.h"
#include "state/menu_script.h"
#include "state/saturating.h"
#include "warp/pool_draws.h"
#include "warp/roll_between.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

constexpr int kLastStep = 15;
constexpr double kMenuHideDelay = 0.8;

}  // namespace

void MenuScript::Summon(int i) {
    // The panel starts on the card display; a hero's picture switches it over. A save
    // reading ahead to the results still to come shows nothing.
    if (!lookingAhead_) {
        BookAnimObj->setShown(true);
        LootHeroesObj->setShown(false);
    }
    if (i < 0 || i > kLastStep) {
        return;
    }
    const WishRow& wish = wishRowOfStep(i);
    if (i % 2 == 0) {
        singlePull(wish);
    } else {
        tenPullStep(wish);
    }
}

void MenuScript::singlePull(const WishRow& wish) {
    // Passes are tested before attempts: with neither left, the passes panel shows.
    if (countBillets < kSinglePullCost) {
        NoBilletsBg->setShown(true);
        return;
    }
    if (wish.tenPullAttempts > 0 && countStartWarp < kSinglePullCost) {
        NoPopitkiBg->setShown(true);
        return;
    }
    addSaturating(countBillets, -kSinglePullCost);
    if (wish.tenPullAttempts > 0) {
        addSaturating(countStartWarp, -kSinglePullCost);
    }
    this->*wish.singleFlag = true;
    addSaturating(this->*wish.pulls, 1);

    // The thresholds move first, so this pull already counts towards the pity.
    CheckUpGarant();
    const int roll = services().random.draw(0, roll::kRollCount);
    randomDrop_First[0] = roll;

    // Three separate tests: with thresholds as the game keeps them exactly one holds.
    if (roll::isFiveStar(roll, garantFiveStar)) {
        maxDropRare = 2;
        drawFiveStar(wish, false);
    }
    if (roll::isFourStar(roll, garantFoStar)) {
        if (maxDropRare != 2) {
            maxDropRare = 1;
        }
        drawFourStar(wish, false);
    }
    if (roll::isThreeStar(roll)) {
        if (maxDropRare != 1 && maxDropRare != 2) {
            maxDropRare = 0;
        }
        drawThreeStar(false);
    }
    startPullVideo();
}

void MenuScript::startPullVideo() {
    SetSum(maxDropRare);
    FakeBg_1->setShown(true);
    // The cover belongs to the newest pull: once its result is closed or its grid is up, a
    // late call must not hide the menu the player is back on. An earlier pull's cover
    // still waiting is moved to this pull's time rather than left to run for nothing; one
    // that cannot be moved (it is in the batch of calls running now) is cancelled.
    Scheduler& scheduler = services().scheduler;
    if (!scheduler.delay(menuHide_, kMenuHideDelay)) {
        scheduler.cancel(menuHide_);
        menuHide_ = scheduler.after(
            kMenuHideDelay,
            [this] {
                if (pullOnShow()) {
                    WaitSumExit();
                }
            },
            this);
    }
}

void MenuScript::SetSum(int i) {
    // The scene's check has found the three clips.
    VideoPlayer& player = *BgSummon;
    player.playClip(i >= 0 && i <= 2 ? SumVideo[static_cast<std::size_t>(i)] : player.clip());
    bgSummonClip = true;
}

void MenuScript::WaitSumExit() {
    MenuBg->setShown(false);
    FakeBg_1->setShown(true);
}

}  // namespace ww
