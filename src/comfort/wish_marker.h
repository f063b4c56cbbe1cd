// Marks the wish on show on its selector, so the player sees which of the visible wishes
// the pull buttons belong to. The mark is a child of the selector: it turns pages with
// it, and it follows the menu's background, the one record of the wish on show.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/controller.h"

namespace ww {

class MenuScript;
class Sprite;

class WishMarker final : public Controller {
  public:
    // One mark per selector, wish k at k - 1; bound by the scene builder.
    std::vector<SceneObject*> marks;

    // Once the main controller exists (it is created first).
    void onCreate() override;
    // Every frame, after the menu's own loop has set the background.
    void onFrame() override;
    [[nodiscard]] std::string_view className() const override { return "WishMarker"; }

  private:
    MenuScript* menu_ = nullptr;
    // The background last looked up among the wishes' and the wish it is.
    std::optional<const Sprite*> background_;
    int wish_ = 0;
};

}  // namespace ww
