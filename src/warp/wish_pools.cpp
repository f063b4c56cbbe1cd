// The draws of the wishes' pools once the rarity of a result is known: which numbers are
// drawn, in which order, and which item they give. Every draw is one call of the random
// source, so this order is what a scripted roll answers. All wishes share these routines;
// the rows of the wish table hold what differs.
#include "presentation/panel_draft.h"
#include "presentation/result_panel.h"
#include "state/menu_script.h"
#include "warp/pool_draws.h"
#include "warp/roll_between.h"
#include "warp/wish_table.h"

namespace ww {

// The three-star draw is inline, in warp/pool_draws.h.

template <class Out>
[[gnu::always_inline]] inline void MenuScript::PoolDraws::drawFour(MenuScript& menu,
                                                                   const WishRow& wish, Out& out) {
    auto rollBetween = [&menu](int first, int last) { return menu.rollBetween(first, last); };
    const bool hero = rollBetween(kKindCoin.first, kKindCoin.last) == kKindCoin.turns;
    const ItemShow& show = hero ? *wish.fourStarHero : kFourStarCard;
    const RateUp& rateUp = hero ? wish.heroRateUp : wish.cardRateUp;
    const int n = rollBetween(1, hero ? wish.fourStarHeroes : kFourStarCards);
    const bool rateUpPick = rateUp.show != nullptr &&
                            rollBetween(kRateUpCoin.first, kRateUpCoin.last) == kRateUpCoin.turns;
    menu.writeDrawLog(hero ? "Hero: " : "Cards: ", n);

    if (rateUpPick) {
        out.stars(4);
        const int pick = rollBetween(1, static_cast<int>(rateUp.items.size()));
        const int picked = rateUp.items.at(static_cast<std::size_t>(pick - 1));
        pictureAndName(out, *rateUp.show, picked);
        // The pick shows its own item's path icon; without it the panel and the grid cell
        // would keep the icon of the previous result.
        path(out, *rateUp.show, picked);
    } else if (hero) {
        item(out, show, n);
    } else {
        // The card's show is known here: its look-ups fold away, and its number is one of
        // the whole class.
        static_assert(kFourStarCards == catalogue::itemCount(kFourStarCard.itemClass));
        item<pool::Number::FromWholeClass>(out, kFourStarCard, n);
    }
    out.stepCell(show.hero);
}

template <class Out>
[[gnu::always_inline]] inline void MenuScript::PoolDraws::drawFive(MenuScript& menu,
                                                                   const WishRow& wish,
                                                                   bool tenPullStep, Out& out) {
    const FiveStarDraw& draw = tenPullStep ? wish.tenFiveStar : wish.singleFiveStar;
    auto rollBetween = [&menu](int first, int last) { return menu.rollBetween(first, last); };
    auto drawNumber = [&rollBetween](const FiveStarSide& side) {
        return side.draws() ? rollBetween(side.first, side.last) : side.first;
    };
    // What the number and the coin give; a replaced number stands for the featured item
    // before anything is shown.
    const FiveStarSide* side = &draw.standard;
    int picked = 0;

    switch (draw.shape) {
        case FiveStarShape::NumberOnly: {
            picked = drawNumber(draw.standard);
            menu.writeDrawLog("Cards 5star: ", picked);
            item(out, *side->show, picked);
            out.stepCell(side->show->hero);
            return;
        }
        case FiveStarShape::NumberFirst:
        case FiveStarShape::StarsNumberFirst: {
            const bool starsFirst = draw.shape == FiveStarShape::StarsNumberFirst;
            if (starsFirst) {
                out.stars(5);
            }
            const int n = drawNumber(draw.standard);
            const int coin = rollBetween(kFeaturedCoin.first, kFeaturedCoin.last);
            if (!starsFirst) {
                // The number is logged as drawn, also when the coin gives the featured item.
                menu.writeDrawLog("Cards 5star: ", n);
                out.stars(5);
            }
            picked = n;
            if (coin == kFeaturedCoin.turns ||
                (draw.replacedNumber != 0 && n == draw.replacedNumber)) {
                side = &draw.second;
                picked = draw.second.first;
            }
            break;
        }
        case FiveStarShape::CoinFirst: {
            const int coin = rollBetween(kFeaturedCoin.first, kFeaturedCoin.last);
            out.stars(5);
            side = coin == kFeaturedCoin.turns ? &draw.second : &draw.standard;
            picked = drawNumber(*side);
            if (coin != kFeaturedCoin.turns && draw.replacedNumber != 0 &&
                picked == draw.replacedNumber) {
                side = &draw.second;
                picked = draw.second.first;
            }
            break;
        }
    }

    pictureAndName(out, *side->show, picked);
    if (draw.starsAgainAfterHero && side->show->hero) {
        out.stars(5);
    }
    path(out, *side->show, picked);
    out.stepCell(side->show->hero);
}

void MenuScript::drawFourStar(const WishRow& wish, bool tenPullStep) {
    pool::LivePanel out(*this, tenPullStep);
    PoolDraws::drawFour(*this, wish, out);
}

void MenuScript::drawFiveStar(const WishRow& wish, bool tenPullStep) {
    pool::LivePanel out(*this, tenPullStep);
    PoolDraws::drawFive(*this, wish, tenPullStep, out);
}

void MenuScript::PoolDraws::fourStar(MenuScript& menu, const WishRow& wish,
                                     panel::PanelDraft& out) {
    drawFour(menu, wish, out);
}

void MenuScript::PoolDraws::fiveStar(MenuScript& menu, const WishRow& wish, bool tenPullStep,
                                     panel::PanelDraft& out) {
    drawFive(menu, wish, tenPullStep, out);
}

}  // namespace ww
