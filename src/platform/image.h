// A picture on screen: a sprite (or none) tinted by a colour. The colour is kept as
// written; the renderer clamps it.
#pragma once

#include <cstring>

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
    // Compared by its bits: a pull writes the glow's tint every time, and the same bits
    // are the same colour (an equal colour in other bits, a zero of the other sign, only
    // costs a frame that looks the same).
    void setColor(const Color& color) {
        if (std::memcmp(&color, &color_, sizeof color) != 0) {
            color_ = color;
            noteChange();
        }
    }

  private:
    Sprite* sprite_;
    Color color_;
};

}  // namespace ww
