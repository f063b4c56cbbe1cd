#include "screens/settings_script.h"

#include "screens/main_camera.h"
#include "screens/tab_colours.h"
#include "state/menu_script.h"

namespace ww {

void SettingsScript::onSceneStart() {
    const MenuScript& menu = mainCameraMenu(scene());
    SoundSlider->setValue(menu.soundValue);
    applyVolume(menu.soundValue);
}

void SettingsScript::onFrame() {
    if (!Settings_Bg->isShown()) {
        return;
    }
    MenuScript& menu = mainCameraMenu(scene());
    const float v = SoundSlider->value();
    menu.soundValue = v;
    SoundImage->setSprite(SoundSprites.at(v > 0.0F ? 1 : 0));
    applyVolume(menu.soundValue);
}

void SettingsScript::applyVolume(float volume) {
    BgSummon->setTrackVolume(0, volume);
    MenuMusic->setVolume(volume);
}

void SettingsScript::ChangeBtSettings(int i) {
    colourTabs(*BT_Konusi, *BT_Heroes, i);
}

std::vector<Operation> SettingsScript::operations() {
    return {
        {"ChangeBtSettings", true, [this](int i) { ChangeBtSettings(i); }},
    };
}

}  // namespace ww
