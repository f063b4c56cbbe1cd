#include "screens/kitten_slideshow.h"

#include <cmath>
#include <cstddef>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace ww {

void KittenSlideshow::onFrame() {
    if (!CatBg->isVisible() || KittenSprites.empty()) {
        openedAt_.reset();
        return;
    }
    const double now = services().clock.now();
    if (!openedAt_) {
        openedAt_ = now;
    }
    const auto step = static_cast<std::size_t>(std::floor((now - *openedAt_) / kSecondsPerPhoto));
    KittenPhoto->setSprite(KittenSprites[step % KittenSprites.size()]);
}

}  // namespace ww
