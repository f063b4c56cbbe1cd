// The sizes the result panel, the ten-pull grid and the pull clip count on in the scene's
// sets and cell lists. Checked once when the scene is bound, so a pull's writes index them
// without a check of their own wherever the index is known good.
#pragma once

#include <cstddef>
#include <tuple>

#include "state/menu_script.h"

namespace ww::panel {

// Cells of the ten-pull grid: one per roll of the batch.
inline constexpr std::size_t kGridCells = std::tuple_size_v<decltype(MenuScript::randomDrop_First)>;

// Throws std::logic_error naming the first set or list that holds fewer entries than a
// pull indexes.
void checkSceneSets(const MenuScript& menu);

}  // namespace ww::panel
