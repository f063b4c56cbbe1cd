// One result as the history keeps it: when it came, from which wish and kind of pull,
// which item, and the pity it came at.
#pragma once

#include <cstdint>

#include "content/item_names.h"

namespace ww::history {

using content::ItemClass;

struct PullResult {
    std::int64_t time = 0;  // Unix seconds; 0 when the run had no calendar
    int wish = 1;           // 1..8
    bool tenPull = false;
    // The first result of its pull: the one that carries the pull's cost.
    bool pullStart = true;
    ItemClass itemClass = ItemClass::Card3;
    int item = 1;  // 1-based within its class
    // The thresholds the roll was tested against.
    int fiveStarThreshold = 6;
    int fourStarThreshold = 7;
    // Results since the previous five-star (of any wish: the pity is shared), this one
    // included; a five-star's pity is the gap it ended.
    int pity = 1;

    friend bool operator==(const PullResult&, const PullResult&) = default;
};

// 3, 4 or 5.
[[nodiscard]] int starsOf(ItemClass itemClass);

}  // namespace ww::history
