// A picture on screen: a sprite (or none) tinted by a colour. The colour is kept as
// written; the renderer clamps it.
#pragma once

#include "platform/color.h"
#include "platform/component.h"
#include "platform/sprite.h"

namespace ww {

class Image : public Component {
  public:
    explicit Image(Sprite* sprite = nullptr, Color color = {}) : sprite_(sprite), color_(color) {}

    [[nodiscard]] Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite) {
        if (sprite != sprite_) {
            sprite_ = sprite;
            noteChange();
        }
    }

    [[nodiscard]] const Color& color() const { return color_; }
    void setColor(const Color& color) {
        if (!(color == color_)) {
            color_ = color;
            noteChange();
        }
    }

  private:
    Sprite* sprite_;
    Color color_;
};

}  // namespace ww
