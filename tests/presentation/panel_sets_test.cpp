// The scene's check of the picture sets and cell lists the result panel and the grid index
// without a check of their own: the built scene passes, and a set one short is named.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "headless/headless_game.h"
#include "presentation/panel_sets.h"
#include "state/menu_script.h"

namespace ww::testing {
namespace {

// Shortens one vector of a built scene at a time and expects the scene check to throw an error
// naming it. Each case pairs the expected name with a function that drops the last element of that
// vector.
struct ShortSet {
    const char* name;
    std::function<void(MenuScript&)> shorten;
};

// T is deduced from the member pointer, so one helper serves sets of different element types. The
// vector must not be empty, as pop_back on an empty one is undefined.
template <class T>
std::function<void(MenuScript&)> dropLast(std::vector<T*> MenuSceneRefs::*set) {
    return [set](MenuScript& menu) { (menu.*set).pop_back(); };
}

TEST(PanelSets, TheBuiltSceneHoldsEverySetAndAShortOneIsNamed) {
    const ShortSet cases[] = {
        {"LootBookSprites", dropLast(&MenuSceneRefs::LootBookSprites)},
        {"LootHeroSprites_4_2", dropLast(&MenuSceneRefs::LootHeroSprites_4_2)},
        {"LootHeroSprites_5", dropLast(&MenuSceneRefs::LootHeroSprites_5)},
        {"LightEff", dropLast(&MenuSceneRefs::LightEff)},
        {"SpriteLootStihiya", dropLast(&MenuSceneRefs::SpriteLootStihiya)},
        {"LootBookObjxten_Sprites", dropLast(&MenuSceneRefs::LootBookObjxten_Sprites)},
        {"LootHeroObjxten_Sprites", dropLast(&MenuSceneRefs::LootHeroObjxten_Sprites)},
        {"LootBookObjxten", dropLast(&MenuSceneRefs::LootBookObjxten)},
        {"LootHeroTen_Stihiya_Image", dropLast(&MenuSceneRefs::LootHeroTen_Stihiya_Image)},
        {"StarsLoot_HeroTen", dropLast(&MenuSceneRefs::StarsLoot_HeroTen)},
        {"Back_Bg_5_Star", dropLast(&MenuSceneRefs::Back_Bg_5_Star)},
        {"SumVideo", dropLast(&MenuSceneRefs::SumVideo)},
    };
    for (const ShortSet& c : cases) {
        // Each case needs its own game: a shortened set stays short and would fail the next case's
        // first check.
        HeadlessGame game;
        EXPECT_NO_THROW(panel::checkSceneSets(game.menu())) << c.name;
        c.shorten(game.menu());
        try {
            panel::checkSceneSets(game.menu());
            ADD_FAILURE() << c.name << " one short passed the check";
        } catch (const std::logic_error& e) {
            // The words around the name matter: LootBookObjxten also begins
            // LootBookObjxten_Sprites, so the bare name would match a message about the other set.
            EXPECT_NE(std::string(e.what()).find(std::string("scene's ") + c.name + " holds"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace ww::testing
