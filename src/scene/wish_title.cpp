// The wish title label: its place on the background, and keeping it to the background shown.
#include "scene/wish_title.h"

#include <algorithm>

#include "content/item_names.h"
#include "content/picture.h"
#include "platform/scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {

void WishTitle::follow() {
    const Sprite* sprite = Background->sprite();
    if (!started_ || sprite != shown_) {
        started_ = true;
        shown_ = sprite;
        const auto at = std::find(Backgrounds.begin(), Backgrounds.end(), sprite);
        if (sprite == nullptr || at == Backgrounds.end()) {
            Title->setText({});
        } else {
            const int index = static_cast<int>(at - Backgrounds.begin());
            Title->setText(content::wishTitle(content::wishOfBackground(index),
                                              content::languageOfBackground(index)));
        }
    }
    // The title fades with its background.
    const float alpha = std::clamp(Background->color().a, 0.0F, 1.0F);
    if (Title->style().color.a != alpha) {
        TextStyle style = Title->style();
        style.color.a = alpha;
        Title->setStyle(style);
    }
}

void buildWishTitle(SceneKit& kit, MenuScript& menu) {
    SceneObject& background = menu.MenuBgPhone->owner();
    const Rect& r = background.rect();
    // In the free band under the selectors and page arrows.
    TextLabel& title = kit.label(
        "WishTitle", &background, {r.x + r.w * 0.06F, r.y + r.h * 0.235F, r.w * 0.88F, r.h * 0.09F},
        {}, {r.h * 0.036F, {1.0F, 0.95F, 0.82F, 1.0F}, TextAlign::Center, true, true});
    WishTitle& controller = title.owner().add<WishTitle>();
    controller.Background = menu.MenuBgPhone;
    controller.Title = &title;
    controller.Backgrounds = menu.MenuBgSprites;
}

}  // namespace ww
