// Copying the result on the panel into the ten-pull grid cell of the current step. Inline,
// so a pool's step, which knows which half of the cell its item fills, writes the cell
// without a call or a test of the half. The cell's rarity comes from the panel's star
// line, so a step sets that line first. A skip's steps fill the cells from the panel's
// draft instead (panel_draft.h): the same content, read off the draft.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "presentation/panel_sets.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww::panel {

namespace detail {

// What a cell shows of a result: its stars (3, 4 or 5; 0 for a star line the panel never
// got), its picture on the cell's half and its path icon.
struct CellContent {
    int stars;
    Sprite* picture;
    Sprite* path;
};

// Cell s (below kGridCells) of the lists the scene's check has found whole, and the
// frames of each rarity there.
[[gnu::always_inline]] inline void putCell(MenuScript& menu, bool hero, std::size_t s,
                                           const CellContent& c) {
    if (!hero) {
        menu.LootBookObjxten[s]->setShown(true);
        menu.LootHeroObjxten[s]->setShown(false);
        if (c.stars != 0) {
            menu.LootBookObjxten_Image[s]->setSprite(
                menu.LootBookObjxten_Sprites[static_cast<std::size_t>(c.stars - 3)]);
        }
        menu.LootBookTen_Image[s]->setSprite(c.picture);
        menu.LootBookTen_Stihiya_Image[s]->setSprite(c.path);
        return;
    }

    menu.LootBookObjxten[s]->setShown(false);
    menu.LootHeroObjxten[s]->setShown(true);
    if (c.stars == 4) {
        menu.LootHeroObjxten_Image[s]->setSprite(menu.LootHeroObjxten_Sprites[0]);
        menu.StarsLoot_HeroTen[s]->setConstantText(kFourStars);
        menu.Back_Bg_4_Star[s]->setShown(true);
        menu.Back_Bg_5_Star[s]->setShown(false);
    }
    if (c.stars == 5) {
        menu.LootHeroObjxten_Image[s]->setSprite(menu.LootHeroObjxten_Sprites[1]);
        menu.StarsLoot_HeroTen[s]->setConstantText(kFiveStars);
        menu.Back_Bg_4_Star[s]->setShown(false);
        menu.Back_Bg_5_Star[s]->setShown(true);
    }
    menu.LootHeroTen_Image[s]->setSprite(c.picture);
    menu.LootHeroTen_Stihiya_Image[s]->setSprite(c.path);
}

// The cell as a copy of the result on the panel.
[[gnu::always_inline]] inline void writeCell(MenuScript& menu, bool hero, std::size_t s) {
    const int stars = starsOfLine(menu.StarsLoot->view());
    // A save reading ahead fills no cell: the reveal does when it gets there.
    if (menu.lookingAhead()) {
        return;
    }
    Sprite* picture = hero ? menu.LootHeroes->sprite() : menu.LootBook->sprite();
    putCell(menu, hero, s, {stars, picture, menu.ImageLootStihiya->sprite()});
}

}  // namespace detail

// The card half (hero false) or the hero half of cell summonTenIndex, which a script may
// have set to anything. Throws std::out_of_range for a cell outside the grid, before
// anything is written.
inline void writeGridCell(MenuScript& menu, bool hero) {
    const auto s = static_cast<std::size_t>(menu.summonTenIndex);
    if (s >= kGridCells) {
        throw std::out_of_range("no ten-pull grid cell " + std::to_string(menu.summonTenIndex));
    }
    detail::writeCell(menu, hero, s);
}

// The same from a reveal step, which has checked summonTenIndex against its rolls.
[[gnu::always_inline]] inline void writeStepCell(MenuScript& menu, bool hero) {
    detail::writeCell(menu, hero, static_cast<std::size_t>(menu.summonTenIndex));
}

}  // namespace ww::panel
