// The five naming operations: the name of the item just obtained, in the interface
// language, and one more in its collection counter (the result panel's nameAndCount).
#include "presentation/result_panel.h"

namespace ww {

void MenuScript::SetNameLoot(int i) {
    panel::nameAndCount(*this, catalogue::ItemClass::Card3, i);
}

void MenuScript::SetNameLoot_SR(int i) {
    panel::nameAndCount(*this, catalogue::ItemClass::Card4, i);
}

void MenuScript::SetNameLoot_SSR(int i) {
    panel::nameAndCount(*this, catalogue::ItemClass::Card5, i);
}

void MenuScript::SetNameLoot_SR_Hero(int i) {
    panel::nameAndCount(*this, catalogue::ItemClass::Hero4, i);
}

void MenuScript::SetNameLoot_SSR_Hero(int i) {
    panel::nameAndCount(*this, catalogue::ItemClass::Hero5, i);
}

}  // namespace ww
