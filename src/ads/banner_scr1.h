// The banner: asks for it 6 seconds after the scene starts, at the position the scene
// chose, and shows it as soon as it has loaded. One request per creation; an error is
// only written to the debug log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/controller.h"

namespace ww {

class BannerScr1 final : public Controller {
  public:
    static constexpr double kFirstRequestSeconds = 6.0;

    BannerPosition _bannerPosition = BannerPosition::TOP_LEFT;
    std::string _androidAdUnitId = "Banner_Android";
    std::string _iOSAdUnitId = "Banner_iOS";
    std::string _adUnitId;

    // Created: the placement is chosen. Scene start: the position goes to the service
    // before anything is requested, then the wait for the one load begins.
    void onCreate() override;
    void onSceneStart() override;
    void onDestroy() override;
    [[nodiscard]] std::string_view className() const override { return "BannerScr1"; }
    [[nodiscard]] std::vector<Operation> operations() override;

    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();

    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
    void OnBannerClicked() {}
    void OnBannerHidden() {}
    void OnBannerShown() {}

  private:
    // The time-stepped task: wait, then one load.
    void LoadAdBanner();
};

}  // namespace ww
