// The item catalogue: for every item class its size, the collection counter of each item
// and the path icon each item carries. Pools, the result panel, the inventory and the
// simulator all look items up here, so an item is the same thing everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/item_names.h"
#include "state/menu_script.h"

namespace ww::catalogue {

using content::ItemClass;

inline constexpr int kClassCount = 5;
inline constexpr int kItemTotal = 75;
inline constexpr ItemClass kClasses[kClassCount] = {
    ItemClass::Card3, ItemClass::Card4, ItemClass::Hero4, ItemClass::Hero5, ItemClass::Card5};

namespace detail {

// The counters in field order: the record's list is the one place that names them.
inline constexpr std::array<int MenuScript::*, kItemTotal> kCounters{
#define WW_COUNTER_POINTER(type, name) &MenuScript::name,
    WW_COLLECTION_COUNTERS(WW_COUNTER_POINTER)
#undef WW_COUNTER_POINTER
};

// Path icons: 0..6 are the card paths, 7..13 the hero paths.
inline constexpr std::array<int, 21> kCard3Paths{3, 1, 2, 6, 1, 2, 5, 6, 4, 3, 0,
                                                 3, 5, 1, 0, 2, 5, 4, 0, 4, 6};
inline constexpr std::array<int, 21> kCard4Paths{4, 4, 6, 0, 1, 1, 6, 3, 0, 4, 2,
                                                 1, 0, 2, 5, 2, 5, 3, 6, 3, 5};
inline constexpr std::array<int, 13> kHero4Paths{10, 7, 13, 8, 7, 8, 11, 8, 13, 10, 11, 11, 10};
inline constexpr std::array<int, 10> kHero5Paths{10, 13, 11, 8, 7, 9, 8, 12, 10, 12};
inline constexpr std::array<int, 10> kCard5Paths{4, 2, 1, 3, 5, 6, 4, 0, 2, 5};

}  // namespace detail

// The path icons an item can carry: 0..13.
inline constexpr int kPathIcons = 14;

namespace detail {

// The panel shows a pool's path icon without testing it against the icons' set.
template <std::size_t N>
constexpr bool allPathIcons(const std::array<int, N>& paths) {
    for (int p : paths) {
        if (p < 0 || p >= kPathIcons) {
            return false;
        }
    }
    return true;
}
static_assert(allPathIcons(kCard3Paths) && allPathIcons(kCard4Paths) && allPathIcons(kHero4Paths) &&
              allPathIcons(kHero5Paths) && allPathIcons(kCard5Paths));

struct ClassRow {
    int count;
    int firstCounter;  // position of item 1's counter in field order
    int stars;
    bool hero;
    std::string_view key;
    const int* paths;
};

// Here rather than behind a call: every result names and counts an item and shows its path.
inline constexpr std::array<ClassRow, kClassCount> kRows{{
    {21, 0, 3, false, "card3", kCard3Paths.data()},
    {21, 21, 4, false, "card4", kCard4Paths.data()},
    {13, 42, 4, true, "hero4", kHero4Paths.data()},
    {10, 55, 5, true, "hero5", kHero5Paths.data()},
    {10, 65, 5, false, "card5", kCard5Paths.data()},
}};

constexpr const ClassRow& row(ItemClass itemClass) {
    return kRows.at(static_cast<std::size_t>(itemClass));
}

[[noreturn]] void throwNotInClass(ItemClass itemClass, int index);

inline int position(ItemClass itemClass, int index) {
    if (index < 1 || index > row(itemClass).count) [[unlikely]] {
        throwNotInClass(itemClass, index);
    }
    return index - 1;
}

}  // namespace detail

// 21, 21, 13, 10, 10.
[[nodiscard]] constexpr int itemCount(ItemClass itemClass) {
    return detail::row(itemClass).count;
}
// Stars of the class: 3, 4, 4, 5, 5.
[[nodiscard]] inline int stars(ItemClass itemClass) {
    return detail::row(itemClass).stars;
}
[[nodiscard]] inline bool isHero(ItemClass itemClass) {
    return detail::row(itemClass).hero;
}
// Short key of the class for tools and reports: card3, card4, hero4, hero5, card5.
[[nodiscard]] inline std::string_view classKey(ItemClass itemClass) {
    return detail::row(itemClass).key;
}

// The path icon (0..13) of item `index` (1-based). Throws std::out_of_range.
[[nodiscard]] inline int pathIndex(ItemClass itemClass, int index) {
    return detail::row(itemClass).paths[detail::position(itemClass, index)];
}

// The collection counter of item `index` (1-based) and its field name. Throws
// std::out_of_range.
[[nodiscard]] inline int MenuScript::*counterField(ItemClass itemClass, int index) {
    return detail::kCounters[static_cast<std::size_t>(detail::row(itemClass).firstCounter +
                                                      detail::position(itemClass, index))];
}
[[nodiscard]] std::string_view counterName(ItemClass itemClass, int index);

}  // namespace ww::catalogue
