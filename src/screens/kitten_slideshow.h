// The kitten slideshow on CatBg: while the panel is on screen it shows the kitten photos
// one after another, a few seconds each, and starts again from the first each time the
// panel opens.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/sprite.h"

namespace ww {

class KittenSlideshow final : public Controller {
  public:
    static constexpr double kSecondsPerPhoto = 2.5;

    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* CatBg = nullptr;
    Image* KittenPhoto = nullptr;
    std::vector<Sprite*> KittenSprites;

    // Every frame: picks the photo for the time the panel has been open.
    void onFrame() override;

    [[nodiscard]] std::string_view className() const override { return "KittenSlideshow"; }

  private:
    std::optional<double> openedAt_;
    // A delayed call at the next change of photo: a window that sleeps while nothing
    // changes wakes for it, so the slideshow moves on by itself.
    std::optional<Scheduler::TaskId> wake_;
};

}  // namespace ww
