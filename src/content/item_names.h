// item_names.h — display names of all 75 collectible items and the eight wish
// titles, in the three interface languages (1 Russian, 2 English, 3 Chinese).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ww::content {

enum class ItemClass { Card3, Card4, Hero4, Hero5, Card5 };

// How many items a class holds: 21, 21, 13, 10, 10.
int itemCount(ItemClass itemClass);

namespace detail {
struct ItemNames {
    std::string_view ru, en, zh;
};
struct ItemNameTable {
    const ItemNames* rows;
    int count;
};
// The name tables of the five classes, in the order of ItemClass.
extern const std::array<ItemNameTable, 5> kItemNameTables;
[[noreturn, gnu::cold, gnu::noinline]] void throwBadItemName(ItemClass itemClass, int index,
                                                             int language);
}  // namespace detail

// Name of item `index` (1-based within its class) in `language` (1 ru, 2 en, 3 zh).
// Throws std::out_of_range for an index or language outside those ranges. Inline: every
// result's name is looked up here, and the look-up is a few loads.
inline std::string_view itemName(ItemClass itemClass, int index, int language) {
    const auto cls = static_cast<std::size_t>(itemClass);
    if (cls >= detail::kItemNameTables.size() || index < 1 ||
        index > detail::kItemNameTables[cls].count || language < 1 || language > 3) [[unlikely]] {
        detail::throwBadItemName(itemClass, index, language);
    }
    const detail::ItemNames& names = detail::kItemNameTables[cls].rows[index - 1];
    return language == 1 ? names.ru : language == 2 ? names.en : names.zh;
}

// Title of wish 1..8 in language 1..3, drawn by the renderer over the wish
// background. Throws std::out_of_range for a bad wish or language.
std::string_view wishTitle(int wish, int language);

}  // namespace ww::content
