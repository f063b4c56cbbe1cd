// Placeholder bodies of the result presentation's members until the catalogue, loot
// display, reveal and grid land.
#include "state/menu_script.h"

namespace ww {

void MenuScript::SetNameLoot(int) {}
void MenuScript::SetNameLoot_SR(int) {}
void MenuScript::SetNameLoot_SSR(int) {}
void MenuScript::SetNameLoot_SR_Hero(int) {}
void MenuScript::SetNameLoot_SSR_Hero(int) {}
void MenuScript::SetLootBookImage(int) {}
void MenuScript::SetLootBookImage_4(int) {}
void MenuScript::SetLootBookImage_5_prisiw_3(int) {}
void MenuScript::SetLootHeroImage_4(int) {}
void MenuScript::SetLootHeroImage_4_prisiw_2(int) {}
void MenuScript::SetLootHeroImage_5(int) {}
void MenuScript::SetLootHeroImage_5_prisiw_2(int) {}
void MenuScript::SetLootStar(int) {}
void MenuScript::SetLootPath(int) {}
void MenuScript::WriteThisCard(int) {}
void MenuScript::CloseOneSummon() {}
void MenuScript::CloseOneSummonCheck() {}
void MenuScript::SkipCloseSummonCheck() {}

}  // namespace ww
