// The screens reach the main controller through "Main Camera"; a scene without it makes
// them log an error at every attempt, and the game goes on.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio_source.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/slider.h"
#include "platform/url_opener.h"
#include "platform/video_player.h"
#include "screens/inventory_script.h"
#include "screens/settings_script.h"

namespace ww::testing {
namespace {

// A scene with only the two screens, shown, and (optionally) a "Main Camera" that carries
// no main controller.
class WithoutMainCamera : public ::testing::TestWithParam<bool> {
  protected:
    // These members are built from top to bottom and destroyed in reverse. Each constructor takes
    // references to members above it, so the order must hold: log before urls, both before
    // services, then scene, then engine.
    Clock clock;
    Scheduler scheduler{clock};
    ScriptedRandom random{1};
    MemoryStore store;
    DebugLog log;
    LoggingUrlOpener urls{log};
    RuntimePlatform runtime{false};
    Services services{clock, scheduler, random, store, log, urls, runtime};
    Scene scene{services};
    Engine engine{scene};

    void SetUp() override {
        // With false the lookup by name has nothing to find. With true the object exists but holds
        // just a video player, so the search fails one step later, at the controller.
        if (GetParam()) {
            scene.create("Main Camera").add<VideoPlayer>();
        }
        SceneObject& inventoryBg = scene.create("Inventory_Bg");
        auto& inventory = inventoryBg.add<InventoryScript>();
        inventory.Inventory_Bg = &inventoryBg;

        SceneObject& settingsBg = scene.create("Settings_Bg");
        auto& settings = settingsBg.add<SettingsScript>();
        settings.Settings_Bg = &settingsBg;
        settings.SoundSlider = &scene.create("SoundSlider", &settingsBg).add<Slider>();
        settings.SoundImage = &scene.create("SoundImage", &settingsBg).add<Image>();
        settings.SoundSprites = {&scene.sprite("sound_off"), &scene.sprite("sound_on")};
        settings.BgSummon = &scene.create("Video").add<VideoPlayer>();
        settings.MenuMusic = &scene.create("MenuMusic").add<AudioSource>();
    }

    // Counts over the whole log since the fixture was built, so results are running totals, not
    // errors per frame.
    long errorsFrom(const std::string& where) {
        long n = 0;
        for (const std::string& line : log.lines()) {
            // Searching backwards from position 0 can match only at the start of the line. The
            // colon ends the name, so a longer method name sharing this beginning is not counted.
            n += line.rfind("Exception in " + where + ":", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_P(WithoutMainCamera, EveryLookupLogsAnErrorAndTheGameGoesOn) {
    engine.start();
    EXPECT_EQ(errorsFrom("SettingsScript.onSceneStart"), 1);
    // Four frames, at 1/60 to 4/60 of a second, with one failed lookup per shown screen in each,
    // give the totals of 4 below.
    for (int f = 1; f <= 4; ++f) {
        engine.frame(f / 60.0);
    }
    EXPECT_EQ(errorsFrom("InventoryScript.onFrame"), 4);
    EXPECT_EQ(errorsFrom("SettingsScript.onFrame"), 4);
    EXPECT_NE(log.lines().back().find("Main Camera"), std::string::npos);

    // Hidden screens do not look for it at all.
    scene.find("Inventory_Bg")->setShown(false);
    scene.find("Settings_Bg")->setShown(false);
    engine.frame(5 / 60.0);
    // Still 4 after the fifth frame; a hidden screen that kept looking would make it 5.
    EXPECT_EQ(errorsFrom("InventoryScript.onFrame"), 4);
    EXPECT_EQ(errorsFrom("SettingsScript.onFrame"), 4);
    engine.destroy();
}

// Bool() runs the test twice, with false and then true.
INSTANTIATE_TEST_SUITE_P(CameraMissingOrEmpty, WithoutMainCamera, ::testing::Bool());

}  // namespace
}  // namespace ww::testing
