// The ad controllers, each on its own object, and what the ad service draws over the
// scene: the full-screen house ad with its countdown and close control, and the banner
// strip. Built last, so it is drawn above everything; the layers below keep the strip at
// the bottom free of anything the player needs. The ad buttons themselves live on
// the panels that offer them (menu_panels.cpp).
#include <stdexcept>
#include <string>

#include "ads/ad_language.h"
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
    kit.node("AdLanguage", nullptr, {}).add<AdLanguage>();
}

// Where the service moves the banner is its own business; it starts hidden at the top
// left. It is made before the full-screen ad, so a house ad on show covers it.
void buildBanner(SceneKit& kit) {
    SceneObject& banner =
        kit.node(std::string(ad_view::kBanner), nullptr,
                 {0.0F, 0.0F, LocalAdService::kBannerWidth, LocalAdService::kBannerHeight}, false);
    banner.add<Image>(kit.sprite("panel"));
    // The service writes the strip's words, in the player's language.
    kit.label(std::string(ad_view::kBannerText), &banner,
              {0.0F, 20.0F, LocalAdService::kBannerWidth, LocalAdService::kBannerHeight - 40.0F},
              {}, captionStyle());
}

void buildOverlay(SceneKit& kit) {
    SceneObject& overlay =
        kit.panel(std::string(ad_view::kOverlay), nullptr, kFullScreen, "star_field");
    // Our own house ad, which carries no wish title in any language.
    Button& houseAd = kit.button(std::string(ad_view::kHouseAd), &overlay,
                                 {140.0F, 290.0F, 800.0F, 1200.0F}, {}, "house_ad");
    // Every text here is the service's to write, in the player's language.
    // The call to action on the picture's gold button (its lower part, as painted).
    kit.label(std::string(ad_view::kHouseAdCall), &houseAd.owner(),
              {300.0F, 1302.0F, 480.0F, 104.0F}, {},
              {44.0F, {0.16F, 0.08F, 0.3F, 1.0F}, TextAlign::Center, true, false});
    kit.label(std::string(ad_view::kHouseAdText), &overlay, {90.0F, 1520.0F, 900.0F, 200.0F}, {},
              bodyStyle());
    kit.label(std::string(ad_view::kCountdown), &overlay, {860.0F, 60.0F, 180.0F, 100.0F}, {},
              titleStyle());
    kit.label(std::string(ad_view::kTestLine), &overlay, {160.0F, 170.0F, 760.0F, 100.0F}, {},
              captionStyle());
    // Wide enough for the word beside the cross.
    kit.closeButton(std::string(ad_view::kClose), &overlay, {40.0F, 60.0F, 320.0F, 100.0F}, {});
}

}  // namespace

void buildAdsLayer(SceneKit& kit, MenuScript& /*menu*/, const SceneSettings& settings) {
    buildControllers(kit, settings);
    buildBanner(kit);
    buildOverlay(kit);
}

}  // namespace ww
