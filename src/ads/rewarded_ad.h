// The rewarded-ad controllers: one design, a different reward. Each keeps one rewarded ad
// loaded, lets its button be pressed while an ad is ready, shows the ad on a press and
// pays its reward into MenuScript when the ad was watched to the end. butda3x2 refills
// the passes, butda3x3 restores wish 1's attempts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/button.h"
#include "platform/controller.h"

namespace ww {

class MenuScript;

// What a fully watched ad pays: one field of MenuScript, raised or set.
struct RewardRule {
    enum class How { Add, Set };
    int MenuScript::*field;
    How how;
    int amount;
    std::string_view logLine;
};

class RewardedAdController : public Controller, public AdLoadListener, public AdShowListener {
  public:
    static constexpr double kFirstLoadSeconds = 3.0;

    Button* _showAdButton = nullptr;
    std::string _androidAdUnitId = "Android_Rewarded";
    std::string _iOSAdUnitId = "Rewarded_iOS";
    std::string _adUnitId;
    bool isShowMega = false;

    // Created: the placement is chosen and the button cannot be pressed yet. Scene
    // start: the wait for the first load begins. Destroyed: the button's binding goes.
    void onCreate() override;
    void onSceneStart() override;
    void onDestroy() override;
    [[nodiscard]] std::vector<Operation> operations() override;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, AdLoadError error,
                          const std::string& message) override;
    void OnAdShowFailure(const std::string& placementId, AdShowError error,
                         const std::string& message) override;
    void OnAdShowStart(const std::string& /*placementId*/) override {}
    void OnAdShowClick(const std::string& /*placementId*/) override {}
    void OnAdShowComplete(const std::string& placementId, AdShowCompletionState state) override;

  protected:
    explicit RewardedAdController(RewardRule reward) : reward_(reward) {}

  private:
    // The time-stepped task: wait, then the first load.
    void LoadAdRewarded();
    void applyReward();

    RewardRule reward_;
    std::optional<Button::BindingId> showBinding_;
};

class butda3x2 final : public RewardedAdController {
  public:
    butda3x2();
    [[nodiscard]] std::string_view className() const override { return "butda3x2"; }
};

class butda3x3 final : public RewardedAdController {
  public:
    butda3x3();
    [[nodiscard]] std::string_view className() const override { return "butda3x3"; }
};

}  // namespace ww
