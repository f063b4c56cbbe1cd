// The pools' draws and a ten-pull's reveal step, written against where a drawn item goes:
// the result panel itself (LivePanel: every write on the scene, the step's cell copied
// from the panel), or the skip's draft of the panel (panel::PanelDraft), which fills the
// step's cell from what was drawn and leaves the panel to the end of the skip. The draws,
// their order, the counters and the log are the same either way. Inline where a class is
// known when compiled, so every look-up of its show folds away.
#pragma once

#include <cstddef>

#include "presentation/grid_cell.h"
#include "presentation/item_catalogue.h"
#include "presentation/result_panel.h"
#include "state/menu_script.h"
#include "warp/draw_log.h"
#include "warp/roll_between.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww {

namespace panel {
class PanelDraft;
}  // namespace panel

namespace pool {

// Where a pool's number comes from: a range of the wish table, or the whole of the item's
// class (1..the class's size, as the three- and four-star card draws are). A number of the
// whole class is in its picture set, which the scene's check has found that long.
enum class Number { FromTable, FromWholeClass };

// The panel's own writes; the step's cell only for a ten-pull's step.
class LivePanel {
  public:
    LivePanel(MenuScript& menu, bool tenPullStep) : menu_(menu), tenPullStep_(tenPullStep) {}

    void picture(panel::Picture which, int i) { panel::showPicture(menu_, which, i); }
    [[gnu::always_inline]] void pictureInClass(panel::Picture which, int i) {
        panel::showPictureInClass(menu_, which, i);
    }
    [[gnu::always_inline]] void nameAndCount(content::ItemClass itemClass, int k) {
        panel::nameAndCount(menu_, itemClass, k);
    }
    void stars(int stars) { panel::showStars(menu_, stars); }
    [[gnu::always_inline]] void itemPath(int i) { panel::showItemPath(menu_, i); }
    [[nodiscard]] bool tenPullStep() const { return tenPullStep_; }
    [[gnu::always_inline]] void stepCell(bool hero) {
        if (tenPullStep_) {
            panel::writeStepCell(menu_, hero);
        }
    }

  private:
    MenuScript& menu_;
    bool tenPullStep_;
};

}  // namespace pool

class MenuScript::PoolDraws {
  public:
    // One step of a ten-pull's reveal: the next roll against the thresholds as they stand
    // after the batch update (a roll the batch saw as four-star can come out as five-star
    // here), each rarity's test in turn.
    template <class Out>
    [[gnu::always_inline]] static void step(MenuScript& menu, const WishRow& wish, Out& out) {
        if (menu.summonTenIndex > 9) {
            return;
        }
        // With the test above, the cell the step writes is one of the grid's (a script may
        // set the index to anything).
        const int r = menu.randomDrop_First.at(static_cast<std::size_t>(menu.summonTenIndex));
        if (roll::isFiveStar(r, menu.garantFiveStar)) {
            fiveStar(menu, wish, true, out);
        }
        if (roll::isFourStar(r, menu.garantFoStar)) {
            fourStar(menu, wish, out);
        }
        if (roll::isThreeStar(r)) {
            threeStar(menu, out);
        }
        ++menu.summonTenIndex;
    }

    // The three-star card, nine results in ten: inline in the step.
    template <class Out>
    [[gnu::always_inline]] static void threeStar(MenuScript& menu, Out& out) {
        static_assert(kThreeStarCards == catalogue::itemCount(kThreeStarCard.itemClass));
        const int n = menu.rollBetween(1, kThreeStarCards);
        item<pool::Number::FromWholeClass>(out, kThreeStarCard, n);
        menu.writeDrawLog("", n);
        out.stepCell(kThreeStarCard.hero);
    }

    // The rarer draws, one function each way, both made from one body (drawFour,
    // drawFive): on the panel the pools' own operations, which the single pull runs too;
    // for the draft the two below, in wish_pools.cpp.
    static void fourStar(MenuScript& menu, const WishRow& wish, pool::LivePanel& out) {
        menu.drawFourStar(wish, out.tenPullStep());
    }
    static void fiveStar(MenuScript& menu, const WishRow& wish, bool tenPullStep,
                         pool::LivePanel& /*out*/) {
        menu.drawFiveStar(wish, tenPullStep);
    }
    static void fourStar(MenuScript& menu, const WishRow& wish, panel::PanelDraft& out);
    static void fiveStar(MenuScript& menu, const WishRow& wish, bool tenPullStep,
                         panel::PanelDraft& out);
    // Both ways' bodies, in wish_pools.cpp.
    template <class Out>
    static void drawFour(MenuScript& menu, const WishRow& wish, Out& out);
    template <class Out>
    static void drawFive(MenuScript& menu, const WishRow& wish, bool tenPullStep, Out& out);

  private:
    // Picture and name: the name is what counts the item.
    template <pool::Number kNumber = pool::Number::FromTable, class Out>
    [[gnu::always_inline]] static void pictureAndName(Out& out, const ItemShow& show, int n) {
        if constexpr (kNumber == pool::Number::FromWholeClass) {
            out.pictureInClass(show.picture, n - 1);
        } else {
            out.picture(show.picture, n - 1);
        }
        out.nameAndCount(show.itemClass, n);
    }

    // The path icon of the item; the catalogue throws for an item outside the class.
    template <class Out>
    [[gnu::always_inline]] static void path(Out& out, const ItemShow& show, int n) {
        out.itemPath(catalogue::pathIndex(show.itemClass, n));
    }

    // The plain show of an item: picture, name, star line, path icon.
    template <pool::Number kNumber = pool::Number::FromTable, class Out>
    [[gnu::always_inline]] static void item(Out& out, const ItemShow& show, int n) {
        pictureAndName<kNumber>(out, show, n);
        out.stars(show.stars);
        path(out, show, n);
    }
};

// The three-star card on the panel: inline in the single pull, which draws it nine times in
// ten.
[[gnu::always_inline]] inline void MenuScript::drawThreeStar(bool tenPullStep) {
    pool::LivePanel out(*this, tenPullStep);
    PoolDraws::threeStar(*this, out);
}

}  // namespace ww
