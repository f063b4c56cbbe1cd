// Which wish the menu shows, read from its background, and the mark on that selector.
#include "comfort/wish_marker.h"

#include <cstddef>

#include "content/picture.h"
#include "screens/main_camera.h"
#include "state/menu_script.h"

namespace ww {

void WishMarker::onCreate() {
    menu_ = &mainCameraMenu(scene());
}

void WishMarker::onFrame() {
    const Sprite* shown = menu_->MenuBgPhone->sprite();
    // The backgrounds are bound with the scene, so the same one is the same wish.
    if (!background_ || *background_ != shown) {
        wish_ = 0;
        for (std::size_t i = 0; i < menu_->MenuBgSprites.size() && wish_ == 0; ++i) {
            if (menu_->MenuBgSprites[i] == shown) {
                wish_ = content::wishOfBackground(static_cast<int>(i));
            }
        }
        background_ = shown;
    }
    const int wish = wish_;
    // Before a language is chosen the background is none of the wishes': nothing marked.
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k]->setShown(static_cast<int>(k) + 1 == wish);
    }
}

}  // namespace ww
