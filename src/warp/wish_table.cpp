// The eight wishes' rows and the item classes their pools show, one row each.
#include "warp/wish_table.h"

#include <cstddef>

namespace ww {

using content::ItemClass;
using M = MenuScript;

namespace {

using panel::Picture;

// clang-format off
// Columns: picture set, item class (it names and counts the item), stars, fills the hero half of a cell.
// Wish 1 (and wish 4's five-star heroes) use the first picture set of the heroes; the
// other wishes show them in their second set.
constexpr ItemShow kFourStarHero{      .picture = Picture::Hero4,       .itemClass = ItemClass::Hero4, .stars = 4, .hero = true};
// The hero rate-ups of wishes 5 and 7 point here too, so a rate-up pick uses the same picture set
// as an ordinary four-star hero of those wishes.
constexpr ItemShow kFourStarHeroSecond{.picture = Picture::Hero4Second, .itemClass = ItemClass::Hero4, .stars = 4, .hero = true};
constexpr ItemShow kFiveStarHero{      .picture = Picture::Hero5,       .itemClass = ItemClass::Hero5, .stars = 5, .hero = true};
constexpr ItemShow kFiveStarHeroSecond{.picture = Picture::Hero5Second, .itemClass = ItemClass::Hero5, .stars = 5, .hero = true};
// With hero false, starsAgainAfterHero has no effect on a result from this side, and the step goes
// to the other half of the grid cell.
constexpr ItemShow kFiveStarCard{      .picture = Picture::Card5,       .itemClass = ItemClass::Card5, .stars = 5, .hero = false};

// drawFour tests show before it rolls the rate-up coin, so a wish with this row spends no roll on
// that coin and the zeros are not read as item numbers. Giving a wish a show adds the coin, and on
// a 2 the pick, to its sequence of rolls.
constexpr RateUp kNoRateUp{.show = nullptr, .items = {0, 0, 0}};
// Fits only NumberOnly, which returns before it looks at the second side. The other shapes can
// select that side and would then dereference the null show.
constexpr FiveStarSide kNothing{.show = nullptr, .first = 0, .last = 0};

using Shape = FiveStarShape;

// Columns: shape, standard side (item, numbers first..last), coin-2 side, replaced number, star line again.
const FiveStarDraw kWish1Five{      .shape = Shape::NumberOnly,       .standard = {&kFiveStarHero, 1, 7},       .second = kNothing,                         .replacedNumber = 0, .starsAgainAfterHero = false};
// The number is rolled even when the coin overrides it: n = 3 with coin 2 logs 3 and shows hero 8.
// Hero 8 is also within the standard range, so n = 8 with coin 1 shows it without a replaced
// number. The draw rows are copied into kWishRows and so have to be defined above it.
const FiveStarDraw kWish2Five{      .shape = Shape::NumberFirst,      .standard = {&kFiveStarHeroSecond, 1, 8}, .second = {&kFiveStarHeroSecond, 8, 8},   .replacedNumber = 0, .starsAgainAfterHero = false};
const FiveStarDraw kWish3Five{      .shape = Shape::NumberFirst,      .standard = {&kFiveStarCard, 1, 8},       .second = {&kFiveStarCard, 1, 1},         .replacedNumber = 0, .starsAgainAfterHero = false};
// Both sides are ranges, so each result takes two rolls, the coin and then a number from the side
// it chose: coin 2 and then 5 shows hero 5, coin 1 and then 5 shows card 5.
const FiveStarDraw kWish4FiveSingle{.shape = Shape::CoinFirst,        .standard = {&kFiveStarCard, 2, 8},       .second = {&kFiveStarHero, 1, 7},         .replacedNumber = 0, .starsAgainAfterHero = false};
// Rolls exactly as the single pull does. Only the output differs: on the hero side the star line
// is set again between the name and the path icon.
const FiveStarDraw kWish4FiveTen{   .shape = Shape::CoinFirst,        .standard = {&kFiveStarCard, 2, 8},       .second = {&kFiveStarHero, 1, 7},         .replacedNumber = 0, .starsAgainAfterHero = true};
// The range stops at 7, so no number needs replacing and hero 9 comes only from coin 2. The number
// is still rolled before the coin.
const FiveStarDraw kWish5FiveSingle{.shape = Shape::StarsNumberFirst, .standard = {&kFiveStarHeroSecond, 1, 7}, .second = {&kFiveStarHeroSecond, 9, 9},   .replacedNumber = 0, .starsAgainAfterHero = false};
// Here 8 can be rolled but is never shown: n = 8 with coin 1 logs 8 and shows hero 9. With even
// rolls the featured hero comes in 1/2 + 1/2 * 1/8 = 9/16 of these draws.
const FiveStarDraw kWish5FiveTen{   .shape = Shape::NumberFirst,      .standard = {&kFiveStarHeroSecond, 1, 8}, .second = {&kFiveStarHeroSecond, 9, 9},   .replacedNumber = 8, .starsAgainAfterHero = false};
// The number of rolls depends on the coin: 2 gives card 9 at once, since first equals last, while
// 1 rolls a number from 2..9. A 9 rolled there is already the featured card.
const FiveStarDraw kWish6FiveSingle{.shape = Shape::CoinFirst,        .standard = {&kFiveStarCard, 2, 9},       .second = {&kFiveStarCard, 9, 9},         .replacedNumber = 0, .starsAgainAfterHero = false};
// Unlike the single pull, this takes two rolls whatever the coin gives, can show card 1, and
// reaches card 9 only through coin 2.
const FiveStarDraw kWish6FiveTen{   .shape = Shape::NumberFirst,      .standard = {&kFiveStarCard, 1, 8},       .second = {&kFiveStarCard, 9, 9},         .replacedNumber = 0, .starsAgainAfterHero = false};
const FiveStarDraw kWish7FiveSingle{.shape = Shape::StarsNumberFirst, .standard = {&kFiveStarHeroSecond, 1, 7}, .second = {&kFiveStarHeroSecond, 10, 10}, .replacedNumber = 0, .starsAgainAfterHero = false};
// As in wish 5's ten-pull, a rolled 8 stands for the featured hero: n = 8 with coin 1 shows hero
// 10.
const FiveStarDraw kWish7FiveTen{   .shape = Shape::NumberFirst,      .standard = {&kFiveStarHeroSecond, 1, 8}, .second = {&kFiveStarHeroSecond, 10, 10}, .replacedNumber = 8, .starsAgainAfterHero = false};
// The replacement applies after coin 1 only: coin 1 and then 9 shows card 10, while coin 1 and
// then 4 shows card 4. Coin 2 gives card 10 without a second roll.
const FiveStarDraw kWish8FiveSingle{.shape = Shape::CoinFirst,        .standard = {&kFiveStarCard, 2, 9},       .second = {&kFiveStarCard, 10, 10},       .replacedNumber = 9, .starsAgainAfterHero = false};
// The range ends at 8, so the 9 that the single pull replaces cannot come up and card 10 needs
// coin 2.
const FiveStarDraw kWish8FiveTen{   .shape = Shape::NumberFirst,      .standard = {&kFiveStarCard, 1, 8},       .second = {&kFiveStarCard, 10, 10},       .replacedNumber = 0, .starsAgainAfterHero = false};

}  // namespace

// Columns: wish, its fields, ten-pull cost, guarantee, four-star heroes, rate-ups, five-star draw per mode, featured item.
const std::array<WishRow, kWishCount> detail::kWishRows{{
    {.wish = 1, .pulls = &M::countWarp_1, .singleFlag = &M::isSumOdinochni,   .tenFlag = &M::isSumTen,   .tenPullPasses = 8,  .tenPullAttempts = 10, .fiveStarGuarantee = true,  .fourStarHeroes = 11, .fourStarHero = &kFourStarHero,       .heroRateUp = kNoRateUp,                             .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish1Five,       .tenFiveStar = kWish1Five,    .featuredClass = ItemClass::Hero5, .featuredItem = 0},
    {.wish = 2, .pulls = &M::countWarp_2, .singleFlag = &M::isSumOdinochni_2, .tenFlag = &M::isSumTen_2, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = kNoRateUp,                             .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish2Five,       .tenFiveStar = kWish2Five,    .featuredClass = ItemClass::Hero5, .featuredItem = 8},
    {.wish = 3, .pulls = &M::countWarp_3, .singleFlag = &M::isSumOdinochni_3, .tenFlag = &M::isSumTen_3, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = kNoRateUp,                             .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish3Five,       .tenFiveStar = kWish3Five,    .featuredClass = ItemClass::Card5, .featuredItem = 1},
    {.wish = 4, .pulls = &M::countWarp_4, .singleFlag = &M::isSumOdinochni_4, .tenFlag = &M::isSumTen_4, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = kNoRateUp,                             .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish4FiveSingle, .tenFiveStar = kWish4FiveTen, .featuredClass = ItemClass::Card5, .featuredItem = 0},
    {.wish = 5, .pulls = &M::countWarp_5, .singleFlag = &M::isSumOdinochni_5, .tenFlag = &M::isSumTen_5, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = {&kFourStarHeroSecond, {6, 11, 13}}, .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish5FiveSingle, .tenFiveStar = kWish5FiveTen, .featuredClass = ItemClass::Hero5, .featuredItem = 9},
    {.wish = 6, .pulls = &M::countWarp_6, .singleFlag = &M::isSumOdinochni_6, .tenFlag = &M::isSumTen_6, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = kNoRateUp,                             .cardRateUp = {&kFourStarCard, {3, 8, 10}},  .singleFiveStar = kWish6FiveSingle, .tenFiveStar = kWish6FiveTen, .featuredClass = ItemClass::Card5, .featuredItem = 9},
    {.wish = 7, .pulls = &M::countWarp_7, .singleFlag = &M::isSumOdinochni_7, .tenFlag = &M::isSumTen_7, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = {&kFourStarHeroSecond, {2, 3, 10}},  .cardRateUp = kNoRateUp,                        .singleFiveStar = kWish7FiveSingle, .tenFiveStar = kWish7FiveTen, .featuredClass = ItemClass::Hero5, .featuredItem = 10},
    {.wish = 8, .pulls = &M::countWarp_8, .singleFlag = &M::isSumOdinochni_8, .tenFlag = &M::isSumTen_8, .tenPullPasses = 10, .tenPullAttempts = 0,  .fiveStarGuarantee = false, .fourStarHeroes = 13, .fourStarHero = &kFourStarHeroSecond, .heroRateUp = kNoRateUp,                             .cardRateUp = {&kFourStarCard, {20, 14, 1}}, .singleFiveStar = kWish8FiveSingle, .tenFiveStar = kWish8FiveTen, .featuredClass = ItemClass::Card5, .featuredItem = 10},
}};
// clang-format on

const WishRow& wishRow(int wish) {
    // Wish 5 reads index 4. Wish 0 gives -1, which the cast turns into a huge index, so the bounds
    // check of at() catches it just as it catches wish 9 at index 8.
    return detail::kWishRows.at(static_cast<std::size_t>(wish - 1));
}

}  // namespace ww
