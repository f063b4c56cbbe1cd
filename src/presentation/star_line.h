// The star line of a result ("✦✦✦" to "✦✦✦✦✦"). It is also the rarity record of the result
// on the panel: the ten-pull grid reads it back to pick frames and backgrounds.
#pragma once

#include <string_view>

#include "platform/same_text.h"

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

// The stars a line shows: 3, 4 or 5, or 0 for any other text. Every result's line is read
// back by the grid and the words beside it, so the lines are told apart without a call.
// The three lines differ in length, so the length picks the one line to compare with.
[[nodiscard]] inline int starsOfLine(std::string_view line) {
    static_assert(kThreeStars.size() != kFourStars.size() &&
                  kFourStars.size() != kFiveStars.size() &&
                  kThreeStars.size() != kFiveStars.size());
    // A label given one of the lines holds that very view: known by its address and length.
    const char* text = line.data();
    if (text == kThreeStars.data() && line.size() == kThreeStars.size()) {
        return 3;
    }
    if (text == kFourStars.data() && line.size() == kFourStars.size()) {
        return 4;
    }
    if (text == kFiveStars.data() && line.size() == kFiveStars.size()) {
        return 5;
    }
    int stars = 0;
    switch (line.size()) {
        case kThreeStars.size():
            stars = 3;
            break;
        case kFourStars.size():
            stars = 4;
            break;
        case kFiveStars.size():
            stars = 5;
            break;
        default:
            return 0;
    }
    return sameText(line, starLine(stars)) ? stars : 0;
}

}  // namespace ww
