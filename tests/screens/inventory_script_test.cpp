// The inventory screen: names in the current language while it is open, the tab colours,
// the large hero picture.
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../menu/menu_fixture.h"
#include "content/item_names.h"
#include "headless/script_runner.h"
#include "screens/inventory_script.h"

namespace ww::testing {
namespace {

using content::ItemClass;

// Drives the inventory screen through the menu fixture, by taps, by script lines and by direct
// calls, and reads back its labels, tab colours and large picture. One table of label columns
// feeds two helpers, which check that every name is in a given language or that none has been
// written yet. Names are read after a frame() call, since an open screen writes them during the
// frame, while colours and the picture are read straight after the action.
struct NameColumn {
    const char* labels;
    ItemClass itemClass;
    // How many labels the column has; its items are numbered from 1 up to this.
    int items;
};
// The card columns add up to 52 items and the hero columns to 13 + 10 = 23, the number of hero
// rows tapped further down.
const NameColumn kNameColumns[] = {
    {"NickNames_Konusi_3", ItemClass::Card3, 21}, {"NickNames_Konusi_4", ItemClass::Card4, 21},
    {"NickNames_Konusi_5", ItemClass::Card5, 10}, {"NickNames_Heroes_4", ItemClass::Hero4, 13},
    {"NickNames_Heroes_5", ItemClass::Hero5, 10},
};

// Indexed by language - 1, so language 2 gives "INVENTORY".
const char* const kInventoryTitles[] = {"ИНВЕНТАРЬ", "INVENTORY", "存貨"};

// Items count from 1 and the label arrays from 0: item 10 of "NickNames_Heroes_5" is
// "NickNames_Heroes_5[9]".
std::string labelName(const char* array, int k) {
    return std::string(array) + "[" + std::to_string(k - 1) + "]";
}

class Inventory : public MenuFixture {
  protected:
    void expectNames(int language) {
        for (const NameColumn& column : kNameColumns) {
            for (int k = 1; k <= column.items; ++k) {
                EXPECT_EQ(text(labelName(column.labels, k)),
                          content::itemName(column.itemClass, k, language))
                    << labelName(column.labels, k) << " in language " << language;
            }
        }
    }
    // Relies on the labels being empty in a fresh scene, so it only makes sense before the first
    // visit with a language chosen.
    void expectNamesUntouched() {
        for (const NameColumn& column : kNameColumns) {
            for (int k = 1; k <= column.items; ++k) {
                EXPECT_EQ(text(labelName(column.labels, k)), "") << labelName(column.labels, k);
            }
        }
    }
    // A line of a script, as a scene control or a test session calls an operation.
    void run(const std::string& line) {
        // Each call gets its own runner and drops the output; what a line did is judged by the
        // state of the game.
        std::ostringstream out;
        ScriptRunner runner(game, out);
        runner.execute(line);
    }
};

TEST_F(Inventory, OpenItListsEveryItemWithItsNameAndCount) {
    for (int language = 1; language <= 3; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        // Starts each language from a first launch, so names left by the previous round cannot
        // satisfy the check.
        game.restart();
        chooseLanguage(language);
        // The fifth four-star card shows at index 4, hence "x12" there; its neighbour at index 5
        // was never set and reads "x0".
        menu().counCards_4star_5 = 12;
        tap("InventoryButton");
        frame();
        expectNames(language);
        EXPECT_EQ(text("CountCards_4Star[4]"), "x12");
        EXPECT_EQ(text("CountCards_4Star[5]"), "x0");
        EXPECT_EQ(text("InventoryText"), std::string(kInventoryTitles[language - 1]));
    }
}

TEST_F(Inventory, ALanguageChangeWhileOpenRenamesEverythingInTheNextFrame) {
    chooseLanguage(2);
    tap("InventoryButton");
    frame();
    expectNames(2);
    menu().SetLanguage(1);
    frame();
    expectNames(1);
}

TEST_F(Inventory, ClosedOrWithoutALanguageTheNamesAreLeftAlone) {
    chooseLanguage(2);
    frame(3);
    expectNamesUntouched();

    game.restart();
    frame();
    // Shown directly, without the menu button, to have the screen open while no language is
    // chosen.
    setShown("Inventory_Bg", true);
    frame(3);
    expectNamesUntouched();

    // Closed again after a visit, a later language change does not reach it.
    game.restart();
    chooseLanguage(3);
    tap("InventoryButton");
    frame();
    tap("InventoryClose");
    menu().SetLanguage(2);
    frame();
    // Still language 3, although the menu has moved on to 2.
    expectNames(3);
}

TEST_F(Inventory, TheTabsMarkTheCurrentOneGreen) {
    chooseLanguage(1);
    tap("InventoryButton");
    auto colour = [this](const char* name) { return game.object(name).get<Image>()->color(); };
    // The green channel is 255, not 1: the image keeps the colour as it was set, and these
    // comparisons see it before clamping.
    const Color green{0.0F, 255.0F, 0.0F, 0.4F};
    const Color white{1.0F, 1.0F, 1.0F, 0.4F};

    tap("InventoryScript.BT_Heroes");
    EXPECT_EQ(colour("InventoryScript.BT_Heroes"), green);
    EXPECT_EQ(colour("InventoryScript.BT_Konusi"), white);
    EXPECT_TRUE(visible("HeroRow[0]"));
    EXPECT_FALSE(visible("NickNames_Konusi_3[0]"));

    run("call InventoryScript.ChangeBtInventory 0");
    EXPECT_EQ(colour("InventoryScript.BT_Konusi"), green);
    EXPECT_EQ(colour("InventoryScript.BT_Heroes"), white);
    // The scene draws the clamped colour: a translucent green.
    EXPECT_EQ(colour("InventoryScript.BT_Konusi").clamped(), (Color{0.0F, 1.0F, 0.0F, 0.4F}));

    // Neither value is a tab, and the colours stay as they were after tab 0.
    for (int other : {2, -1}) {
        run("call InventoryScript.ChangeBtInventory " + std::to_string(other));
        EXPECT_EQ(colour("InventoryScript.BT_Konusi"), green) << other;
        EXPECT_EQ(colour("InventoryScript.BT_Heroes"), white) << other;
    }
}

TEST_F(Inventory, EachHeroRowShowsItsHeroLarge) {
    chooseLanguage(2);
    tap("InventoryButton");
    tap("InventoryScript.BT_Heroes");
    run("call InventoryScript.SeeHeroFullHD 0");
    EXPECT_EQ(spriteOf("HeroToSeeImage"), "herofull_01");
    for (int row = 0; row < 23; ++row) {
        tap("HeroRow[" + std::to_string(row) + "]");
        char expected[16];
        // Rows count from 0 and pictures from 1 with two digits, so row 8 expects "herofull_09".
        // The longest name takes 12 bytes with its terminator and fits the buffer.
        std::snprintf(expected, sizeof expected, "herofull_%02d", row + 1);
        EXPECT_EQ(spriteOf("HeroToSeeImage"), expected);
    }
}

TEST_F(Inventory, APictureOutsideTheSetIsAnIndexErrorThatChangesNothing) {
    chooseLanguage(2);
    // Called on the component itself, so the exception reaches the test; through a script line it
    // ends up in the log instead.
    auto& inventory = *game.object("Inventory_Bg").get<InventoryScript>();
    inventory.SeeHeroFullHD(4);
    // Valid indexes run from 0 to 22, so these are the nearest wrong ones on either side. Index 4
    // was shown before, which is why "herofull_05" must remain.
    for (int wrong : {23, -1}) {
        EXPECT_THROW(inventory.SeeHeroFullHD(wrong), std::out_of_range) << wrong;
        EXPECT_EQ(spriteOf("HeroToSeeImage"), "herofull_05") << wrong;
    }
    // From a control, the engine logs it and the game goes on.
    run("call InventoryScript.SeeHeroFullHD 99");
    EXPECT_EQ(spriteOf("HeroToSeeImage"), "herofull_05");
    EXPECT_FALSE(game.log().lines().empty());
    // rfind with position 0 matches only at the start of the line, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(game.log().lines().back().rfind("Exception in InventoryScript.SeeHeroFullHD", 0), 0U);
}

}  // namespace
}  // namespace ww::testing
