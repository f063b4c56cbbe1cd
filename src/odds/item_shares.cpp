// Item shares of the pools: each draw's numbers and coins walked as the draw routine asks
// for them, every outcome weighted by its chance.
#include "odds/item_shares.h"

#include <algorithm>
#include <map>
#include <utility>

#include "warp/wish_table.h"

namespace ww::odds {
namespace {

using Key = std::pair<content::ItemClass, int>;
using Shares = std::map<Key, double>;

// Both faces count, so a coin running from 1 to 2 gives each face 1/2.
double faceChance(const Coin& coin) {
    return 1.0 / static_cast<double>(coin.last - coin.first + 1);
}

// Adds `weight` spread evenly over items first..last of `cls`.
void addUniform(Shares& out, content::ItemClass cls, int first, int last, double weight) {
    // Needs last >= first. Entries are added to, not overwritten, so an item reached by two routes
    // ends with the sum of both.
    const double each = weight / static_cast<double>(last - first + 1);
    for (int n = first; n <= last; ++n) {
        out[{cls, n}] += each;
    }
}

// Splits the four-star result first by kind, hero or card, then by the rate-up coin within each
// kind. With two-faced coins and three rate-up items, each of those gets 0.5 * 0.5 / 3, about
// 0.083, from this route.
void fourStarShares(const WishRow& wish, Shares& out) {
    const double hero = faceChance(kKindCoin);
    struct Kind {
        const ItemShow* show;
        const RateUp& rateUp;
        int numbers;
        double weight;
    };
    const Kind kinds[] = {{wish.fourStarHero, wish.heroRateUp, wish.fourStarHeroes, hero},
                          {&kFourStarCard, wish.cardRateUp, kFourStarCards, 1.0 - hero}};
    for (const Kind& kind : kinds) {
        double standard = kind.weight;
        if (kind.rateUp.show != nullptr) {
            const double pick = kind.weight * faceChance(kRateUpCoin);
            // What the rate-up takes must leave the standard pool, or the kind would add up to
            // more than its weight.
            standard -= pick;
            // A rate-up with a show must list at least one item; otherwise its part of the weight
            // reaches nobody.
            const double each = pick / static_cast<double>(kind.rateUp.items.size());
            for (int item : kind.rateUp.items) {
                out[{kind.rateUp.show->itemClass, item}] += each;
            }
        }
        // The standard pool runs over every number of the kind, so a rate-up item that is also
        // numbered here gains a second portion.
        addUniform(out, kind.show->itemClass, 1, kind.numbers, standard);
    }
}

void fiveStarShares(const FiveStarDraw& draw, Shares& out) {
    const FiveStarSide& standard = draw.standard;
    const FiveStarSide& second = draw.second;
    const double featured = faceChance(kFeaturedCoin);
    auto numbered = [&](const FiveStarSide& side, double weight) {
        // A replaced number stands for the coin-2 side's item.
        const double each = weight / static_cast<double>(side.last - side.first + 1);
        for (int n = side.first; n <= side.last; ++n) {
            // Zero means no number is replaced. With numbers 1..7, weight 0.5 and number 3
            // replaced, the six others keep 0.5 / 7 each, and the same amount goes to the second
            // side's first item on top of its coin share.
            const bool replaced = draw.replacedNumber != 0 && n == draw.replacedNumber;
            const FiveStarSide& gives = replaced ? second : side;
            out[{gives.show->itemClass, replaced ? second.first : n}] += each;
        }
    };
    switch (draw.shape) {
        // No coin is tossed in this shape, so the whole weight goes to the standard side and
        // neither the second side nor a replaced number plays a part.
        case FiveStarShape::NumberOnly:
            addUniform(out, standard.show->itemClass, standard.first, standard.last, 1.0);
            return;
        case FiveStarShape::NumberFirst:
        case FiveStarShape::StarsNumberFirst:
            // The number is drawn either way; coin 2 gives the fixed item of the second side.
            numbered(standard, 1.0 - featured);
            out[{second.show->itemClass, second.first}] += featured;
            return;
        case FiveStarShape::CoinFirst:
            numbered(standard, 1.0 - featured);
            // Only here can the second side spread its coin share over a range of its own.
            if (second.draws()) {
                addUniform(out, second.show->itemClass, second.first, second.last, featured);
            } else {
                out[{second.show->itemClass, second.first}] += featured;
            }
            return;
    }
}

// The map iterates by class, then number, which gives the order the header promises.
std::vector<ItemShare> listed(const Shares& shares) {
    std::vector<ItemShare> list;
    for (const auto& [key, share] : shares) {
        if (share > 0.0) {
            list.push_back({key.first, key.second, share});
        }
    }
    return list;
}

}  // namespace

// Each rarity gets its own map, so shares add up to one within a rarity. The ten-pull flag changes
// only the five-star draw.
RarityItems itemShares(const WishRow& wish, bool tenPullStep) {
    Shares five;
    Shares four;
    Shares three;
    fiveStarShares(tenPullStep ? wish.tenFiveStar : wish.singleFiveStar, five);
    fourStarShares(wish, four);
    addUniform(three, kThreeStarCard.itemClass, 1, kThreeStarCards, 1.0);
    return {listed(five), listed(four), listed(three)};
}

double featuredShare(const WishRow& wish, bool tenPullStep) {
    if (wish.featuredItem == 0) {
        return 0.0;
    }
    const RarityItems items = itemShares(wish, tenPullStep);
    // Item numbers restart in each class, so the class has to match too.
    const auto it = std::find_if(items.five.begin(), items.five.end(), [&](const ItemShare& s) {
        return s.itemClass == wish.featuredClass && s.item == wish.featuredItem;
    });
    return it != items.five.end() ? it->share : 0.0;
}

}  // namespace ww::odds
