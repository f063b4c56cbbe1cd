// The inventory screen: two tabs, 52 card rows and 23 hero rows (name and count), and a
// large view of a hero's picture, with the InventoryScript that fills in the names.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/inventory_script.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr float kRowsTop = 300.0F;
// 26 card rows to a column and 23 hero rows, all above the banner strip. Each row has room
// for a name of two lines at its text size, so a long name wraps at the size of the rest
// (in every language) instead of shrinking on its own.
constexpr float kCardRowHeight = 56.0F;
constexpr float kCardNameSize = 24.0F;
constexpr float kHeroRowHeight = 62.0F;
constexpr float kHeroNameSize = 26.0F;
constexpr float kColumnLeft = 40.0F;
constexpr float kColumnWidth = 490.0F;
constexpr float kColumnGap = 20.0F;
constexpr float kCountWidth = 64.0F;

constexpr int kHeroPictures = 23;

struct ItemRows {
    const char* nameField;
    std::vector<TextLabel*> InventoryScript::*names;
    std::vector<TextLabel*> MenuScript::*counts;
    const char* countField;
    int items;
};

// Room for a set's rows at once, instead of its lists growing row by row.
void reserveRows(InventoryScript& inventory, MenuScript& menu, const ItemRows& rows) {
    (inventory.*rows.names)
        .reserve((inventory.*rows.names).size() + static_cast<std::size_t>(rows.items));
    (menu.*rows.counts).reserve((menu.*rows.counts).size() + static_cast<std::size_t>(rows.items));
}

// One row: the item's name on the left, its "x" count on the right. A long name takes a
// second line rather than shrinking on one, so every row reads at much the same size.
void addRow(SceneKit& kit, SceneObject& page, std::string nameLabel, std::string countLabel,
            std::vector<TextLabel*>& names, std::vector<TextLabel*>& counts, Rect row,
            float nameSize) {
    const TextStyle nameStyle{nameSize, {1, 1, 1, 1}, TextAlign::Left, false, true};
    const TextStyle countStyle{28.0F, {1.0F, 0.85F, 0.35F, 1.0F}, TextAlign::Right, true, false};
    names.push_back(&kit.label(std::move(nameLabel), &page,
                               {row.x, row.y, row.w - kCountWidth - 6.0F, row.h}, {}, nameStyle));
    counts.push_back(&kit.label(std::move(countLabel), &page,
                                {row.x + row.w - kCountWidth, row.y, kCountWidth, row.h}, {},
                                countStyle));
}

}  // namespace

