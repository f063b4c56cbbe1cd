// The eight wishes as data: the fields each one uses, what its ten-pull costs, and its
// pools (four-star heroes, rate-up items, the shape of its five-star draw). One draw
// routine and one ten-pull routine read these rows; the numbered operations only pick one.
#pragma once

#include <array>
#include <cstddef>

#include "content/item_names.h"
#include "presentation/result_panel.h"
#include "state/menu_script.h"

namespace ww {

// How an item of one class is put on the result panel: its picture set, and the class
// that names and counts it.
struct ItemShow {
    panel::Picture picture;
    content::ItemClass itemClass;
    int stars;
    bool hero;  // which half of a grid cell it fills
};

// The order in which a five-star draw asks for its numbers.
enum class FiveStarShape {
    NumberOnly,        // n, no coin (wish 1)
    NumberFirst,       // n, then the 50/50 coin; logged
    StarsNumberFirst,  // star line, n, then the coin; not logged
    CoinFirst,         // the coin, star line, then the number if that side draws one
};

// One side of a five-star draw: a fixed item (first == last, nothing drawn) or a number
// drawn from first..last.
struct FiveStarSide {
    const ItemShow* show;
    int first;
    int last;
    [[nodiscard]] bool draws() const { return first != last; }
};

struct FiveStarDraw {
    FiveStarShape shape;
    FiveStarSide standard;     // what the number (or coin 1) gives
    FiveStarSide second;       // what coin 2 gives: the featured item, or on wish 4 a hero
    int replacedNumber;        // a standard number that stands for the featured item; 0: none
    bool starsAgainAfterHero;  // the hero side sets the star line once more after its name
};

// The rate-up pick of a four-star result: after its coin comes up 2, one of three items.
struct RateUp {
    const ItemShow* show;  // nullptr: the wish has no rate-up of this kind
    std::array<int, 3> items;
};

struct WishRow {
    int wish;
    int MenuScript::*pulls;
    bool MenuScript::*singleFlag;
    bool MenuScript::*tenFlag;
    int tenPullPasses;
    int tenPullAttempts;  // 0: the wish spends no attempts
    bool fiveStarGuarantee;
    int fourStarHeroes;  // heroes 1..this can come as a four-star hero
    const ItemShow* fourStarHero;
    RateUp heroRateUp;
    RateUp cardRateUp;
    FiveStarDraw singleFiveStar;
    FiveStarDraw tenFiveStar;
    // The featured five-star item, for reports; index 0 when the wish has none.
    content::ItemClass featuredClass;
    int featuredItem;

    // The Summon argument of a single pull and of a ten-pull step.
    [[nodiscard]] int singleStep() const { return 2 * wish - 2; }
    [[nodiscard]] int tenStep() const { return 2 * wish - 1; }
};

inline constexpr int kWishCount = 8;
// A ten-pull reveals this many results, one per roll.
inline constexpr int kTenPullResults = 10;
// Wish 1's five-star guarantee comes with every this many pulls on it.
inline constexpr int kGuaranteePulls = 50;
// A single pull costs one pass on every wish, and one attempt on a wish that spends them.
inline constexpr int kSinglePullCost = 1;

// The card numbers of the three- and four-star draws: U(1..this).
inline constexpr int kThreeStarCards = 21;
inline constexpr int kFourStarCards = 21;

// A coin of the pools, U(first..last); `turns` is the face that gives a hero (the kind
// coin), the rate-up pick or the featured item.
struct Coin {
    int first;
    int last;
    int turns;
};
inline constexpr Coin kKindCoin{.first = 0, .last = 1, .turns = 1};
inline constexpr Coin kRateUpCoin{.first = 1, .last = 2, .turns = 2};
inline constexpr Coin kFeaturedCoin{.first = 1, .last = 2, .turns = 2};

// Wish 1..8; throws std::out_of_range for anything else.
[[nodiscard]] const WishRow& wishRow(int wish);

namespace detail {
extern const std::array<WishRow, kWishCount> kWishRows;
}  // namespace detail

// The wish of a Summon step 0..15 that the caller has checked: every pull and every step
// of a reveal looks its wish up, so the look-up is an index.
[[nodiscard]] inline const WishRow& wishRowOfStep(int step) {
    return detail::kWishRows[static_cast<std::size_t>(step / 2)];
}

// The item classes as the pools show them. Here, so that the draws of these classes know
// the picture set and the class when they are compiled.
inline constexpr ItemShow kThreeStarCard{.picture = panel::Picture::Card3,
                                         .itemClass = content::ItemClass::Card3,
                                         .stars = 3,
                                         .hero = false};
inline constexpr ItemShow kFourStarCard{.picture = panel::Picture::Card4,
                                        .itemClass = content::ItemClass::Card4,
                                        .stars = 4,
                                        .hero = false};

}  // namespace ww
