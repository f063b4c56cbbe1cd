// Placeholder bodies of the rating and community prompts until they land.
#include "state/menu_script.h"

namespace ww {

void MenuScript::OcenitGame() {}
void MenuScript::ExitOcenitGame() {}
void MenuScript::OcenitGameVk() {}
void MenuScript::ExitOcenitGameVk() {}
void MenuScript::promptStep() {}

}  // namespace ww
