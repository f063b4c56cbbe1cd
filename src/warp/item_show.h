// Showing a drawn item by its class's show (picture set, class, stars, half of a grid
// cell), and the three-star draw that nine results in ten are. Inline in the files that
// draw: with a class known when compiled every look-up of the show folds away, and the
// pull or the reveal step that draws a three-star card runs it without a call.
#pragma once

#include "presentation/grid_cell.h"
#include "presentation/item_catalogue.h"
#include "presentation/result_panel.h"
#include "state/menu_script.h"
#include "warp/draw_log.h"
#include "warp/roll_between.h"
#include "warp/wish_table.h"

namespace ww::pool {

// Picture and name: the name is what counts the item.
[[gnu::always_inline]] inline void showPictureAndName(MenuScript& menu, const ItemShow& show,
                                                      int n) {
    panel::showPicture(menu, show.picture, n - 1);
    panel::nameAndCount(menu, show.itemClass, n);
}

[[gnu::always_inline]] inline void showPath(MenuScript& menu, const ItemShow& show, int n) {
    panel::showPath(menu, catalogue::pathIndex(show.itemClass, n));
}

// The plain show of an item: picture, name, star line, path icon.
[[gnu::always_inline]] inline void showItem(MenuScript& menu, const ItemShow& show, int n) {
    showPictureAndName(menu, show, n);
    panel::showStars(menu, show.stars);
    showPath(menu, show, n);
}

[[gnu::always_inline]] inline void writeGridCell(MenuScript& menu, const ItemShow& show,
                                                 bool tenPullStep) {
    if (tenPullStep) {
        panel::writeGridCell(menu, show.hero);
    }
}

}  // namespace ww::pool

namespace ww {

[[gnu::always_inline]] inline void MenuScript::drawThreeStar(bool tenPullStep) {
    const int n = rollBetween(1, kThreeStarCards);
    pool::showItem(*this, kThreeStarCard, n);
    writeDrawLog("", n);
    pool::writeGridCell(*this, kThreeStarCard, tenPullStep);
}

}  // namespace ww
