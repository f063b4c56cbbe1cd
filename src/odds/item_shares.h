// Which item a result of each rarity is, as the wish's pools draw it: every item's share
// within its rarity, worked out from the same wish rows and coins the draws use.
#pragma once

#include <vector>

#include "content/item_names.h"

namespace ww {
struct WishRow;
}

namespace ww::odds {

struct ItemShare {
    content::ItemClass itemClass;
    int item;      // 1-based within its class
    double share;  // of the results of its rarity
};

// The items of one rarity with a share above zero, in class and item order.
struct RarityItems {
    std::vector<ItemShare> five;
    std::vector<ItemShare> four;
    std::vector<ItemShare> three;
};

[[nodiscard]] RarityItems itemShares(const WishRow& wish, bool tenPullStep);

// The featured item's share of the five-star results; 0 on a wish without one.
[[nodiscard]] double featuredShare(const WishRow& wish, bool tenPullStep);

}  // namespace ww::odds
