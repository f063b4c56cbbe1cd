// Copying the result on the panel into the ten-pull grid cell of the current step. Inline,
// so a pool's step, which knows which half of the cell its item fills, writes the cell
// without a call or a test of the half. The cell's rarity comes from the panel's star
// line, so a step sets that line first.
#pragma once

#include <cstddef>

#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww::panel {

// The card half (hero false) or the hero half of cell summonTenIndex. Throws
// std::out_of_range for a cell outside the grid, before anything is written.
[[gnu::always_inline]] inline void writeGridCell(MenuScript& menu, bool hero) {
    const auto s = static_cast<std::size_t>(menu.summonTenIndex);
    SceneObject* card = menu.LootBookObjxten.at(s);
    SceneObject* heroHalf = menu.LootHeroObjxten.at(s);
    const int stars = starsOfLine(menu.StarsLoot->view());
    // A save reading ahead fills no cell: the reveal does when it gets there.
    if (menu.lookingAhead()) {
        return;
    }

    if (!hero) {
        Image* frame = menu.LootBookObjxten_Image.at(s);
        Image* picture = menu.LootBookTen_Image.at(s);
        Image* path = menu.LootBookTen_Stihiya_Image.at(s);
        card->setShown(true);
        heroHalf->setShown(false);
        if (stars != 0) {
            frame->setSprite(menu.LootBookObjxten_Sprites.at(static_cast<std::size_t>(stars - 3)));
        }
        picture->setSprite(menu.LootBook->sprite());
        path->setSprite(menu.ImageLootStihiya->sprite());
        return;
    }

    Image* frame = menu.LootHeroObjxten_Image.at(s);
    Image* picture = menu.LootHeroTen_Image.at(s);
    Image* path = menu.LootHeroTen_Stihiya_Image.at(s);
    TextLabel* starLabel = menu.StarsLoot_HeroTen.at(s);
    SceneObject* back4 = menu.Back_Bg_4_Star.at(s);
    SceneObject* back5 = menu.Back_Bg_5_Star.at(s);
    card->setShown(false);
    heroHalf->setShown(true);
    if (stars == 4) {
        frame->setSprite(menu.LootHeroObjxten_Sprites.at(0));
        starLabel->setConstantText(kFourStars);
        back4->setShown(true);
        back5->setShown(false);
    }
    if (stars == 5) {
        frame->setSprite(menu.LootHeroObjxten_Sprites.at(1));
        starLabel->setConstantText(kFiveStars);
        back4->setShown(false);
        back5->setShown(true);
    }
    picture->setSprite(menu.LootHeroes->sprite());
    path->setSprite(menu.ImageLootStihiya->sprite());
}

}  // namespace ww::panel
