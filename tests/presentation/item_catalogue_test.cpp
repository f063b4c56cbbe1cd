// The catalogue and the five naming operations: which counter belongs to which item, which
// path icon an item carries, and that naming is the one way an item is counted.
#include <gtest/gtest.h>

#include <string>

#include "../warp/pull_fixture.h"
#include "content/item_names.h"

namespace ww::testing {
namespace {

using catalogue::ItemClass;

// Walks the five classes, checking the item count first, then the counter name and icon half of
// each item. The counter name is the prefix with the plain item number after it, so item 7 of the
// three-star cards is counted in counCards_3star_7.
TEST(ItemCatalogue, EveryItemHasItsOwnCounterAndAPathOfItsKind) {
    const struct {
        ItemClass cls;
        const char* prefix;
        int count;
    } classes[] = {{ItemClass::Card3, "counCards_3star_", 21},
                   {ItemClass::Card4, "counCards_4star_", 21},
                   {ItemClass::Hero4, "counHeroes_4star_", 13},
                   {ItemClass::Hero5, "counHeroes_5star_", 10},
                   {ItemClass::Card5, "counCards_5star_", 10}};
    for (const auto& c : classes) {
        EXPECT_EQ(catalogue::itemCount(c.cls), c.count);
        // Items are numbered from 1, so the last one is the count itself and 0 is already out of
        // range.
        for (int k = 1; k <= c.count; ++k) {
            EXPECT_EQ(catalogue::counterName(c.cls, k), c.prefix + std::to_string(k));
            const int path = catalogue::pathIndex(c.cls, k);
            // Cards carry the first seven icons, heroes the last seven.
            if (catalogue::isHero(c.cls)) {
                EXPECT_GE(path, 7) << c.prefix << k;
                EXPECT_LE(path, 13) << c.prefix << k;
            } else {
                EXPECT_GE(path, 0) << c.prefix << k;
                EXPECT_LE(path, 6) << c.prefix << k;
            }
        }
        // The cast drops the result, since only the throw matters. Item 0 and count + 1, which is
        // 22 for the three-star cards, are the nearest numbers outside the range.
        EXPECT_THROW((void)catalogue::pathIndex(c.cls, 0), std::out_of_range);
        EXPECT_THROW((void)catalogue::counterField(c.cls, c.count + 1), std::out_of_range);
    }
}

// The test above accepts any icon in the right half; these cases pin exact values. Four-star hero
// 2 has path 7 and hero 3 has path 13, the two ends of the hero half.
TEST(ItemCatalogue, RateUpItemsCarryTheirPaths) {
    const struct {
        ItemClass cls;
        int item;
        int path;
    } cases[] = {{ItemClass::Hero4, 2, 7},   {ItemClass::Hero4, 3, 13},  {ItemClass::Hero4, 6, 8},
                 {ItemClass::Hero4, 10, 10}, {ItemClass::Hero4, 11, 11}, {ItemClass::Hero4, 13, 10},
                 {ItemClass::Card4, 1, 4},   {ItemClass::Card4, 3, 6},   {ItemClass::Card4, 8, 3},
                 {ItemClass::Card4, 10, 4},  {ItemClass::Card4, 14, 2},  {ItemClass::Card4, 20, 3},
                 {ItemClass::Hero5, 9, 10},  {ItemClass::Card3, 1, 3},   {ItemClass::Card3, 21, 6},
                 {ItemClass::Card5, 10, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue::pathIndex(c.cls, c.item), c.path)
            << catalogue::classKey(c.cls) << " " << c.item;
    }
}

// The operation and the class must belong together: the expected label, counter and item count are
// all worked out from the class.
struct NamingCase {
    void (MenuScript::*op)(int);
    ItemClass cls;
};

class Naming : public PullFixture, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(Naming, NamesInTheLanguageAndCountsOnlyItemsInRange) {
    const NamingCase& c = GetParam();
    const int count = catalogue::itemCount(c.cls);
    menu().NameLoot->setText("before");
    // The lowest int is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int.
    for (int bad : {0, -1, count + 1, -2147483647 - 1}) {
        const auto before = counters();
        (menu().*c.op)(bad);
        EXPECT_TRUE(grownCounters(before).empty()) << bad;
        EXPECT_EQ(text("NameLoot"), "before") << bad;
    }
    for (int language : {1, 2, 3}) {
        for (int k : {1, count}) {
            menu().language = language;
            // A fresh snapshot before each call keeps the expected growth at +1, though the loops
            // name the same item once per language.
            const auto before = counters();
            (menu().*c.op)(k);
            EXPECT_EQ(text("NameLoot"), content::itemName(c.cls, k, language));
            // Comparing the whole list also shows that no other counter in the snapshot grew.
            EXPECT_EQ(
                grownCounters(before),
                std::vector<std::string>{std::string(catalogue::counterName(c.cls, k)) + " +1"});
        }
    }
    // Before the language is chosen the label keeps its text; the item still counts.
    menu().language = 0;
    menu().NameLoot->setText("kept");
    const auto before = counters();
    (menu().*c.op)(count);
    EXPECT_EQ(text("NameLoot"), "kept");
    EXPECT_EQ(grownCounters(before).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Naming,
    ::testing::Values(NamingCase{&MenuScript::SetNameLoot, ItemClass::Card3},
                      NamingCase{&MenuScript::SetNameLoot_SR, ItemClass::Card4},
                      NamingCase{&MenuScript::SetNameLoot_SSR, ItemClass::Card5},
                      NamingCase{&MenuScript::SetNameLoot_SR_Hero, ItemClass::Hero4},
                      NamingCase{&MenuScript::SetNameLoot_SSR_Hero, ItemClass::Hero5}));

// Naming writes the label in the language of that moment; SetLanguage leaves it alone until the
// next naming.
TEST_F(PullFixture, NamingTwiceCountsTwiceAndALanguageSwitchRenamesNothing) {
    menu().SetNameLoot(7);
    menu().SetNameLoot(7);
    EXPECT_EQ(menu().counCards_3star_7, 2);
    const std::string english = text("NameLoot");
    menu().SetLanguage(1);
    game.frames(1);
    EXPECT_EQ(text("NameLoot"), english);
    menu().SetNameLoot(7);
    EXPECT_EQ(text("NameLoot"), content::itemName(ItemClass::Card3, 7, 1));
}

// One more would overflow a signed int, which is undefined in C++, so the counter has to stop at
// 2147483647.
TEST_F(PullFixture, ACounterAtTheIntLimitStaysThere) {
    menu().counHeroes_5star_10 = 2147483647;
    menu().SetNameLoot_SSR_Hero(10);
    EXPECT_EQ(menu().counHeroes_5star_10, 2147483647);
}

}  // namespace
}  // namespace ww::testing
