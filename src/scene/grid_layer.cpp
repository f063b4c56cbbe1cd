// The ten-pull grid: ten cells of a card part and a hero part, and the control that
// leaves the grid for the menu.
#include <string>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Lays the cells out in two rows of five: the remainder of s by 5 picks the column and the
// quotient the row. Cell 7 is column 2, row 1, so x = 24 + 420 = 444 and y = 560 + 420 = 980. The
// steps of 210 and 420 leave gaps of 20 and 30 between cells.
Rect cellRect(int s) {
    const float x = 24.0F + static_cast<float>(s % 5) * 210.0F;
    const float y = 560.0F + static_cast<float>(s / 5) * 420.0F;
    return {x, y, 190.0F, 390.0F};
}

Rect inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

Rect iconRect(Rect r) {
    return {r.x + 8.0F, r.y + r.h - 78.0F, 60.0F, 60.0F};
}

}  // namespace

void buildGridLayer(SceneKit& kit, MenuScript& menu) {
    SceneObject& grid = kit.panel("GetLootBgEndx10", nullptr, kFullScreen, "star_field");
    menu.GetLootBgEndx10 = &grid;

    for (int s = 0; s < 10; ++s) {
        const Rect r = cellRect(s);
        // The card and hero parts must stay direct children of this node: the comfort layer takes
        // the card's parent as the cell and hangs the rarity band on it.
        SceneObject& cell = kit.node(SceneKit::indexed("GridCell", s), &grid, r);

        SceneObject& card = kit.node(SceneKit::indexed("LootBookObjxten", s), &cell, r);
        // Each list gets one entry per pass, so entry s belongs to cell s. WriteThisCard indexes
        // them all with the same step number.
        menu.LootBookObjxten.push_back(&card);
        menu.LootBookTen_Image.push_back(
            &kit.image(SceneKit::indexed("LootBookTen_Image", s), &card, inset(r, 10.0F)));
        menu.LootBookObjxten_Image.push_back(
            &kit.image(SceneKit::indexed("LootBookObjxten_Image", s), &card, r));
        menu.LootBookTen_Stihiya_Image.push_back(
            &kit.image(SceneKit::indexed("LootBookTen_Stihiya_Image", s), &card, iconRect(r)));

        SceneObject& hero = kit.node(SceneKit::indexed("LootHeroObjxten", s), &cell, r, false);
        menu.LootHeroObjxten.push_back(&hero);
        // Both glows come before the picture and the frame, so they are drawn behind them. They
        // start hidden until WriteThisCard picks one by the star count.
        SceneObject& back4 = kit.node(SceneKit::indexed("Back_Bg_4_Star", s), &hero, r, false);
        back4.add<Image>(kit.sprite("glow_0"), Color{0.7F, 0.45F, 1.0F, 0.8F});
        menu.Back_Bg_4_Star.push_back(&back4);
        SceneObject& back5 = kit.node(SceneKit::indexed("Back_Bg_5_Star", s), &hero, r, false);
        back5.add<Image>(kit.sprite("glow_1"), Color{1.0F, 0.85F, 0.35F, 0.9F});
        menu.Back_Bg_5_Star.push_back(&back5);
        menu.LootHeroTen_Image.push_back(
            &kit.image(SceneKit::indexed("LootHeroTen_Image", s), &hero, inset(r, 10.0F)));
        menu.LootHeroObjxten_Image.push_back(
            &kit.image(SceneKit::indexed("LootHeroObjxten_Image", s), &hero, r));
        menu.LootHeroTen_Stihiya_Image.push_back(
            &kit.image(SceneKit::indexed("LootHeroTen_Stihiya_Image", s), &hero, iconRect(r)));
        menu.StarsLoot_HeroTen.push_back(&kit.label(
            SceneKit::indexed("StarsLoot_HeroTen", s), &hero, {r.x, r.y + r.h - 40.0F, r.w, 36.0F},
            {}, {26.0F, {1.0F, 0.85F, 0.35F, 1.0F}, TextAlign::Center, true, false}));
    }

    // Both panels are looked up through menu at the click, so MenuBg may be set after this layer
    // is built.
    kit.button("GridClose", &grid, {290.0F, 1560.0F, 500.0F, 140.0F}, [&menu] {
        menu.GetLootBgEndx10->setShown(false);
        menu.MenuBg->setShown(true);
    });
    kit.label("GridCloseCaption", kit.scene().find("GridClose"), {290.0F, 1580.0F, 500.0F, 100.0F},
              "✓", captionStyle());
}

}  // namespace ww
