// The wish on show, from the background's place among the wish backgrounds.
#include "screens/wish_on_show.h"

#include "content/picture.h"
#include "state/menu_script.h"

namespace ww {

namespace {

const Sprite* backgroundOf(const MenuScript& menu) {
    return menu.MenuBgPhone != nullptr ? menu.MenuBgPhone->sprite() : nullptr;
}

}  // namespace

int wishOnShow(const MenuScript& menu) {
    const Sprite* shown = backgroundOf(menu);
    // Without this return, a null sprite would match any null entry in the list and be reported as
    // a wish.
    if (shown == nullptr) {
        return 0;
    }
    constexpr int kBackgrounds = 24;
    const int count = static_cast<int>(menu.MenuBgSprites.size());
    // Sprites are compared by address and the first match wins; a shorter list ends the search
    // early, and an index past 23 never reaches wishOfBackground.
    for (int i = 0; i < count && i < kBackgrounds; ++i) {
        if (menu.MenuBgSprites[static_cast<std::size_t>(i)] == shown) {
            return content::wishOfBackground(i);
        }
    }
    return 0;
}

int WishOnShowReader::of(const MenuScript& menu) {
    const Sprite* shown = backgroundOf(menu);
    // A result of 0 is kept too, so refilling MenuBgSprites under an unchanged background goes
    // unnoticed.
    if (!known_ || shown != background_) {
        wish_ = wishOnShow(menu);
        background_ = shown;
        known_ = true;
    }
    return wish_;
}

}  // namespace ww
