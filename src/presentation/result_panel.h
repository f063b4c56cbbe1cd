// The writes that put one item on the result panel: its picture with the display and the
// glow behind it, its name with one more in its collection counter, the star line and the
// path icon. Inline, so a pool that knows the item's class at compile time (every
// three-star result, most of a ten-pull) writes the panel's fields straight, without a
// call per write or a table read for what is already known. The numbered operations
// (SetLootBookImage, SetNameLoot, ...) are these same functions.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "content/item_names.h"
#include "presentation/item_catalogue.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"
#include "state/result_listener.h"
#include "state/saturating.h"

namespace ww::panel {

// The seven picture sets of the panel.
enum class Picture : unsigned char {
    Card3,
    Card4,
    Card5,
    Hero4,
    Hero4Second,
    Hero5,
    Hero5Second,
};

namespace detail {

// Glow tints keep the numbers the art was tuned with (255 rather than 1.0); the renderer
// clamps them, so the three-star glow shows as opaque cyan and the others untinted.
inline constexpr Color kThreeStarGlow{0.0F, 255.0F, 255.0F, 112.0F};
inline constexpr Color kFourStarGlow{201.0F, 120.0F, 253.0F, 255.0F};
inline constexpr Color kFiveStarGlow{246.0F, 237.0F, 114.0F, 255.0F};

struct PictureSet {
    std::vector<Sprite*> MenuScript::*sprites;
    Image* MenuScript::*image;
    bool hero;
    int glow;  // entry of LightEff
    Color glowColor;
};

// In the order of Picture.
inline constexpr std::array<PictureSet, 7> kPictureSets{{
    {&MenuScript::LootBookSprites, &MenuScript::LootBook, false, 0, kThreeStarGlow},
    {&MenuScript::LootBookSprites_4, &MenuScript::LootBook, false, 0, kFourStarGlow},
    {&MenuScript::LootBookSprites_5_3, &MenuScript::LootBook, false, 1, kFiveStarGlow},
    {&MenuScript::LootHeroSprites_4, &MenuScript::LootHeroes, true, 0, kFourStarGlow},
    {&MenuScript::LootHeroSprites_4_2, &MenuScript::LootHeroes, true, 0, kFourStarGlow},
    {&MenuScript::LootHeroSprites_5, &MenuScript::LootHeroes, true, 1, kFiveStarGlow},
    {&MenuScript::LootHeroSprites_5_2, &MenuScript::LootHeroes, true, 1, kFiveStarGlow},
}};

// The picture on its display, the other display hidden, and the glow of its rarity. The
// glow's set holds both glows: the scene's check (panel_sets.h) has seen to it.
[[gnu::always_inline]] inline void putPicture(MenuScript& menu, const PictureSet& p,
                                              Sprite* picture) {
    if (menu.lookingAhead()) {
        return;
    }
    (menu.*p.image)->setSprite(picture);
    menu.BookAnimObj->setShown(!p.hero);
    menu.LootHeroesObj->setShown(p.hero);
    menu.LightAnim2Image->setSprite(menu.LightEff[static_cast<std::size_t>(p.glow)]);
    menu.LightAnim2Image->setColor(p.glowColor);
}

}  // namespace detail

// Picture i (0-based) of the set on its display, the other display hidden, and the glow
// of its rarity. Throws std::out_of_range for an index outside the set, before anything
// on the panel changes.
inline void showPicture(MenuScript& menu, Picture which, int i) {
    const detail::PictureSet& p = detail::kPictureSets[static_cast<std::size_t>(which)];
    detail::putPicture(menu, p, (menu.*p.sprites).at(static_cast<std::size_t>(i)));
}

// The same for an index the caller knows to be below the item count of the set's class
// (a number drawn from the whole class): the scene's check has found the set that long.
[[gnu::always_inline]] inline void showPictureInClass(MenuScript& menu, Picture which, int i) {
    const detail::PictureSet& p = detail::kPictureSets[static_cast<std::size_t>(which)];
    detail::putPicture(menu, p, (menu.*p.sprites)[static_cast<std::size_t>(i)]);
}

// One more of item k (1-based, in the class) in the collection, and the listener told.
// This is the only place where the collection grows: the panel's name write below and the
// skip's draft of it (panel_draft.h) both count through it.
[[gnu::always_inline]] inline void countResult(MenuScript& menu, content::ItemClass itemClass,
                                               int k) {
    addSaturating(menu.*catalogue::counterField(itemClass, k), 1);
    if (menu.resultListener != nullptr) {
        menu.resultListener->onResultCounted(itemClass, k);
    }
}

// The name of item k (1-based) of the class in the interface language, and one more in
// its counter; an item outside the class does nothing.
inline void nameAndCount(MenuScript& menu, content::ItemClass itemClass, int k) {
    if (k < 1 || k > catalogue::itemCount(itemClass)) {
        return;
    }
    // Before the player has chosen a language the label keeps what it showed; the item
    // still counts, and so it does when a save reads ahead to results not yet shown.
    if (menu.language >= 1 && menu.language <= 3 && !menu.lookingAhead()) {
        // The names are constants of the name table: the label keeps the view.
        menu.NameLoot->setConstantText(content::itemName(itemClass, k, menu.language));
    }
    countResult(menu, itemClass, k);
}

// The star line of 3, 4 or 5 stars; any other count leaves it alone.
inline void showStars(MenuScript& menu, int stars) {
    const std::string_view line = starLine(stars);
    if (!line.empty() && !menu.lookingAhead()) {
        menu.StarsLoot->setConstantText(line);
    }
}

// Path icon i (0..13); any other index leaves it alone.
inline void showPath(MenuScript& menu, int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < menu.SpriteLootStihiya.size() &&
        !menu.lookingAhead()) {
        menu.ImageLootStihiya->setSprite(menu.SpriteLootStihiya[static_cast<std::size_t>(i)]);
    }
}

// The path icon of an item in the catalogue: one of its icons (item_catalogue.h checks
// them when compiled), in a set the scene's check has found whole.
[[gnu::always_inline]] inline void showItemPath(MenuScript& menu, int i) {
    if (!menu.lookingAhead()) {
        menu.ImageLootStihiya->setSprite(menu.SpriteLootStihiya[static_cast<std::size_t>(i)]);
    }
}

}  // namespace ww::panel
