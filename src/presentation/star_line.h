// The star line of a result ("✦✦✦" to "✦✦✦✦✦"). It is also the rarity record of the result
// on the panel: the ten-pull grid reads it back to pick frames and backgrounds.
#pragma once

#include <string_view>

namespace ww {

inline constexpr std::string_view kThreeStars = "\u2726\u2726\u2726";
inline constexpr std::string_view kFourStars = "\u2726\u2726\u2726\u2726";
inline constexpr std::string_view kFiveStars = "\u2726\u2726\u2726\u2726\u2726";

// The line for 3, 4 or 5 stars; empty for any other count.
[[nodiscard]] constexpr std::string_view starLine(int stars) {
    switch (stars) {
        case 3:
            return kThreeStars;
        case 4:
            return kFourStars;
        case 5:
            return kFiveStars;
        default:
            return {};
    }
}

}  // namespace ww
