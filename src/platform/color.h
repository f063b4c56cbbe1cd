// Colour as four floats, kept exactly as written; components above 1 are clamped only
// when drawn, so a colour written as (0, 255, 0, 0.4) stays that way in the model.
#pragma once

#include <algorithm>

namespace ww {

struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    friend bool operator==(const Color&, const Color&) = default;

    // What the renderer uses: every component clamped to 0..1.
    [[nodiscard]] Color clamped() const {
        auto c = [](float v) { return std::clamp(v, 0.0F, 1.0F); };
        return {c(r), c(g), c(b), c(a)};
    }
};

}  // namespace ww
