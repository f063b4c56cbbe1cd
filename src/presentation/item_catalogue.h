// The item catalogue: for every item class its size, the collection counter of each item
// and the path icon each item carries. Pools, the result panel, the inventory and the
// simulator all look items up here, so an item is the same thing everywhere.
#pragma once

#include <string_view>

#include "content/item_names.h"
#include "state/menu_script.h"

namespace ww::catalogue {

using content::ItemClass;

inline constexpr int kClassCount = 5;
inline constexpr int kItemTotal = 75;
inline constexpr ItemClass kClasses[kClassCount] = {
    ItemClass::Card3, ItemClass::Card4, ItemClass::Hero4, ItemClass::Hero5, ItemClass::Card5};

// 21, 21, 13, 10, 10.
[[nodiscard]] int itemCount(ItemClass itemClass);
// Stars of the class: 3, 4, 4, 5, 5.
[[nodiscard]] int stars(ItemClass itemClass);
[[nodiscard]] bool isHero(ItemClass itemClass);
// Short key of the class for tools and reports: card3, card4, hero4, hero5, card5.
[[nodiscard]] std::string_view classKey(ItemClass itemClass);

// The path icon (0..13) of item `index` (1-based). Throws std::out_of_range.
[[nodiscard]] int pathIndex(ItemClass itemClass, int index);

// The collection counter of item `index` (1-based) and its field name. Throws
// std::out_of_range.
[[nodiscard]] int MenuScript::*counterField(ItemClass itemClass, int index);
[[nodiscard]] std::string_view counterName(ItemClass itemClass, int index);

}  // namespace ww::catalogue
