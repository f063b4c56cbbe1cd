/*
 * Picks the game id for the running platform and starts the ad service with this object as
 * listener, so the result comes back through one of the two completion methods, which only write a
 * log line.
 */
#include "ads/ads_initializer.h"

#include "ads/ad_placement.h"
#include "platform/debug_log.h"
#include "platform/services.h"

namespace ww {

std::vector<Operation> AdsInitializer::operations() {
    return {{"InitializeAds", false, [this](int) { InitializeAds(); }}};
}

void AdsInitializer::InitializeAds() {
    Services& s = services();
    _gameId = placementFor(s.runtime, _androidGameId, _iOSGameId);
    // With no ad service the id is still chosen, but neither outcome is ever logged.
    if (s.ads != nullptr) {
        s.ads->initialize(_gameId, _testMode, this);
    }
}

void AdsInitializer::OnInitializationComplete() {
    services().log.write("Local Ads initialization complete.");
}

void AdsInitializer::OnInitializationFailed(AdInitializationError error,
                                            const std::string& message) {
    services().log.write("Local Ads initialization failed: " + std::string(name(error)) + " - " +
                         message);
}

}  // namespace ww
