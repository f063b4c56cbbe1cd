// The store's notice strip, mid-screen and above every other layer, taking no taps.
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/store_notice.h"

namespace ww {

void buildNoticeLayer(SceneKit& kit, MenuScript& menu) {
    auto& notice = kit.node("StoreNotice", nullptr, {}).add<StoreNoticeScript>();
    // Over the middle of the picture, where the menu keeps no control, clear of the wish
    // tabs and the close controls at the top and of the banner strip at the bottom.
    SceneObject& strip =
        kit.node("StoreNoticeStrip", nullptr, {60.0F, 660.0F, 960.0F, 190.0F}, false);
    strip.add<Image>(kit.sprite("panel"));
    notice.NoticeStrip = &strip;
    notice.NoticeText =
        &kit.label("StoreNoticeText", &strip, {90.0F, 675.0F, 900.0F, 160.0F}, {}, bodyStyle());
    notice.Menu = &menu;
}

}  // namespace ww
