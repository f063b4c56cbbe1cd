/*
 * Carries one banner from a delayed request to the screen. Creation fixes the placement, scene
 * start hands over the position and books the load, and the loaded callback goes straight on to
 * showing. Without an ad service each of these service calls is skipped quietly.
 */
#include "ads/banner_scr1.h"

#include "ads/ad_placement.h"
#include "platform/debug_log.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace ww {

void BannerScr1::onCreate() {
    _adUnitId = placementFor(services().runtime, _androidAdUnitId, _iOSAdUnitId);
}

void BannerScr1::onSceneStart() {
    if (AdService* ads = services().ads) {
        ads->setBannerPosition(_bannerPosition);
    }
    LoadAdBanner();
}

void BannerScr1::onDestroy() {
    // The waiting task holds a bare this, so it is cancelled here; otherwise it could fire on a
    // destroyed controller.
    services().scheduler.cancelOwner(this);
}

std::vector<Operation> BannerScr1::operations() {
    return {
        {"LoadBanner", false, [this](int) { LoadBanner(); }},
        {"ShowBannerAd", false, [this](int) { ShowBannerAd(); }},
        {"HideBannerAd", false, [this](int) { HideBannerAd(); }},
    };
}

void BannerScr1::LoadAdBanner() {
    // The last argument names the owner, which is what lets onDestroy cancel the wait.
    services().scheduler.after(
        kFirstRequestSeconds, [this] { LoadBanner(); }, this);
}

void BannerScr1::LoadBanner() {
    if (AdService* ads = services().ads) {
        ads->loadBanner(_adUnitId,
                        {[this] { OnBannerLoaded(); },
                         [this](const std::string& message) { OnBannerError(message); }});
    }
}

void BannerScr1::ShowBannerAd() {
    if (AdService* ads = services().ads) {
        ads->showBanner(_adUnitId, {[this] { OnBannerClicked(); }, [this] { OnBannerHidden(); },
                                    [this] { OnBannerShown(); }});
    }
}

void BannerScr1::HideBannerAd() {
    if (AdService* ads = services().ads) {
        ads->hideBanner(false);
    }
}

void BannerScr1::OnBannerLoaded() {
    services().log.write("Banner loaded");
    ShowBannerAd();
}

void BannerScr1::OnBannerError(const std::string& message) {
    // Nothing is requested again here; another load needs the LoadBanner operation.
    services().log.write("Banner Error: " + message);
}

}  // namespace ww
