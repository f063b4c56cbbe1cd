// The panel's picture, star line and path operations, as scenes and scripts call them; the
// writes themselves are the result panel's. The ten-pull grid copies from this panel.
#include "presentation/result_panel.h"

namespace ww {

using panel::Picture;

void MenuScript::SetLootBookImage(int i) {
    panel::showPicture(*this, Picture::Card3, i);
}

void MenuScript::SetLootBookImage_4(int i) {
    panel::showPicture(*this, Picture::Card4, i);
}

void MenuScript::SetLootBookImage_5_prisiw_3(int i) {
    panel::showPicture(*this, Picture::Card5, i);
}

void MenuScript::SetLootHeroImage_4(int i) {
    panel::showPicture(*this, Picture::Hero4, i);
}

void MenuScript::SetLootHeroImage_4_prisiw_2(int i) {
    panel::showPicture(*this, Picture::Hero4Second, i);
}

void MenuScript::SetLootHeroImage_5(int i) {
    panel::showPicture(*this, Picture::Hero5, i);
}

void MenuScript::SetLootHeroImage_5_prisiw_2(int i) {
    panel::showPicture(*this, Picture::Hero5Second, i);
}

void MenuScript::SetLootStar(int i) {
    panel::showStars(*this, i);
}

void MenuScript::SetLootPath(int i) {
    panel::showPath(*this, i);
}

}  // namespace ww
