// The settings screen: a sound tab with the volume slider and icon, a language tab with
// the three language buttons.
#include "platform/scene.h"
#include "platform/slider.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {
constexpr Rect kFullScreen{0.0F, 0.0F, kReferenceWidth, kReferenceHeight};
}  // namespace

void buildSettingsScreen(SceneKit& kit, MenuScript& menu) {
    SceneObject& screen = kit.panel("Settings_Bg", nullptr, kFullScreen);
    menu.SettingsBgText =
        &kit.label("SettingsBgText", &screen, {90.0F, 60.0F, 900.0F, 100.0F}, {}, titleStyle());

    SceneObject& sound = kit.node("SettingsSoundPage", &screen, kFullScreen);
    SceneObject& lang = kit.node("SettingsLanguagePage", &screen, kFullScreen, false);

    Button& soundTab = kit.button("SettingsScript.BT_Konusi", &screen,
                                  {60.0F, 190.0F, 470.0F, 110.0F}, [&sound, &lang] {
                                      sound.setShown(true);
                                      lang.setShown(false);
                                  });
    menu.MusicText = &kit.label("MusicText", &soundTab.owner(), {60.0F, 200.0F, 470.0F, 90.0F}, {},
                                captionStyle());
    Button& langTab = kit.button("SettingsScript.BT_Heroes", &screen,
                                 {550.0F, 190.0F, 470.0F, 110.0F}, [&sound, &lang] {
                                     sound.setShown(false);
                                     lang.setShown(true);
                                 });
    menu.YasicText = &kit.label("YasicText", &langTab.owner(), {550.0F, 200.0F, 470.0F, 90.0F}, {},
                                captionStyle());

    kit.image("SoundImage", &sound, {90.0F, 560.0F, 160.0F, 160.0F}, "sound_on");
    SceneObject& slider = kit.node("SoundSlider", &sound, {290.0F, 590.0F, 700.0F, 100.0F});
    slider.add<Slider>();
    slider.add<Image>(kit.sprite("slider_track"));

    menu.ChoseLangText =
        &kit.label("ChoseLangText", &lang, {90.0F, 420.0F, 900.0F, 100.0F}, {}, bodyStyle());
    const char* names[3] = {"SettingsRu", "SettingsEn", "SettingsZh"};
    const char* captions[3] = {"Русский", "English", "中文"};
    for (int i = 0; i < 3; ++i) {
        const float y = 580.0F + static_cast<float>(i) * 170.0F;
        Button& b = kit.button(names[i], &lang, {240.0F, y, 600.0F, 140.0F},
                               [&menu, i] { menu.SetLanguage(i + 1); });
        kit.label(std::string(names[i]) + "Caption", &b.owner(),
                  {240.0F, y + 20.0F, 600.0F, 100.0F}, captions[i], captionStyle());
    }

    kit.button("SettingsClose", &screen, {290.0F, 1760.0F, 500.0F, 120.0F},
               [&screen] { screen.setShown(false); });
    kit.label("SettingsCloseCaption", kit.scene().find("SettingsClose"),
              {290.0F, 1770.0F, 500.0F, 100.0F}, "✕", captionStyle());
}

}  // namespace ww
