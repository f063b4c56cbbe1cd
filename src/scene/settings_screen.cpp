// The settings screen: a sound tab with the volume slider and icon, a language tab with
// the three language buttons, and the SettingsScript that carries the volume.
#include "platform/scene.h"
#include "platform/slider.h"
#include "platform/video_player.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/settings_script.h"
#include "state/menu_script.h"

namespace ww {
namespace {}  // namespace

void buildSettingsScreen(SceneKit& kit, MenuScript& menu) {
    // Opaque: the menu does not show through the settings.
    SceneObject& screen = kit.panel("Settings_Bg", nullptr, kFullScreen, "star_field");
    kit.image("SettingsFrame", &screen, {12.0F, 24.0F, 1056.0F, kBannerFreeBottom - 24.0F},
              "panel");
    SettingsScript& settings = screen.add<SettingsScript>();
    settings.Settings_Bg = &screen;
    // The pull video plays on "Main Camera"; the main controller takes it only when it is
    // created, so the settings take it from the object itself.
    settings.BgSummon = kit.scene().find("Main Camera")->get<VideoPlayer>();
    settings.MenuMusic = menu.MenuMusic;
    menu.SettingsBgText =
        &kit.label("SettingsBgText", &screen, {140.0F, 40.0F, 800.0F, 100.0F}, {}, titleStyle());

    SceneObject& sound = kit.node("SettingsSoundPage", &screen, kFullScreen);
    SceneObject& lang = kit.node("SettingsLanguagePage", &screen, kFullScreen, false);

    Button& soundTab = kit.button("SettingsScript.BT_Konusi", &screen,
                                  {60.0F, 170.0F, 470.0F, 110.0F}, [&sound, &lang, &settings] {
                                      sound.setShown(true);
                                      lang.setShown(false);
                                      settings.ChangeBtSettings(0);
                                  });
    menu.MusicText = &kit.label("MusicText", &soundTab.owner(), {60.0F, 180.0F, 470.0F, 90.0F}, {},
                                captionStyle());
    Button& langTab = kit.button("SettingsScript.BT_Heroes", &screen,
                                 {550.0F, 170.0F, 470.0F, 110.0F}, [&sound, &lang, &settings] {
                                     sound.setShown(false);
                                     lang.setShown(true);
                                     settings.ChangeBtSettings(1);
                                 });
    menu.YasicText = &kit.label("YasicText", &langTab.owner(), {550.0F, 180.0F, 470.0F, 90.0F}, {},
                                captionStyle());

    settings.BT_Konusi = soundTab.owner().get<Image>();
    settings.BT_Heroes = langTab.owner().get<Image>();
    // The screen opens on the sound page, so that tab starts as the current one.
    settings.ChangeBtSettings(0);

    settings.SoundSprites = {kit.sprite("sound_off"), kit.sprite("sound_on")};
    kit.listSprites("SoundSprites", settings.SoundSprites);
    settings.SoundImage =
        &kit.image("SoundImage", &sound, {90.0F, 560.0F, 160.0F, 160.0F}, "sound_on");
    // The icon is also the mute switch.
    settings.SoundImage->owner().add<Button>().addBinding([&settings] { settings.ToggleMute(); });
    SceneObject& slider = kit.node("SoundSlider", &sound, {290.0F, 590.0F, 700.0F, 100.0F});
    settings.SoundSlider = &slider.add<Slider>();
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

    kit.closeButton("SettingsClose", &screen, kScreenClose, [&screen] { screen.setShown(false); });
}

}  // namespace ww
