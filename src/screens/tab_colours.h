// The tab highlight shared by the inventory and settings screens: the current tab
// translucent green, the other translucent white. The green is written as 255 and clamped
// when drawn, as the screens have always written it.
#pragma once

#include "platform/color.h"
#include "platform/image.h"

namespace ww {

inline constexpr Color kCurrentTab{0.0F, 255.0F, 0.0F, 0.4F};
inline constexpr Color kOtherTab{1.0F, 1.0F, 1.0F, 0.4F};

// i = 0 marks the first tab, 1 the second; any other value changes nothing.
inline void colourTabs(Image& first, Image& second, int i) {
    if (i == 0) {
        first.setColor(kCurrentTab);
        second.setColor(kOtherTab);
    } else if (i == 1) {
        second.setColor(kCurrentTab);
        first.setColor(kOtherTab);
    }
}

}  // namespace ww
