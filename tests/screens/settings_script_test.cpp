// The settings screen: the slider is the volume of the music and of the pull video, the
// icon follows it, the saved volume comes back at the next start.
#include <sstream>
#include <string>

#include "../menu/menu_fixture.h"
#include "headless/script_runner.h"
#include "platform/audio_source.h"
#include "platform/slider.h"
#include "platform/video_player.h"

namespace ww::testing {
namespace {

class Settings : public MenuFixture {
  protected:
    void slide(float value) { game.object("SoundSlider").get<Slider>()->setValue(value); }
    float slider() { return game.object("SoundSlider").get<Slider>()->value(); }
    float musicVolume() { return game.object("MenuMusic").get<AudioSource>()->volume(); }
    float videoVolume() { return game.object("Main Camera").get<VideoPlayer>()->trackVolume(0); }
};

struct SlideCase {
    float value;
    const char* icon;
};
const SlideCase kSlides[] = {
    {0.0F, "sound_off"},
    {0.001F, "sound_on"},
    {0.5F, "sound_on"},
    {1.0F, "sound_on"},
};

TEST_F(Settings, TheSliderIsTheVolumeOfEverythingThatSounds) {
    chooseLanguage(2);
    tap("SettingsButton");
    for (const SlideCase& c : kSlides) {
        slide(c.value);
        frame();
        EXPECT_EQ(menu().soundValue, c.value);
        EXPECT_EQ(spriteOf("SoundImage"), c.icon) << c.value;
        EXPECT_EQ(musicVolume(), c.value);
        EXPECT_EQ(videoVolume(), c.value);
    }
}

TEST_F(Settings, WhileClosedTheSliderIsNotRead) {
    chooseLanguage(2);
    slide(0.3F);
    frame(3);
    EXPECT_EQ(menu().soundValue, 1.0F);
    EXPECT_EQ(musicVolume(), 1.0F);
    EXPECT_EQ(spriteOf("SoundImage"), "sound_on");
}

TEST_F(Settings, TheSavedVolumeIsAppliedAtTheNextStart) {
    for (float saved : {0.25F, 0.0F}) {
        SCOPED_TRACE(saved);
        game.restart();
        if (menu().language == 0) {
            chooseLanguage(1);
        }
        frame();
        tap("SettingsButton");
        slide(saved);
        frame();
        tap("SettingsClose");
        game.pause();
        game.restart();

        EXPECT_EQ(slider(), saved);
        EXPECT_EQ(musicVolume(), saved);
        EXPECT_EQ(videoVolume(), saved);
        // The icon keeps the scene's picture until the screen is opened.
        EXPECT_EQ(spriteOf("SoundImage"), "sound_on");
        tap("SettingsButton");
        frame();
        EXPECT_EQ(spriteOf("SoundImage"), saved > 0.0F ? "sound_on" : "sound_off");
    }
}

TEST_F(Settings, AVolumeSetWhileOpenGoesIntoTheNextSave) {
    chooseLanguage(3);
    tap("SettingsButton");
    slide(0.4F);
    frame();
    game.pause();
    EXPECT_EQ(menu().record().soundValue, 0.4F);
}

TEST_F(Settings, TheSoundIconMutesAndASecondTapBringsTheVolumeBack) {
    chooseLanguage(2);
    tap("SettingsButton");
    slide(0.4F);
    frame();
    tap("SoundImage");
    frame();
    EXPECT_EQ(slider(), 0.0F);
    EXPECT_EQ(menu().soundValue, 0.0F);
    EXPECT_EQ(musicVolume(), 0.0F);
    EXPECT_EQ(videoVolume(), 0.0F);
    EXPECT_EQ(spriteOf("SoundImage"), "sound_off");
    // Muted is saved as the slider shows it: silence.
    game.pause();
    EXPECT_EQ(menu().record().soundValue, 0.0F);

    tap("SoundImage");
    frame();
    EXPECT_EQ(slider(), 0.4F);
    EXPECT_EQ(menu().soundValue, 0.4F);
    EXPECT_EQ(musicVolume(), 0.4F);
    EXPECT_EQ(spriteOf("SoundImage"), "sound_on");

    // Slid to silence by hand, the icon brings back the last volume it silenced.
    slide(0.0F);
    frame();
    tap("SoundImage");
    frame();
    EXPECT_EQ(slider(), 0.4F);
}

TEST_F(Settings, AfterARestartTheIconUnmutesToTheSavedVolumeOrToFull) {
    struct Case {
        float saved;
        float afterTwoTaps;
    };
    // Saved audible: the first tap mutes, the second brings it back. Saved silent: the
    // level before the mute is not part of the save, so the first tap gives full volume.
    for (const Case c : {Case{0.25F, 0.25F}, Case{0.0F, 0.0F}}) {
        SCOPED_TRACE(c.saved);
        game.restart();
        if (menu().language == 0) {
            chooseLanguage(1);
        }
        menu().soundValue = c.saved;
        game.pause();
        game.restart();
        frame();
        tap("SettingsButton");
        tap("SoundImage");
        frame();
        EXPECT_EQ(menu().soundValue, c.saved > 0.0F ? 0.0F : 1.0F);
        tap("SoundImage");
        frame();
        EXPECT_EQ(menu().soundValue, c.afterTwoTaps);
    }
}

TEST_F(Settings, TheTabsMarkTheCurrentOneGreen) {
    chooseLanguage(1);
    tap("SettingsButton");
    auto colour = [this](const char* name) { return game.object(name).get<Image>()->color(); };
    const Color green{0.0F, 255.0F, 0.0F, 0.4F};
    const Color white{1.0F, 1.0F, 1.0F, 0.4F};
    std::ostringstream out;
    ScriptRunner runner(game, out);

    runner.execute("call SettingsScript.ChangeBtSettings 1");
    EXPECT_EQ(colour("SettingsScript.BT_Heroes"), green);
    EXPECT_EQ(colour("SettingsScript.BT_Konusi"), white);
    runner.execute("call SettingsScript.ChangeBtSettings -1");
    EXPECT_EQ(colour("SettingsScript.BT_Heroes"), green);
    EXPECT_EQ(colour("SettingsScript.BT_Konusi"), white);

    tap("SettingsScript.BT_Konusi");
    EXPECT_EQ(colour("SettingsScript.BT_Konusi"), green);
    EXPECT_EQ(colour("SettingsScript.BT_Heroes"), white);
    EXPECT_TRUE(visible("SoundSlider"));
    EXPECT_FALSE(visible("SettingsRu"));
}

}  // namespace
}  // namespace ww::testing
