// A full-screen ad between moments of play: loaded and shown when a control of the scene
// asks, and loaded again after every show. It pays nothing and keeps no state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/controller.h"

namespace ww {

class InterstitialAd final : public Controller, public AdLoadListener, public AdShowListener {
  public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOSAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;

    // Created: the placement is chosen; nothing is requested until a control asks.
    void onCreate() override;
    [[nodiscard]] std::string_view className() const override { return "InterstitialAd"; }
    [[nodiscard]] std::vector<Operation> operations() override;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(const std::string& /*placementId*/) override {}
    void OnAdFailedToLoad(const std::string& placementId, AdLoadError error,
                          const std::string& message) override;
    void OnAdShowFailure(const std::string& placementId, AdShowError error,
                         const std::string& message) override;
    void OnAdShowStart(const std::string& /*placementId*/) override {}
    void OnAdShowClick(const std::string& /*placementId*/) override {}
    void OnAdShowComplete(const std::string& placementId, AdShowCompletionState state) override;
};

}  // namespace ww
