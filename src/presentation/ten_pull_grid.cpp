// Copies the result on the panel into the ten-pull grid cell of the current step. The
// cell's rarity comes from the panel's star line, so a step sets that line first.
#include <cstddef>
#include <string_view>

#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww {

void MenuScript::WriteThisCard(int i) {
    if (i != 0 && i != 1) {
        return;
    }
    // Every part of the cell is looked up before anything is written, so a bad cell
    // index stops here with the grid untouched.
    const auto s = static_cast<std::size_t>(summonTenIndex);
    SceneObject* card = LootBookObjxten.at(s);
    SceneObject* hero = LootHeroObjxten.at(s);
    const int stars = starsOfLine(StarsLoot->view());
    // A save reading ahead fills no cell: the reveal does when it gets there.
    if (lookingAhead_) {
        return;
    }

    if (i == 0) {
        Image* frame = LootBookObjxten_Image.at(s);
        Image* picture = LootBookTen_Image.at(s);
        Image* path = LootBookTen_Stihiya_Image.at(s);
        card->setShown(true);
        hero->setShown(false);
        if (stars != 0) {
            frame->setSprite(LootBookObjxten_Sprites.at(static_cast<std::size_t>(stars - 3)));
        }
        picture->setSprite(LootBook->sprite());
        path->setSprite(ImageLootStihiya->sprite());
        return;
    }

    Image* frame = LootHeroObjxten_Image.at(s);
    Image* picture = LootHeroTen_Image.at(s);
    Image* path = LootHeroTen_Stihiya_Image.at(s);
    TextLabel* starLabel = StarsLoot_HeroTen.at(s);
    SceneObject* back4 = Back_Bg_4_Star.at(s);
    SceneObject* back5 = Back_Bg_5_Star.at(s);
    card->setShown(false);
    hero->setShown(true);
    if (stars == 4) {
        frame->setSprite(LootHeroObjxten_Sprites.at(0));
        starLabel->setConstantText(kFourStars);
        back4->setShown(true);
        back5->setShown(false);
    }
    if (stars == 5) {
        frame->setSprite(LootHeroObjxten_Sprites.at(1));
        starLabel->setConstantText(kFiveStars);
        back4->setShown(false);
        back5->setShown(true);
    }
    picture->setSprite(LootHeroes->sprite());
    path->setSprite(ImageLootStihiya->sprite());
}

}  // namespace ww
