/*
 * Runs a loop of load, enable button, show, pay, load again, driven by the ad service calling back
 * into this object. The button is the gate: it is disabled at creation and on each show, and only
 * a load of this controller's own placement enables it. isShowMega ties a payment to one show, and
 * the reward rule given by the subclass decides which MenuScript field changes and how.
 */
#include "ads/rewarded_ad.h"

#include <stdexcept>

#include "ads/ad_placement.h"
#include "platform/debug_log.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "state/menu_script.h"
#include "state/saturating.h"

namespace ww {

butda3x2::butda3x2()
    : RewardedAdController(
          {&MenuScript::countBillets, RewardRule::How::Add, 160, "Complete +160"}) {}

butda3x3::butda3x3()
    : RewardedAdController(
          {&MenuScript::countStartWarp, RewardRule::How::Set, 50, "Complete +50"}) {}

void RewardedAdController::onCreate() {
    _adUnitId = placementFor(services().runtime, _androidAdUnitId, _iOSAdUnitId);
    if (_showAdButton != nullptr) {
        _showAdButton->setInteractable(false);
    }
}

void RewardedAdController::onSceneStart() {
    LoadAdRewarded();
}

void RewardedAdController::onDestroy() {
    // Both the delayed first load and the button binding capture this, so both must go before the
    // object does.
    services().scheduler.cancelOwner(this);
    if (_showAdButton != nullptr && showBinding_) {
        _showAdButton->removeBinding(*showBinding_);
        showBinding_.reset();
    }
}

std::vector<Operation> RewardedAdController::operations() {
    return {
        {"LoadAd", false, [this](int) { LoadAd(); }},
        {"ShowAd", false, [this](int) { ShowAd(); }},
    };
}

void RewardedAdController::LoadAdRewarded() {
    services().scheduler.after(
        kFirstLoadSeconds, [this] { LoadAd(); }, this);
}

void RewardedAdController::LoadAd() {
    services().log.write("Loading Ad: " + _adUnitId);
    if (AdService* ads = services().ads) {
        ads->load(_adUnitId, this);
    }
}

void RewardedAdController::ShowAd() {
    if (_showAdButton != nullptr) {
        _showAdButton->setInteractable(false);
    }
    // Opens the payment for this show; OnAdShowComplete closes it again once the reward is paid.
    isShowMega = false;
    if (AdService* ads = services().ads) {
        ads->show(_adUnitId, this);
    }
}

void RewardedAdController::OnAdLoaded(const std::string& placementId) {
    services().log.write("Ad Loaded: " + placementId);
    // A load of another placement is logged but must not enable this button.
    if (placementId != _adUnitId || _showAdButton == nullptr) {
        return;
    }
    // However many ads load, a press makes one show request.
    if (!showBinding_) {
        // The id is kept so that onDestroy can remove the binding, and its presence marks the
        // button as already bound.
        showBinding_ = _showAdButton->addBinding([this] { ShowAd(); });
    }
    _showAdButton->setInteractable(true);
}

void RewardedAdController::OnAdFailedToLoad(const std::string& placementId, AdLoadError error,
                                            const std::string& message) {
    services().log.write("Error loading Ad Unit " + placementId + ": " + std::string(name(error)) +
                         " - " + message);
}

void RewardedAdController::OnAdShowFailure(const std::string& placementId, AdShowError error,
                                           const std::string& message) {
    services().log.write("Error showing Ad Unit " + placementId + ": " + std::string(name(error)) +
                         " - " + message);
}

void RewardedAdController::OnAdShowComplete(const std::string& placementId,
                                            AdShowCompletionState state) {
    // A skipped ad ends here as well: it pays nothing and requests no new ad from this method.
    if (placementId != _adUnitId || state != AdShowCompletionState::COMPLETED) {
        return;
    }
    services().log.write("Local Ads Rewarded Ad Completed");
    // A second completion report for the same show finds the flag set and pays nothing, though it
    // still asks for the next ad.
    if (!isShowMega) {
        applyReward();
        services().log.write(std::string(reward_.logLine));
        isShowMega = true;
    }
    // The next ad, straight away and without the "Loading Ad" line.
    if (AdService* ads = services().ads) {
        ads->load(_adUnitId, this);
    }
}

void RewardedAdController::applyReward() {
    // Looked up at the moment of the reward, as the scene may have changed since.
    SceneObject* camera = scene().find("Main Camera");
    MenuScript* menu = camera != nullptr ? camera->get<MenuScript>() : nullptr;
    if (menu == nullptr) {
        // The throw leaves isShowMega false, because the flag is set only after the reward has
        // been applied.
        throw std::logic_error("no MenuScript on \"Main Camera\" to pay the reward to");
    }
    int& field = menu->*reward_.field;
    if (reward_.how == RewardRule::How::Add) {
        addSaturating(field, reward_.amount);
    } else {
        // Replaces the count instead of adding to it: with an amount of 50, a field at 12 becomes
        // 50, not 62.
        field = reward_.amount;
    }
}

}  // namespace ww
