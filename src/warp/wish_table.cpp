#include "warp/wish_table.h"

#include <cstddef>

namespace ww {

using content::ItemClass;
using M = MenuScript;

const ItemShow kThreeStarCard{&M::SetLootBookImage, &M::SetNameLoot, ItemClass::Card3, 3, false};
const ItemShow kFourStarCard{&M::SetLootBookImage_4, &M::SetNameLoot_SR, ItemClass::Card4, 4,
                             false};

namespace {

// Wish 1 (and wish 4's five-star heroes) use the first picture set of the heroes; the
// other wishes show them in their second set.
const ItemShow kFourStarHero{&M::SetLootHeroImage_4, &M::SetNameLoot_SR_Hero, ItemClass::Hero4, 4,
                             true};
const ItemShow kFourStarHeroSecond{&M::SetLootHeroImage_4_prisiw_2, &M::SetNameLoot_SR_Hero,
                                   ItemClass::Hero4, 4, true};
const ItemShow kFiveStarHero{&M::SetLootHeroImage_5, &M::SetNameLoot_SSR_Hero, ItemClass::Hero5, 5,
                             true};
const ItemShow kFiveStarHeroSecond{&M::SetLootHeroImage_5_prisiw_2, &M::SetNameLoot_SSR_Hero,
                                   ItemClass::Hero5, 5, true};
const ItemShow kFiveStarCard{&M::SetLootBookImage_5_prisiw_3, &M::SetNameLoot_SSR, ItemClass::Card5,
                             5, false};

constexpr RateUp kNoRateUp{nullptr, {0, 0, 0}};
constexpr FiveStarSide kNothing{nullptr, 0, 0};

using Shape = FiveStarShape;

// Columns: shape, standard side, coin-2 side, replaced number, star line again.
const FiveStarDraw kWish1Five{Shape::NumberOnly, {&kFiveStarHero, 1, 7}, kNothing, 0, false};
const FiveStarDraw kWish2Five{
    Shape::NumberFirst, {&kFiveStarHeroSecond, 1, 8}, {&kFiveStarHeroSecond, 8, 8}, 0, false};
const FiveStarDraw kWish3Five{
    Shape::NumberFirst, {&kFiveStarCard, 1, 8}, {&kFiveStarCard, 1, 1}, 0, false};
const FiveStarDraw kWish4FiveSingle{
    Shape::CoinFirst, {&kFiveStarCard, 2, 8}, {&kFiveStarHero, 1, 7}, 0, false};
const FiveStarDraw kWish4FiveTen{
    Shape::CoinFirst, {&kFiveStarCard, 2, 8}, {&kFiveStarHero, 1, 7}, 0, true};
const FiveStarDraw kWish5FiveSingle{
    Shape::StarsNumberFirst, {&kFiveStarHeroSecond, 1, 7}, {&kFiveStarHeroSecond, 9, 9}, 0, false};
const FiveStarDraw kWish5FiveTen{
    Shape::NumberFirst, {&kFiveStarHeroSecond, 1, 8}, {&kFiveStarHeroSecond, 9, 9}, 8, false};
const FiveStarDraw kWish6FiveSingle{
    Shape::CoinFirst, {&kFiveStarCard, 2, 9}, {&kFiveStarCard, 9, 9}, 0, false};
const FiveStarDraw kWish6FiveTen{
    Shape::NumberFirst, {&kFiveStarCard, 1, 8}, {&kFiveStarCard, 9, 9}, 0, false};
const FiveStarDraw kWish7FiveSingle{Shape::StarsNumberFirst,
                                    {&kFiveStarHeroSecond, 1, 7},
                                    {&kFiveStarHeroSecond, 10, 10},
                                    0,
                                    false};
const FiveStarDraw kWish7FiveTen{
    Shape::NumberFirst, {&kFiveStarHeroSecond, 1, 8}, {&kFiveStarHeroSecond, 10, 10}, 8, false};
const FiveStarDraw kWish8FiveSingle{
    Shape::CoinFirst, {&kFiveStarCard, 2, 9}, {&kFiveStarCard, 10, 10}, 9, false};
const FiveStarDraw kWish8FiveTen{
    Shape::NumberFirst, {&kFiveStarCard, 1, 8}, {&kFiveStarCard, 10, 10}, 0, false};

const std::array<WishRow, kWishCount> kWishes{{
    {1, &M::countWarp_1, &M::isSumOdinochni, &M::isSumTen, 8, 10, true, 11, &kFourStarHero,
     kNoRateUp, kNoRateUp, kWish1Five, kWish1Five, ItemClass::Hero5, 0},
    {2, &M::countWarp_2, &M::isSumOdinochni_2, &M::isSumTen_2, 10, 0, false, 13,
     &kFourStarHeroSecond, kNoRateUp, kNoRateUp, kWish2Five, kWish2Five, ItemClass::Hero5, 8},
    {3, &M::countWarp_3, &M::isSumOdinochni_3, &M::isSumTen_3, 10, 0, false, 13,
     &kFourStarHeroSecond, kNoRateUp, kNoRateUp, kWish3Five, kWish3Five, ItemClass::Card5, 1},
    {4, &M::countWarp_4, &M::isSumOdinochni_4, &M::isSumTen_4, 10, 0, false, 13,
     &kFourStarHeroSecond, kNoRateUp, kNoRateUp, kWish4FiveSingle, kWish4FiveTen, ItemClass::Card5,
     0},
    {5,
     &M::countWarp_5,
     &M::isSumOdinochni_5,
     &M::isSumTen_5,
     10,
     0,
     false,
     13,
     &kFourStarHeroSecond,
     {&kFourStarHeroSecond, {6, 11, 13}},
     kNoRateUp,
     kWish5FiveSingle,
     kWish5FiveTen,
     ItemClass::Hero5,
     9},
    {6,
     &M::countWarp_6,
     &M::isSumOdinochni_6,
     &M::isSumTen_6,
     10,
     0,
     false,
     13,
     &kFourStarHeroSecond,
     kNoRateUp,
     {&kFourStarCard, {3, 8, 10}},
     kWish6FiveSingle,
     kWish6FiveTen,
     ItemClass::Card5,
     9},
    {7,
     &M::countWarp_7,
     &M::isSumOdinochni_7,
     &M::isSumTen_7,
     10,
     0,
     false,
     13,
     &kFourStarHeroSecond,
     {&kFourStarHeroSecond, {2, 3, 10}},
     kNoRateUp,
     kWish7FiveSingle,
     kWish7FiveTen,
     ItemClass::Hero5,
     10},
    {8,
     &M::countWarp_8,
     &M::isSumOdinochni_8,
     &M::isSumTen_8,
     10,
     0,
     false,
     13,
     &kFourStarHeroSecond,
     kNoRateUp,
     {&kFourStarCard, {20, 14, 1}},
     kWish8FiveSingle,
     kWish8FiveTen,
     ItemClass::Card5,
     10},
}};

}  // namespace

const WishRow& wishRow(int wish) {
    return kWishes.at(static_cast<std::size_t>(wish - 1));
}

}  // namespace ww
