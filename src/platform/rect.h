// A layout rectangle in reference pixels of the portrait 1080 x 1920 screen, relative to
// the top-left corner of the screen.
#pragma once

namespace ww {

inline constexpr float kReferenceWidth = 1080.0F;
inline constexpr float kReferenceHeight = 1920.0F;

struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;

    friend bool operator==(const Rect&, const Rect&) = default;

    [[nodiscard]] bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

}  // namespace ww
