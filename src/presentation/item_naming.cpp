// The five naming operations: the name of the item just obtained, in the interface
// language, and one more in its collection counter. This is the only place where the
// collection grows.
#include <string>

#include "presentation/item_catalogue.h"
#include "state/menu_script.h"
#include "state/result_listener.h"
#include "state/saturating.h"

namespace ww {
namespace {

void nameAndCount(MenuScript& menu, catalogue::ItemClass itemClass, int k) {
    if (k < 1 || k > catalogue::itemCount(itemClass)) {
        return;
    }
    // Before the player has chosen a language the label keeps what it showed; the item
    // still counts, and so it does when a save reads ahead to results not yet shown.
    if (menu.language >= 1 && menu.language <= 3 && !menu.lookingAhead()) {
        // The names are constants of the name table: the label keeps the view.
        menu.NameLoot->setConstantText(content::itemName(itemClass, k, menu.language));
    }
    addSaturating(menu.*catalogue::counterField(itemClass, k), 1);
    if (menu.resultListener != nullptr) {
        menu.resultListener->onResultCounted(itemClass, k);
    }
}

}  // namespace

void MenuScript::SetNameLoot(int i) {
    nameAndCount(*this, catalogue::ItemClass::Card3, i);
}

void MenuScript::SetNameLoot_SR(int i) {
    nameAndCount(*this, catalogue::ItemClass::Card4, i);
}

void MenuScript::SetNameLoot_SSR(int i) {
    nameAndCount(*this, catalogue::ItemClass::Card5, i);
}

void MenuScript::SetNameLoot_SR_Hero(int i) {
    nameAndCount(*this, catalogue::ItemClass::Hero4, i);
}

void MenuScript::SetNameLoot_SSR_Hero(int i) {
    nameAndCount(*this, catalogue::ItemClass::Hero5, i);
}

}  // namespace ww
