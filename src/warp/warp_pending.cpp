// Placeholder bodies of the warp engine's members until the pulls land.
#include "state/menu_script.h"

namespace ww {

void MenuScript::Summon(int) {}
void MenuScript::CheckUpGarant() {}
void MenuScript::CheckUpGarant_x10() {}
void MenuScript::ResetGarant() {}
void MenuScript::SetSum(int) {}
void MenuScript::WaitSumExit() {}
void MenuScript::Summon_x10() {}
void MenuScript::Summon_x10_2() {}
void MenuScript::Summon_x10_3() {}
void MenuScript::Summon_x10_4() {}
void MenuScript::Summon_x10_5() {}
void MenuScript::Summon_x10_6() {}
void MenuScript::Summon_x10_7() {}
void MenuScript::Summon_x10_8() {}

}  // namespace ww
