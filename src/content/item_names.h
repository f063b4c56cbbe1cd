// item_names.h — display names of all 75 collectible items and the eight wish
// titles, in the three interface languages (1 Russian, 2 English, 3 Chinese).
#pragma once

#include <string_view>

namespace ww::content {

enum class ItemClass { Card3, Card4, Hero4, Hero5, Card5 };

// How many items a class holds: 21, 21, 13, 10, 10.
int itemCount(ItemClass itemClass);

// Name of item `index` (1-based within its class) in `language` (1 ru, 2 en, 3 zh).
// Throws std::out_of_range for an index or language outside those ranges.
std::string_view itemName(ItemClass itemClass, int index, int language);

// Title of wish 1..8 in language 1..3, drawn by the renderer over the wish
// background. Throws std::out_of_range for a bad wish or language.
std::string_view wishTitle(int wish, int language);

}  // namespace ww::content
