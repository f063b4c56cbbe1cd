/*
 * Keeps the item names on the inventory screen in the game's language. Each shown frame walks a
 * table that pairs every label column with its item class and sets only the texts that differ, so
 * an unchanged frame costs comparisons alone. Tab colours and the large picture change only
 * through the two operations.
 */
#include "screens/inventory_script.h"

#include <array>
#include <cstddef>

#include "content/item_names.h"
#include "screens/main_camera.h"
#include "screens/tab_colours.h"
#include "state/menu_script.h"

namespace ww {
namespace {

using content::ItemClass;

// A pointer to member names the column without an object, which lets the table be a compile-time
// constant; onFrame applies it to this controller.
struct NameColumn {
    std::vector<TextLabel*> InventoryScript::*labels;
    ItemClass itemClass;
};

// The order the names are written in: cards of three and four stars, the heroes, then
// the five-star cards.
constexpr std::array<NameColumn, 5> kNameColumns{{
    {&InventoryScript::NickNames_Konusi_3, ItemClass::Card3},
    {&InventoryScript::NickNames_Konusi_4, ItemClass::Card4},
    {&InventoryScript::NickNames_Heroes_4, ItemClass::Hero4},
    {&InventoryScript::NickNames_Heroes_5, ItemClass::Hero5},
    {&InventoryScript::NickNames_Konusi_5, ItemClass::Card5},
}};

}  // namespace

void InventoryScript::onFrame() {
    if (!Inventory_Bg->isShown()) {
        // The names are compared afresh when the screen is back.
        sleepUntilShown(*Inventory_Bg);
        return;
    }
    const int language = mainCameraMenu(scene()).language;
    // Until a language from 1 to 3 is set, the labels keep the text they have.
    if (language < 1 || language > 3) {
        return;
    }
    for (const NameColumn& column : kNameColumns) {
        const std::vector<TextLabel*>& labels = this->*column.labels;
        const int items = content::itemCount(column.itemClass);
        for (int k = 1; k <= items; ++k) {
            // Item 1 is at index 0. The content decides the count, so a column with fewer labels
            // makes at() throw.
            TextLabel& label = *labels.at(static_cast<std::size_t>(k - 1));
            const std::string_view name = content::itemName(column.itemClass, k, language);
            if (label.text() != name) {
                label.setText(std::string(name));
            }
        }
    }
}

void InventoryScript::ChangeBtInventory(int i) {
    colourTabs(*BT_Konusi, *BT_Heroes, i);
}

void InventoryScript::SeeHeroFullHD(int i) {
    HeroToSeeImage->setSprite(HeroToSeeSprites.at(static_cast<std::size_t>(i)));
}

std::vector<Operation> InventoryScript::operations() {
    return {
        {"ChangeBtInventory", true, [this](int i) { ChangeBtInventory(i); }},
        {"SeeHeroFullHD", true, [this](int i) { SeeHeroFullHD(i); }},
    };
}

}  // namespace ww