void buildInventoryScreen(SceneKit& kit, MenuScript& menu) {
    // Opaque: the menu does not show through the collection.
    SceneObject& screen = kit.panel("Inventory_Bg", nullptr, kFullScreen, "star_field");
    kit.image("InventoryFrame", &screen, {12.0F, 24.0F, 1056.0F, kBannerFreeBottom - 24.0F},
              "panel");
    InventoryScript& inventory = screen.add<InventoryScript>();
    inventory.Inventory_Bg = &screen;
    menu.InventoryText =
        &kit.label("InventoryText", &screen, {140.0F, 40.0F, 800.0F, 100.0F}, {}, titleStyle());

    SceneObject& cards = kit.node("InventoryCardsPage", &screen, kFullScreen);
    SceneObject& heroes = kit.node("InventoryHeroesPage", &screen, kFullScreen, false);

    // A tab shows its page and asks the controller to mark it as the current one.
    Button& cardsTab = kit.button("InventoryScript.BT_Konusi", &screen,
                                  {60.0F, 170.0F, 470.0F, 110.0F}, [&cards, &heroes, &inventory] {
                                      cards.setShown(true);
                                      heroes.setShown(false);
                                      inventory.ChangeBtInventory(0);
                                  });
    menu.Inventory_SwetKonusi_Text = &kit.label("Inventory_SwetKonusi_Text", &cardsTab.owner(),
                                                {60.0F, 180.0F, 470.0F, 90.0F}, {}, captionStyle());
    Button& heroesTab = kit.button("InventoryScript.BT_Heroes", &screen,
                                   {550.0F, 170.0F, 470.0F, 110.0F}, [&cards, &heroes, &inventory] {
                                       cards.setShown(false);
                                       heroes.setShown(true);
                                       inventory.ChangeBtInventory(1);
                                   });
    menu.Inventory_Heroes_Text = &kit.label("Inventory_Heroes_Text", &heroesTab.owner(),
                                            {550.0F, 180.0F, 470.0F, 90.0F}, {}, captionStyle());
    inventory.BT_Konusi = cardsTab.owner().get<Image>();
    inventory.BT_Heroes = heroesTab.owner().get<Image>();
    // The screen opens on the cards page, so that tab starts as the current one.
    inventory.ChangeBtInventory(0);

    // Cards: 21 + 21 + 10 rows in two columns of 26.
    const ItemRows cardRows[] = {
        {"NickNames_Konusi_3", &InventoryScript::NickNames_Konusi_3, &MenuScript::CountCards_3Star,
         "CountCards_3Star", 21},
        {"NickNames_Konusi_4", &InventoryScript::NickNames_Konusi_4, &MenuScript::CountCards_4Star,
         "CountCards_4Star", 21},
        {"NickNames_Konusi_5", &InventoryScript::NickNames_Konusi_5, &MenuScript::CountCards_5Star,
         "CountCards_5Star", 10},
    };
    int slot = 0;
    for (const ItemRows& rows : cardRows) {
        reserveRows(inventory, menu, rows);
        for (int k = 0; k < rows.items; ++k, ++slot) {
            const Rect row{
                kColumnLeft + static_cast<float>(slot / 26) * (kColumnWidth + kColumnGap),
                kRowsTop + static_cast<float>(slot % 26) * kCardRowHeight, kColumnWidth,
                kCardRowHeight};
            addRow(kit, cards, SceneKit::indexed(rows.nameField, k),
                   SceneKit::indexed(rows.countField, k), inventory.*rows.names, menu.*rows.counts,
                   row, kCardNameSize);
        }
    }

    // Heroes: 13 + 10 rows on the left; each row shows its hero large on the right.
    const ItemRows heroRows[] = {
        {"NickNames_Heroes_4", &InventoryScript::NickNames_Heroes_4, &MenuScript::CountHeroes_4Star,
         "CountHeroes_4Star", 13},
        {"NickNames_Heroes_5", &InventoryScript::NickNames_Heroes_5, &MenuScript::CountHeroes_5Star,
         "CountHeroes_5Star", 10},
    };
    slot = 0;
    for (const ItemRows& rows : heroRows) {
        reserveRows(inventory, menu, rows);
        for (int k = 0; k < rows.items; ++k, ++slot) {
            const Rect row{kColumnLeft, kRowsTop + static_cast<float>(slot) * kHeroRowHeight,
                           kColumnWidth, kHeroRowHeight};
            // The row is a button that the inventory controller binds to the large view.
            kit.button(
                SceneKit::indexed("HeroRow", slot), &heroes, row,
                [&inventory, slot] { inventory.SeeHeroFullHD(slot); }, "");
            addRow(kit, heroes, SceneKit::indexed(rows.nameField, k),
                   SceneKit::indexed(rows.countField, k), inventory.*rows.names, menu.*rows.counts,
                   row, kHeroNameSize);
        }
    }
    // The large pictures follow the hero rows: the four-star heroes, then the five-star.
    inventory.HeroToSeeSprites = kit.numberedSprites("herofull_", kHeroPictures);
    kit.listSprites("HeroToSeeSprites", inventory.HeroToSeeSprites);
    inventory.HeroToSeeImage =
        &kit.image("HeroToSeeImage", &heroes, {560.0F, kRowsTop, 480.0F, 23.0F * kHeroRowHeight},
                   "herofull_01");

    kit.closeButton("InventoryClose", &screen, kScreenClose, [&screen] { screen.setShown(false); });
}

}  // namespace ww
