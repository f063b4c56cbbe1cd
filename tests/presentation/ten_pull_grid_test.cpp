// Writing a result from the panel into its grid cell: which half of the cell, its frame,
// star line and backgrounds by the panel's star line, and the copied picture and path.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../warp/pull_fixture.h"

namespace ww::testing {
namespace {

// Gives one grid cell leftovers from an earlier result, fills the panel through its setters, calls
// WriteThisCard and reads the cell back. Each CellCase row pairs a kind and a star count with the
// frame, backgrounds and star text expected, and the parameterised body runs once per row.
// summonTenIndex has to be set before the call, because it picks the cell. A second test covers
// indexes outside the grid and kinds other than 0 and 1.
struct CellCase {
    const char* name;
    int kind;  // the WriteThisCard argument
    int stars;
    const char* frame;
    bool back4;
    bool back5;
    const char* starText;
};

std::ostream& operator<<(std::ostream& os, const CellCase& c) {
    return os << c.name;
}

class GridCells : public PullFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(GridCells, CopyThePanelIntoTheCellOfTheStep) {
    const CellCase& c = GetParam();
    const int s = 6;
    menu().summonTenIndex = s;
    // What a cell keeps from an earlier pull.
    game.object(cell("Back_Bg_4_Star", s)).setShown(true);
    // With both backgrounds shown beforehand, a card row expecting true twice proves that cards
    // leave them alone, while a hero row must find one of them switched off.
    game.object(cell("Back_Bg_5_Star", s)).setShown(true);
    menu().StarsLoot_HeroTen[s]->setText("old");
    menu().SetLootBookImage(4);
    menu().SetLootHeroImage_4_prisiw_2(8);
    menu().SetLootStar(c.stars);
    // The path number appears unchanged in the sprite name, 12 giving path_12 and 3 giving
    // path_03. The picture setters above count from zero: 4 ends as card3_05 and 8 as hero4b_09.
    menu().SetLootPath(c.kind == 1 ? 12 : 3);

    menu().WriteThisCard(c.kind);

    const bool hero = c.kind == 1;
    EXPECT_EQ(shown(cell("LootHeroObjxten", s)), hero);
    EXPECT_EQ(shown(cell("LootBookObjxten", s)), !hero);
    EXPECT_EQ(spriteOf(cell(hero ? "LootHeroObjxten_Image" : "LootBookObjxten_Image", s)), c.frame);
    EXPECT_EQ(spriteOf(cell(hero ? "LootHeroTen_Image" : "LootBookTen_Image", s)),
              hero ? "hero4b_09" : "card3_05");
    EXPECT_EQ(spriteOf(cell(hero ? "LootHeroTen_Stihiya_Image" : "LootBookTen_Stihiya_Image", s)),
              hero ? "path_12" : "path_03");
    EXPECT_EQ(shown(cell("Back_Bg_4_Star", s)), c.back4);
    EXPECT_EQ(shown(cell("Back_Bg_5_Star", s)), c.back5);
    EXPECT_EQ(menu().StarsLoot_HeroTen[s]->text(), c.starText);
    // The neighbours are left alone.
    EXPECT_EQ(spriteOf(cell("LootBookTen_Image", s - 1)), "");
    EXPECT_EQ(spriteOf(cell("LootHeroTen_Image", s + 1)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GridCells,
    ::testing::Values(CellCase{"three-star card", 0, 3, "frame_card3", true, true, "old"},
                      CellCase{"four-star card", 0, 4, "frame_card4", true, true, "old"},
                      CellCase{"five-star card", 0, 5, "frame_card5", true, true, "old"},
                      CellCase{"four-star hero", 1, 4, "frame_hero4", true, false, "✦✦✦✦"},
                      CellCase{"five-star hero", 1, 5, "frame_hero5", false, true, "✦✦✦✦✦"}));

TEST_F(PullFixture, AStepOutsideTheGridOrAnUnknownKindWritesNothing) {
    menu().SetLootBookImage(0);
    menu().SetLootStar(3);
    for (int s : {10, -1}) {
        menu().summonTenIndex = s;
        EXPECT_THROW(menu().WriteThisCard(0), std::out_of_range) << s;
        EXPECT_THROW(menu().WriteThisCard(1), std::out_of_range) << s;
    }
    // Index 0 is a valid cell, so here the kind alone makes the call do nothing, and it does so
    // without throwing.
    menu().summonTenIndex = 0;
    menu().WriteThisCard(2);
    menu().WriteThisCard(-1);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(spriteOf(cell("LootBookTen_Image", s)), "") << s;
        EXPECT_EQ(spriteOf(cell("LootBookObjxten_Image", s)), "") << s;
        EXPECT_TRUE(shown(cell("LootBookObjxten", s)));
        EXPECT_FALSE(shown(cell("LootHeroObjxten", s)));
    }
}

}  // namespace
}  // namespace ww::testing
