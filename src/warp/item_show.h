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

// Where a pool's number comes from: a range of the wish table, or the whole of the item's
// class (1..the class's size, as the three- and four-star card draws are). A number of the
// whole class is in its picture set, which the scene's check has found that long.
enum class Number { FromTable, FromWholeClass };

// Picture and name: the name is what counts the item.
template <Number kNumber = Number::FromTable>
[[gnu::always_inline]] inline void showPictureAndName(MenuScript& menu, const ItemShow& show,
                                                      int n) {
    if constexpr (kNumber == Number::FromWholeClass) {
        panel::showPictureInClass(menu, show.picture, n - 1);
    } else {
        panel::showPicture(menu, show.picture, n - 1);
    }
    panel::nameAndCount(menu, show.itemClass, n);
}

// The path icon of the item; the catalogue throws for an item outside the class.
[[gnu::always_inline]] inline void showPath(MenuScript& menu, const ItemShow& show, int n) {
    panel::showItemPath(menu, catalogue::pathIndex(show.itemClass, n));
}

// The plain show of an item: picture, name, star line, path icon.
template <Number kNumber = Number::FromTable>
[[gnu::always_inline]] inline void showItem(MenuScript& menu, const ItemShow& show, int n) {
    showPictureAndName<kNumber>(menu, show, n);
    panel::showStars(menu, show.stars);
    showPath(menu, show, n);
}

// The cell of the reveal step, whose index the step has checked.
[[gnu::always_inline]] inline void writeGridCell(MenuScript& menu, const ItemShow& show,
                                                 bool tenPullStep) {
    if (tenPullStep) {
        panel::writeStepCell(menu, show.hero);
    }
}

}  // namespace ww::pool

namespace ww {

[[gnu::always_inline]] inline void MenuScript::drawThreeStar(bool tenPullStep) {
    static_assert(kThreeStarCards == catalogue::itemCount(kThreeStarCard.itemClass));
    const int n = rollBetween(1, kThreeStarCards);
    pool::showItem<pool::Number::FromWholeClass>(*this, kThreeStarCard, n);
    writeDrawLog("", n);
    pool::writeGridCell(*this, kThreeStarCard, tenPullStep);
}

}  // namespace ww
