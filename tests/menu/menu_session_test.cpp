// A whole visit of the menu played from a script, as the demo and the testers' sessions
// play it: every line must take, and the game ends where the player left it.
#include <sstream>
#include <string>

#include "content/item_names.h"
#include "headless/script_runner.h"
#include "menu_fixture.h"

namespace ww::testing {
namespace {

using MenuSession = MenuFixture;

TEST_F(MenuSession, AScriptPlaysTheMenuAsAPlayerDoes) {
    std::istringstream script(
        "frames 1\n"
        "click FirstLaunchZh\n"
        "frames 1\n"
        // every wish, the later pages through their arrows
        "click WishButtons[1]\n"
        "click WishButtons[2]\n"
        "click WishButtons[3]\n"
        "click nextPage\n"
        "frames 1\n"
        "click WishButtons[5]\n"
        "click nextPage_2\n"
        "frames 1\n"
        "click WishButtons[7]\n"
        "frames 1\n"
        "click prevPage_2\n"
        "frames 1\n"
        "click prevPage\n"
        "frames 1\n"
        // the collection, in Chinese, then in Russian from the settings
        "set counHeroes_4star_2 4\n"
        "click InventoryButton\n"
        "call InventoryScript.ChangeBtInventory 1\n"
        "click InventoryScript.BT_Heroes\n"
        "frames 1\n"
        "click InventoryClose\n"
        "click SettingsButton\n"
        "click SettingsScript.BT_Heroes\n"
        "click SettingsRu\n"
        "click SettingsScript.BT_Konusi\n"
        "slide SoundSlider 0.35\n"
        "frames 1\n"
        "click SettingsClose\n"
        "click InventoryButton\n"
        "frames 1\n"
        "pause\n");
    std::ostringstream out;
    std::ostringstream errors;
    ScriptRunner runner(game, out);
    ASSERT_EQ(runner.run(script, "session", errors), 0) << errors.str();

    EXPECT_EQ(menu().language, 1);
    EXPECT_EQ(menu().page(), 0);
    EXPECT_EQ(menuBackground(), backgroundName(0));
    EXPECT_TRUE(shown("SumButton_1"));
    EXPECT_TRUE(visible("Inventory_Bg"));
    EXPECT_EQ(text("InventoryText"), "ИНВЕНТАРЬ");
    EXPECT_EQ(text("NickNames_Heroes_4[1]"), content::itemName(content::ItemClass::Hero4, 2, 1));
    EXPECT_EQ(text("CountHeroes_4Star[1]"), "x4");
    EXPECT_FLOAT_EQ(menu().soundValue, 0.35F);
    EXPECT_FLOAT_EQ(menu().record().soundValue, 0.35F);
    EXPECT_EQ(menu().record().language, 1);
}

}  // namespace
}  // namespace ww::testing
