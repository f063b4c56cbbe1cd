// The player's language handed to the ad service as it changes.
#include "ads/ad_language.h"

#include "platform/ad_service.h"
#include "platform/services.h"
#include "screens/main_camera.h"
#include "state/menu_script.h"

namespace ww {

void AdLanguage::onSceneStart() {
    menu_ = &mainCameraMenu(scene());
    tell();
}

void AdLanguage::onFrame() {
    if (menu_ != nullptr && menu_->language != told_) {
        tell();
    }
}

void AdLanguage::tell() {
    AdService* ads = services().ads;
    if (ads == nullptr) {
        return;
    }
    told_ = menu_->language;
    ads->setInterfaceLanguage(told_);
}

}  // namespace ww
