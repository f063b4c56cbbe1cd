// The ad controllers, each on its own object, and what the ad service draws over the
// scene: the full-screen house ad with its countdown and close control, and the banner
// strip. Built last, so it is drawn above everything; the layers below keep the strip at
// the bottom free of anything the player needs. The ad buttons themselves live on
// the panels that offer them (menu_panels.cpp).
#include <stdexcept>
#include <string>

#include "ads/ads_initializer.h"
#include "ads/banner_scr1.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "platform/local_ad_service.h"
#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"

namespace ww {
namespace {

Button& buttonNamed(SceneKit& kit, const std::string& name) {
    SceneObject* o = kit.scene().find(name);
    Button* b = o != nullptr ? o->get<Button>() : nullptr;
    if (b == nullptr) {
        throw std::logic_error("the ads layer needs the button " + name);
    }
    return *b;
}

void buildControllers(SceneKit& kit, const SceneSettings& settings) {
    auto& init = kit.node("AdsInitializer", nullptr, {}).add<AdsInitializer>();
    init._androidGameId = settings.androidGameId;
    init._iOSGameId = settings.iOSGameId;
    init._testMode = settings.testMode;

    auto& banner = kit.node("BannerScr1", nullptr, {}).add<BannerScr1>();
    banner._bannerPosition = bannerPositionFrom(settings.bannerPosition);

    kit.node("butda3x2", nullptr, {}).add<butda3x2>()._showAdButton =
        &buttonNamed(kit, "PassesAdButton");
    kit.node("butda3x3", nullptr, {}).add<butda3x3>()._showAdButton =
        &buttonNamed(kit, "AttemptsAdButton");

    kit.node("InterstitialAd", nullptr, {}).add<InterstitialAd>();
}

// Where the service moves the banner is its own business; it starts hidden at the top
// left. It is made before the full-screen ad, so a house ad on show covers it.
void buildBanner(SceneKit& kit) {
    SceneObject& banner =
        kit.node(std::string(ad_view::kBanner), nullptr,
                 {0.0F, 0.0F, LocalAdService::kBannerWidth, LocalAdService::kBannerHeight}, false);
    banner.add<Image>(kit.sprite("panel"));
    kit.label("AdBannerText", &banner,
              {0.0F, 20.0F, LocalAdService::kBannerWidth, LocalAdService::kBannerHeight - 40.0F},
              "WISHWELL · PLAY OFFLINE, PULL FOR FREE", captionStyle());
}

void buildOverlay(SceneKit& kit) {
    SceneObject& overlay =
        kit.panel(std::string(ad_view::kOverlay), nullptr, kFullScreen, "star_field");
    // Our own house ad, which carries no wish title in any language.
    Button& houseAd = kit.button(std::string(ad_view::kHouseAd), &overlay,
                                 {140.0F, 290.0F, 800.0F, 1200.0F}, {}, "house_ad");
    // The call to action on the picture's gold button (its lower part, as painted).
    kit.label("AdHouseAdCall", &houseAd.owner(), {300.0F, 1302.0F, 480.0F, 104.0F}, "PLAY FREE",
              {44.0F, {0.16F, 0.08F, 0.3F, 1.0F}, TextAlign::Center, true, false});
    kit.label(std::string(ad_view::kHouseAdText), &overlay, {90.0F, 1520.0F, 900.0F, 200.0F},
              "WISHWELL: EIGHT WISHES, NOT ONE COIN. COME BACK AND PULL AGAIN!", bodyStyle());
    kit.label(std::string(ad_view::kCountdown), &overlay, {900.0F, 60.0F, 140.0F, 100.0F}, {},
              titleStyle());
    kit.label(std::string(ad_view::kTestLine), &overlay, {160.0F, 170.0F, 760.0F, 100.0F},
              "TEST AD: NOTHING HERE IS A REAL ADVERTISEMENT", captionStyle());
    kit.closeButton(std::string(ad_view::kClose), &overlay, {40.0F, 60.0F, 100.0F, 100.0F}, {});
}

}  // namespace

void buildAdsLayer(SceneKit& kit, MenuScript& /*menu*/, const SceneSettings& settings) {
    buildControllers(kit, settings);
    buildBanner(kit);
    buildOverlay(kit);
}

}  // namespace ww
