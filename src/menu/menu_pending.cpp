// Placeholder bodies of the menu's members until the wish selector, frame loop and
// interface texts land; they keep the scene linkable and do nothing.
#include "state/menu_script.h"

namespace ww {

void MenuScript::onFrame() {}
void MenuScript::ChangeWish(int) {}
void MenuScript::NextPageBanners(int) {}
void MenuScript::SetStartBg() {}
void MenuScript::CheckMenuBgToChangeButtons() {}
void MenuScript::WatchSlideShowCats() {}
void MenuScript::SkipVideo() {}
void MenuScript::SetLanguage(int) {}
void MenuScript::refreshSelectors() {}
void MenuScript::refreshArrows() {}
void MenuScript::runFrameLoop() {}
void MenuScript::writeInterfaceTexts() {}

}  // namespace ww
