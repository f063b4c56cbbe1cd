/*
 * Compares the length of each sprite set and grid list of the scene with the highest index a pull
 * can reach, so that putCell, putPicture and showItemPath can use plain [] on them. Class sizes
 * come from the catalogue and the cell count from kGridCells, so a larger class or batch raises
 * the demand here by itself.
 */
#include "presentation/panel_sets.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "presentation/item_catalogue.h"

namespace ww::panel {
namespace {

// Only a shortfall throws: with 13 needed, 12 entries fail while 13 or 14 pass. The entries
// themselves are not looked at, so a null pointer in a list still counts towards its length.
template <class T>
void need(const std::vector<T*>& set, std::string_view name, std::size_t size) {
    if (set.size() < size) {
        throw std::logic_error("the scene's " + std::string(name) + " holds " +
                               std::to_string(set.size()) + " entries; a pull needs " +
                               std::to_string(size));
    }
}

std::size_t itemsOf(content::ItemClass itemClass) {
    return static_cast<std::size_t>(catalogue::itemCount(itemClass));
}

}  // namespace

// Stops at the first short list, so later ones go unreported until that one is filled. A list
// newly indexed without a bounds check needs its line here.
void checkSceneSets(const MenuScript& menu) {
    using content::ItemClass;
    const MenuSceneRefs& m = menu;
    need(m.LootBookSprites, "LootBookSprites", itemsOf(ItemClass::Card3));
    need(m.LootBookSprites_4, "LootBookSprites_4", itemsOf(ItemClass::Card4));
    need(m.LootBookSprites_5_3, "LootBookSprites_5_3", itemsOf(ItemClass::Card5));
    need(m.LootHeroSprites_4, "LootHeroSprites_4", itemsOf(ItemClass::Hero4));
    // Both hero picture sets of a class are indexed by the same item range, so each must hold the
    // full 13.
    need(m.LootHeroSprites_4_2, "LootHeroSprites_4_2", itemsOf(ItemClass::Hero4));
    need(m.LootHeroSprites_5, "LootHeroSprites_5", itemsOf(ItemClass::Hero5));
    need(m.LootHeroSprites_5_2, "LootHeroSprites_5_2", itemsOf(ItemClass::Hero5));
    need(m.LightEff, "LightEff", 2);  // the three- and four-star glow, the five-star glow
    need(m.SpriteLootStihiya, "SpriteLootStihiya", static_cast<std::size_t>(catalogue::kPathIcons));
    // putCell picks the card frame by stars - 3, so five stars read entry 2.
    need(m.LootBookObjxten_Sprites, "LootBookObjxten_Sprites", 3);  // 3, 4, 5 stars
    need(m.LootHeroObjxten_Sprites, "LootHeroObjxten_Sprites", 2);  // 4, 5 stars
    // Both halves need every cell, since filling one half also hides the other.
    need(m.LootBookObjxten, "LootBookObjxten", kGridCells);
    need(m.LootBookObjxten_Image, "LootBookObjxten_Image", kGridCells);
    need(m.LootBookTen_Image, "LootBookTen_Image", kGridCells);
    need(m.LootBookTen_Stihiya_Image, "LootBookTen_Stihiya_Image", kGridCells);
    need(m.LootHeroObjxten, "LootHeroObjxten", kGridCells);
    need(m.LootHeroObjxten_Image, "LootHeroObjxten_Image", kGridCells);
    need(m.LootHeroTen_Image, "LootHeroTen_Image", kGridCells);
    need(m.LootHeroTen_Stihiya_Image, "LootHeroTen_Stihiya_Image", kGridCells);
    need(m.StarsLoot_HeroTen, "StarsLoot_HeroTen", kGridCells);
    need(m.Back_Bg_4_Star, "Back_Bg_4_Star", kGridCells);
    need(m.Back_Bg_5_Star, "Back_Bg_5_Star", kGridCells);
    need(m.SumVideo, "SumVideo", 3);  // the pull clips of the three rarities
}

}  // namespace ww::panel
