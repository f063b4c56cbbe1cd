// What the game adds for the player's comfort, built after every layer it reaches into:
// the mark of the wish on show on its selector.
#include <string>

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

}  // namespace

void buildComfortLayer(SceneKit& kit, MenuScript& menu) {
    buildWishMarker(kit, menu);
}

}  // namespace ww
