#include "screens/kitten_slideshow.h"

#include <cmath>
#include <cstddef>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace ww {

void KittenSlideshow::onFrame() {
    Scheduler& scheduler = services().scheduler;
    if (!CatBg->isVisible() || KittenSprites.empty()) {
        openedAt_.reset();
        if (wake_) {
            scheduler.cancel(*wake_);
            wake_.reset();
        }
        // Closed, with no photo's wake pending: every frame with the panel hidden would
        // do the same nothing until it is shown again.
        sleepUntilShown(*CatBg);
        return;
    }
    const double now = services().clock.now();
    if (!openedAt_) {
        openedAt_ = now;
    }
    const auto step = static_cast<std::size_t>(std::floor((now - *openedAt_) / kSecondsPerPhoto));
    KittenPhoto->setSprite(KittenSprites[step % KittenSprites.size()]);
    if (!wake_) {
        const double next = *openedAt_ + static_cast<double>(step + 1) * kSecondsPerPhoto;
        wake_ = scheduler.after(
            next - now, [this] { wake_.reset(); }, this);
    }
}

}  // namespace ww
