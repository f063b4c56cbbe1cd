// Putting an item on the result panel: its picture on the card or hero display, the glow
// behind it, the star line and the path icon. The ten-pull grid copies from this panel.
#include <array>
#include <string>
#include <vector>

#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Glow tints keep the numbers the art was tuned with (255 rather than 1.0); the renderer
// clamps them, so the three-star glow shows as opaque cyan and the others untinted.
constexpr Color kThreeStarGlow{0.0F, 255.0F, 255.0F, 112.0F};
constexpr Color kFourStarGlow{201.0F, 120.0F, 253.0F, 255.0F};
constexpr Color kFiveStarGlow{246.0F, 237.0F, 114.0F, 255.0F};

struct LootPicture {
    std::vector<Sprite*> MenuScript::*sprites;
    Image* MenuScript::*image;
    bool hero;
    int glow;  // entry of LightEff
    Color glowColor;
};

enum Picture {
    kCard3,
    kCard4,
    kCard5,
    kHero4,
    kHero4Second,
    kHero5,
    kHero5Second,
};

constexpr std::array<LootPicture, 7> kPictures{{
    {&MenuScript::LootBookSprites, &MenuScript::LootBook, false, 0, kThreeStarGlow},
    {&MenuScript::LootBookSprites_4, &MenuScript::LootBook, false, 0, kFourStarGlow},
    {&MenuScript::LootBookSprites_5_3, &MenuScript::LootBook, false, 1, kFiveStarGlow},
    {&MenuScript::LootHeroSprites_4, &MenuScript::LootHeroes, true, 0, kFourStarGlow},
    {&MenuScript::LootHeroSprites_4_2, &MenuScript::LootHeroes, true, 0, kFourStarGlow},
    {&MenuScript::LootHeroSprites_5, &MenuScript::LootHeroes, true, 1, kFiveStarGlow},
    {&MenuScript::LootHeroSprites_5_2, &MenuScript::LootHeroes, true, 1, kFiveStarGlow},
}};

void showPicture(MenuScript& menu, Picture which, int i) {
    const LootPicture& p = kPictures[which];
    // Both look-ups come first: a bad index changes nothing on the panel.
    Sprite* picture = (menu.*p.sprites).at(static_cast<std::size_t>(i));
    Sprite* glow = menu.LightEff.at(static_cast<std::size_t>(p.glow));
    if (menu.lookingAhead()) {
        return;
    }

    (menu.*p.image)->setSprite(picture);
    if (p.hero) {
        menu.BookAnimObj->setShown(false);
        menu.LootHeroesObj->setShown(true);
    } else {
        menu.BookAnimObj->setShown(true);
        menu.LootHeroesObj->setShown(false);
    }
    menu.LightAnim2Image->setSprite(glow);
    menu.LightAnim2Image->setColor(p.glowColor);
}

}  // namespace

void MenuScript::SetLootBookImage(int i) {
    showPicture(*this, kCard3, i);
}

void MenuScript::SetLootBookImage_4(int i) {
    showPicture(*this, kCard4, i);
}

void MenuScript::SetLootBookImage_5_prisiw_3(int i) {
    showPicture(*this, kCard5, i);
}

void MenuScript::SetLootHeroImage_4(int i) {
    showPicture(*this, kHero4, i);
}

void MenuScript::SetLootHeroImage_4_prisiw_2(int i) {
    showPicture(*this, kHero4Second, i);
}

void MenuScript::SetLootHeroImage_5(int i) {
    showPicture(*this, kHero5, i);
}

void MenuScript::SetLootHeroImage_5_prisiw_2(int i) {
    showPicture(*this, kHero5Second, i);
}

void MenuScript::SetLootStar(int i) {
    const std::string_view line = starLine(i);
    if (!line.empty() && !lookingAhead_) {
        StarsLoot->setConstantText(line);
    }
}

void MenuScript::SetLootPath(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < SpriteLootStihiya.size() && !lookingAhead_) {
        ImageLootStihiya->setSprite(SpriteLootStihiya[static_cast<std::size_t>(i)]);
    }
}

}  // namespace ww
