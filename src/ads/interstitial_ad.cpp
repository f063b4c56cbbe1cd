#include "ads/interstitial_ad.h"

#include "ads/ad_placement.h"
#include "platform/debug_log.h"
#include "platform/services.h"

namespace ww {

void InterstitialAd::onCreate() {
    _adUnitId = placementFor(services().runtime, _androidAdUnitId, _iOSAdUnitId);
}

std::vector<Operation> InterstitialAd::operations() {
    return {
        {"LoadAd", false, [this](int) { LoadAd(); }},
        {"ShowAd", false, [this](int) { ShowAd(); }},
    };
}

void InterstitialAd::LoadAd() {
    services().log.write("Loading Ad: " + _adUnitId);
    if (AdService* ads = services().ads) {
        ads->load(_adUnitId, this);
    }
}

void InterstitialAd::ShowAd() {
    // No check that an ad has loaded: the service answers that itself.
    services().log.write("Showing Ad: " + _adUnitId);
    if (AdService* ads = services().ads) {
        ads->show(_adUnitId, this);
    }
}

// The failure lines name this controller's own placement, whatever the service passed.
void InterstitialAd::OnAdFailedToLoad(const std::string& /*placementId*/, AdLoadError error,
                                      const std::string& message) {
    services().log.write("Error loading Ad Unit: " + _adUnitId + " - " + std::string(name(error)) +
                         " - " + message);
}

void InterstitialAd::OnAdShowFailure(const std::string& /*placementId*/, AdShowError error,
                                     const std::string& message) {
    services().log.write("Error showing Ad Unit " + _adUnitId + ": " + std::string(name(error)) +
                         " - " + message);
}

void InterstitialAd::OnAdShowComplete(const std::string& /*placementId*/,
                                      AdShowCompletionState /*state*/) {
    // Skipped or watched, the next one is loaded.
    LoadAd();
}

}  // namespace ww
