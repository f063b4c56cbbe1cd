// The title of the wish on show, written over the full-screen wish background in the
// background's own language. The backgrounds carry no lettering, so a window draws the
// title as an ordinary label and knows nothing about wishes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/text_label.h"

namespace ww {

class WishTitle final : public Controller {
  public:
    // ---- scene references, bound by the scene builder ---------------------------------
    Image* Background = nullptr;
    TextLabel* Title = nullptr;
    std::vector<Sprite*> Backgrounds;  // the wish backgrounds, in the content's numbering

    // Before the first frame and every frame after the menu's own: follows the background
    // the menu put up (a pointer compare while it stays) and its opacity.
    void onSceneStart() override { follow(); }
    void onFrame() override { follow(); }

    [[nodiscard]] std::string_view className() const override { return "WishTitle"; }

  private:
    void follow();

    const Sprite* shown_ = nullptr;
    bool started_ = false;
};

}  // namespace ww
