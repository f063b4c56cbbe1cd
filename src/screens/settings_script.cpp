/*
 * Keeps one volume in step between the slider, the menu state and two sound outputs. At scene
 * start the saved value goes out to the slider and both outputs; on shown frames the slider leads
 * and is copied back. Muting moves the slider alone, so the sound follows in onFrame().
 */
#include "screens/settings_script.h"

#include "screens/main_camera.h"
#include "screens/tab_colours.h"
#include "state/menu_script.h"

namespace ww {

void SettingsScript::onSceneStart() {
    const MenuScript& menu = menu_.of(scene());
    SoundSlider->setValue(menu.soundValue);
    applyVolume(menu.soundValue);
    if (menu.soundValue > 0.0F) {
        volumeBeforeMute_ = menu.soundValue;
    }
}

void SettingsScript::onFrame() {
    if (!Settings_Bg->isShown()) {
        // Nothing here moves the slider or the volume until the screen is back.
        sleepUntilShown(*Settings_Bg);
        return;
    }
    MenuScript& menu = menu_.of(scene());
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

void SettingsScript::ToggleMute() {
    const float v = SoundSlider->value();
    if (v > 0.0F) {
        // Muting at 0.4 stores 0.4 and sets 0; the next tap finds 0 and puts 0.4 back.
        volumeBeforeMute_ = v;
        SoundSlider->setValue(0.0F);
    } else {
        SoundSlider->setValue(volumeBeforeMute_);
    }
}

std::vector<Operation> SettingsScript::operations() {
    return {
        {"ChangeBtSettings", true, [this](int i) { ChangeBtSettings(i); }},
        {"ToggleMute", false, [this](int) { ToggleMute(); }},
    };
}

}  // namespace ww
