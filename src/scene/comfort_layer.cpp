// What the game adds for the player's comfort, built after every layer it reaches into:
// the mark of the wish on show on its selector, rarity in words on the result panel and
// the ten-pull grid, and the comfort settings with their toggles on the settings screen.
#include <functional>
#include <string>

#include "comfort/comfort_script.h"
#include "comfort/rarity_words.h"
#include "comfort/wish_marker.h"
#include "platform/scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr Color kMarkGold{1.0F, 0.84F, 0.3F, 1.0F};
constexpr float kMarkEdge = 5.0F;
// The bottom edge is the heavy one: it reads as "this one" even at a glance.
constexpr float kMarkFoot = 16.0F;

// A frame of four bars inside `r`, drawn over the selector's thumbnail.
SceneObject& markFrame(SceneKit& kit, const std::string& name, SceneObject& parent, Rect r) {
    SceneObject& mark = kit.node(name, &parent, r, false);
    const Rect bars[4] = {
        {r.x, r.y, r.w, kMarkEdge},
        {r.x, r.y + r.h - kMarkFoot, r.w, kMarkFoot},
        {r.x, r.y, kMarkEdge, r.h},
        {r.x + r.w - kMarkEdge, r.y, kMarkEdge, r.h},
    };
    for (int i = 0; i < 4; ++i) {
        kit.image(SceneKit::indexed(name + "Edge", i), &mark, bars[i], "solid", kMarkGold);
    }
    return mark;
}

void buildWishMarker(SceneKit& kit, MenuScript& menu) {
    WishMarker& marker = kit.node("WishMarker", nullptr, {}).add<WishMarker>();
    for (std::size_t k = 0; k < menu.WishButtons.size(); ++k) {
        SceneObject& selector = *menu.WishButtons[k];
        marker.marks.push_back(&markFrame(kit, SceneKit::indexed("WishMark", static_cast<int>(k)),
                                          selector, selector.rect()));
    }
}

void buildRarityWords(SceneKit& kit, MenuScript& menu) {
    RarityWords& words = kit.node("RarityWords", nullptr, {}).add<RarityWords>();
    // Beside the star line, in the name block, so it comes in with the name; the star line
    // itself stays as it is: the grid reads it.
    const Rect stars = menu.StarsLoot->owner().rect();
    words.PanelWords =
        &kit.label("RarityWordsText", &menu.BlockNameLootAnimation->owner(),
                   {stars.x + 340.0F, stars.y + 8.0F, stars.w - 340.0F, stars.h - 16.0F}, {},
                   {44.0F, {1.0F, 0.93F, 0.75F, 1.0F}, TextAlign::Left, true, false});
    // On each grid cell, across its top on a dark band so it reads on any art.
    for (std::size_t s = 0; s < menu.LootBookObjxten.size(); ++s) {
        const int i = static_cast<int>(s);
        SceneObject& cell = *menu.LootBookObjxten[s]->parent();
        const Rect r = cell.rect();
        const Rect band{r.x + 6.0F, r.y + 8.0F, r.w - 12.0F, 40.0F};
        kit.image(SceneKit::indexed("CellRarityBand", i), &cell, band, "overlay_mask");
        words.CellWords.push_back(&kit.label(
            SceneKit::indexed("CellRarityWords", i), &cell, {band.x, band.y + 3.0F, band.w, 34.0F},
            {}, {26.0F, {1.0F, 0.93F, 0.75F, 1.0F}, TextAlign::Center, true, false}));
    }
}

// A wide toggle: its words on the left, ON or OFF on the right, the gold plate when on.
struct Toggle {
    Image* image;
    TextLabel* text;
    TextLabel* state;
};

Toggle toggle(SceneKit& kit, const std::string& name, SceneObject& page, Rect r,
              std::function<void()> onClick) {
    Button& b = kit.button(name, &page, r, std::move(onClick), "button");
    const TextStyle words{34.0F, {1, 1, 1, 1}, TextAlign::Left, true, true};
    const TextStyle state{36.0F, {1, 1, 1, 1}, TextAlign::Right, true, false};
    return {b.owner().get<Image>(),
            &kit.label(name + "Text", &b.owner(),
                       {r.x + 36.0F, r.y + 12.0F, r.w - 250.0F, r.h - 24.0F}, {}, words),
            &kit.label(name + "State", &b.owner(),
                       {r.x + r.w - 200.0F, r.y + 12.0F, 164.0F, r.h - 24.0F}, {}, state)};
}

void buildComfortSettings(SceneKit& kit) {
    Scene& scene = kit.scene();
    ComfortScript& comfort = kit.node("Comfort", nullptr, {}).add<ComfortScript>();
    comfort.Settings_Bg = scene.find("Settings_Bg");
    comfort.ToggleSprites = {kit.sprite("button"), kit.sprite("button_gold")};
    kit.listSprites("ToggleSprites", comfort.ToggleSprites);

    // Below the volume, on the sound page: what a player who finds the pulls too loud or
    // too busy looks for in the same place.
    SceneObject& page = *scene.find("SettingsSoundPage");
    const Toggle skip = toggle(kit, "SkipClipToggle", page, {90.0F, 800.0F, 900.0F, 130.0F},
                               [&comfort] { comfort.ToggleSkipClip(); });
    comfort.SkipClipImage = skip.image;
    comfort.SkipClipText = skip.text;
    comfort.SkipClipState = skip.state;
    const Toggle still = toggle(kit, "ReducedMotionToggle", page, {90.0F, 960.0F, 900.0F, 130.0F},
                                [&comfort] { comfort.ToggleReducedMotion(); });
    comfort.ReducedMotionImage = still.image;
    comfort.ReducedMotionText = still.text;
    comfort.ReducedMotionState = still.state;
    comfort.KeysHelpText =
        &kit.label("KeysHelpText", &page, {90.0F, 1130.0F, 900.0F, 150.0F}, {},
                   {32.0F, {0.85F, 0.88F, 1.0F, 1.0F}, TextAlign::Center, false, true});
}

}  // namespace

void buildComfortLayer(SceneKit& kit, MenuScript& menu) {
    buildWishMarker(kit, menu);
    buildRarityWords(kit, menu);
    buildComfortSettings(kit);
}

}  // namespace ww
