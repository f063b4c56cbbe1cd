// The draws of the wishes' pools once the rarity of a result is known: which numbers are
// drawn, in which order, and which item they give. Every draw is one call of the random
// source, so this order is what a scripted roll answers. All wishes share these routines;
// the rows of the wish table hold what differs.
#include "presentation/result_panel.h"
#include "state/menu_script.h"
#include "warp/item_show.h"
#include "warp/roll_between.h"
#include "warp/wish_table.h"

namespace ww {

using pool::showItem;
using pool::showPath;
using pool::showPictureAndName;
using pool::writeGridCell;

// The three-star draw is inline with the item show, in warp/item_show.h.

void MenuScript::drawFourStar(const WishRow& wish, bool tenPullStep) {
    const bool hero = rollBetween(kKindCoin.first, kKindCoin.last) == kKindCoin.turns;
    const ItemShow& show = hero ? *wish.fourStarHero : kFourStarCard;
    const RateUp& rateUp = hero ? wish.heroRateUp : wish.cardRateUp;
    const int n = rollBetween(1, hero ? wish.fourStarHeroes : kFourStarCards);
    const bool rateUpPick = rateUp.show != nullptr &&
                            rollBetween(kRateUpCoin.first, kRateUpCoin.last) == kRateUpCoin.turns;
    writeDrawLog(hero ? "Hero: " : "Cards: ", n);

    if (rateUpPick) {
        panel::showStars(*this, 4);
        const int pick = rollBetween(1, static_cast<int>(rateUp.items.size()));
        const int item = rateUp.items.at(static_cast<std::size_t>(pick - 1));
        showPictureAndName(*this, *rateUp.show, item);
        // The pick shows its own item's path icon; without it the panel and the grid cell
        // would keep the icon of the previous result.
        showPath(*this, *rateUp.show, item);
    } else if (hero) {
        showItem(*this, show, n);
    } else {
        // The card's show is known here: its look-ups fold away, and its number is one of
        // the whole class.
        static_assert(kFourStarCards == catalogue::itemCount(kFourStarCard.itemClass));
        showItem<pool::Number::FromWholeClass>(*this, kFourStarCard, n);
    }
    writeGridCell(*this, show, tenPullStep);
}

void MenuScript::drawFiveStar(const WishRow& wish, bool tenPullStep) {
    const FiveStarDraw& draw = tenPullStep ? wish.tenFiveStar : wish.singleFiveStar;
    auto drawNumber = [this](const FiveStarSide& side) {
        return side.draws() ? rollBetween(side.first, side.last) : side.first;
    };
    // What the number and the coin give; a replaced number stands for the featured item
    // before anything is shown.
    const FiveStarSide* side = &draw.standard;
    int item = 0;

    switch (draw.shape) {
        case FiveStarShape::NumberOnly: {
            item = drawNumber(draw.standard);
            writeDrawLog("Cards 5star: ", item);
            showItem(*this, *side->show, item);
            writeGridCell(*this, *side->show, tenPullStep);
            return;
        }
        case FiveStarShape::NumberFirst:
        case FiveStarShape::StarsNumberFirst: {
            const bool starsFirst = draw.shape == FiveStarShape::StarsNumberFirst;
            if (starsFirst) {
                panel::showStars(*this, 5);
            }
            const int n = drawNumber(draw.standard);
            const int coin = rollBetween(kFeaturedCoin.first, kFeaturedCoin.last);
            if (!starsFirst) {
                // The number is logged as drawn, also when the coin gives the featured item.
                writeDrawLog("Cards 5star: ", n);
                panel::showStars(*this, 5);
            }
            item = n;
            if (coin == kFeaturedCoin.turns ||
                (draw.replacedNumber != 0 && n == draw.replacedNumber)) {
                side = &draw.second;
                item = draw.second.first;
            }
            break;
        }
        case FiveStarShape::CoinFirst: {
            const int coin = rollBetween(kFeaturedCoin.first, kFeaturedCoin.last);
            panel::showStars(*this, 5);
            side = coin == kFeaturedCoin.turns ? &draw.second : &draw.standard;
            item = drawNumber(*side);
            if (coin != kFeaturedCoin.turns && draw.replacedNumber != 0 &&
                item == draw.replacedNumber) {
                side = &draw.second;
                item = draw.second.first;
            }
            break;
        }
    }

    showPictureAndName(*this, *side->show, item);
    if (draw.starsAgainAfterHero && side->show->hero) {
        panel::showStars(*this, 5);
    }
    showPath(*this, *side->show, item);
    writeGridCell(*this, *side->show, tenPullStep);
}

}  // namespace ww
