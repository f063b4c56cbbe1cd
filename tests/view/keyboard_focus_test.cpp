// Keyboard play through the view layer on the real scene: Tab and the arrows move the
// focus over what a tap could reach on the topmost screen, Enter and Space press it, the
// pointer takes over, and the ring is drawn where the focus is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "platform/button.h"
#include "platform/slider.h"
#include "state/menu_script.h"
#include "view/draw_list.h"
#include "view/frame_pacer.h"
#include "view/input_mapper.h"
#include "view/keyboard_focus.h"
#include "view/window_frame.h"

namespace ww {
namespace {

class Keys : public ::testing::Test {
  protected:
    Keys() {
        game.frames(1);
        EXPECT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
        game.frames(1);
    }
    void press(DriverKey k) {
        DriverEvent e;
        e.type = DriverEvent::Type::Key;
        e.key = k;
        mapper.handle(e);
    }
    void press(DriverKey k, int times) {
        for (int i = 0; i < times; ++i) {
            press(k);
        }
    }
    // Tab until the ring is on `name`, as a player does; fails when a whole round misses it.
    void tabTo(const std::string& name) {
        for (int i = 0; i < 40 && focus() != name; ++i) {
            press(DriverKey::Next);
        }
        ASSERT_EQ(focus(), name);
    }
    std::string focus() {
        const SceneObject* f = mapper.focused();
        return f != nullptr ? f->name() : "";
    }
    std::vector<std::string> tabOrder() {
        std::vector<std::string> names;
        for (const SceneObject* o : focusableControls(game.scene())) {
            names.push_back(o->name());
        }
        return names;
    }
    bool visible(const char* name) { return game.object(name).isVisible(); }

    HeadlessGame game;
    InputMapper mapper{game.scene(), game.engine()};
};

TEST_F(Keys, TabReadsTheMenuRowByRowAndWrapsAround) {
    // The history's button sits top left, above the selectors; the odds button sits with the
    // pity line, above the pull buttons.
    const std::vector<std::string> menu{"HistoryButton",   "WishButtons[0]", "WishButtons[3]",
                                        "WishButtons[1]",  "WishButtons[2]", "nextPage",
                                        "OddsButton",      "PullOne_1",      "PullTen_1",
                                        "InventoryButton", "SettingsButton"};
    EXPECT_EQ(tabOrder(), menu);
    EXPECT_EQ(focus(), "") << "no ring before a focus key";
    for (const std::string& expected : menu) {
        press(DriverKey::Next);
        EXPECT_EQ(focus(), expected);
    }
    press(DriverKey::Next);
    EXPECT_EQ(focus(), menu.front());
    press(DriverKey::Previous);
    EXPECT_EQ(focus(), "SettingsButton");
}

TEST_F(Keys, OnlyTheTopmostScreenIsReachableAndItsControlsArePressed) {
    press(DriverKey::Previous);  // from nothing, the last control
    ASSERT_EQ(focus(), "SettingsButton");
    press(DriverKey::Confirm);
    ASSERT_TRUE(visible("Settings_Bg"));
    EXPECT_EQ(focus(), "") << "the menu under the settings cannot be reached";
    const std::vector<std::string> settings = tabOrder();
    EXPECT_EQ(settings.front(), "SettingsClose");
    for (const char* name : {"SettingsScript.BT_Konusi", "SettingsScript.BT_Heroes", "SoundImage",
                             "SoundSlider", "SkipClipToggle", "ReducedMotionToggle"}) {
        EXPECT_NE(std::find(settings.begin(), settings.end(), name), settings.end()) << name;
    }
    EXPECT_EQ(std::find(settings.begin(), settings.end(), "PullOne_1"), settings.end());

    // Down from the tabs reaches the sound icon, Enter mutes, Escape closes the screen,
    // and the focus is back on the button that opened it.
    tabTo("SettingsScript.BT_Konusi");
    press(DriverKey::Down);
    ASSERT_EQ(focus(), "SoundImage");
    press(DriverKey::Confirm);
    game.frames(1);
    EXPECT_EQ(game.menu().soundValue, 0.0F);
    press(DriverKey::Back);
    EXPECT_FALSE(visible("Settings_Bg"));
    EXPECT_EQ(focus(), "SettingsButton");
}

TEST_F(Keys, ArrowsGoToTheNearestControlThatWayAndMoveAFocusedSlider) {
    tabTo("PullOne_1");
    press(DriverKey::Right);
    EXPECT_EQ(focus(), "PullTen_1");
    press(DriverKey::Right);
    EXPECT_EQ(focus(), "PullTen_1") << "nothing further right: the focus stays";
    press(DriverKey::Down);
    EXPECT_EQ(focus(), "SettingsButton");
    press(DriverKey::Left);
    EXPECT_EQ(focus(), "InventoryButton");
    press(DriverKey::Up);
    EXPECT_EQ(focus(), "PullOne_1");
    press(DriverKey::Up);
    EXPECT_EQ(focus(), "WishButtons[3]") << "the selector most nearly straight above";
    press(DriverKey::Down);
    EXPECT_EQ(focus(), "nextPage");

    game.object("Settings_Bg").setShown(true);
    Slider& volume = *game.object("SoundSlider").get<Slider>();
    volume.setValue(0.55F);
    tabTo("SoundSlider");
    press(DriverKey::Left);
    EXPECT_FLOAT_EQ(volume.value(), 0.5F) << "to whole tenths";
    press(DriverKey::Left, 7);
    EXPECT_FLOAT_EQ(volume.value(), 0.0F);
    press(DriverKey::Right, 12);
    EXPECT_FLOAT_EQ(volume.value(), 1.0F);
    press(DriverKey::Confirm);
    EXPECT_EQ(focus(), "SoundSlider") << "Enter on a slider presses nothing";
    press(DriverKey::Down);
    EXPECT_EQ(focus(), "SkipClipToggle");
}

TEST_F(Keys, AControlOutOfUseIsPassedOverAndAPointerPressDropsTheRing) {
    game.menu().countBillets = 0;
    game.object("NoBilletsBg").setShown(true);
    game.frames(1);
    ASSERT_FALSE(game.object("PassesAdButton").get<Button>()->interactable());
    std::vector<std::string> panel = tabOrder();
    EXPECT_EQ(std::find(panel.begin(), panel.end(), "PassesAdButton"), panel.end());
    game.wait(4.5);  // the ad has loaded
    panel = tabOrder();
    EXPECT_NE(std::find(panel.begin(), panel.end(), "PassesAdButton"), panel.end());

    press(DriverKey::Next);
    EXPECT_NE(focus(), "");
    DriverEvent down;
    down.type = DriverEvent::Type::PointerDown;
    down.x = 5.0F;
    down.y = 5.0F;
    mapper.handle(down);
    EXPECT_EQ(focus(), "");
}

TEST_F(Keys, APullPlayedByKeysAlone) {
    game.menu().countBillets = 10;
    tabTo("PullOne_1");
    press(DriverKey::Confirm);
    EXPECT_TRUE(game.menu().isSumOdinochni);
    for (int f = 0; f < 600 && !visible("BgLoot"); ++f) {
        game.frames(1);
    }
    ASSERT_TRUE(visible("BgLoot"));
    game.wait(1.0);
    EXPECT_EQ(focus(), "") << "the pull button is covered by the result";
    // With no focus on this screen, Enter is the tap on the result, as it always was.
    press(DriverKey::Confirm);
    EXPECT_FALSE(game.menu().isSumOdinochni);
    game.frames(2);
    EXPECT_EQ(game.menu().countBillets, 9);
    EXPECT_EQ(focus(), "PullOne_1") << "back on the menu, the ring is where it was";
}

TEST_F(Keys, TheRingIsDrawnAroundTheFocusOnTheScreenAndPresented) {
    FramePacer pacer;
    std::vector<DriverEvent> pending;
    double now = 0.0;
    auto run = [&] {
        now += FramePacer::kFrameSeconds;
        return runWindowFrame(game.engine(), game.scene(), pacer, mapper, pending, now, false);
    };
    for (int i = 0; i < 5; ++i) {
        (void)run();
    }
    const Sprite* solid = game.scene().findSprite("solid");
    ASSERT_NE(solid, nullptr);
    const WindowFrame idle = run();
    EXPECT_FALSE(idle.present);

    DriverEvent tab;
    tab.type = DriverEvent::Type::Key;
    tab.key = DriverKey::Next;
    pending.push_back(tab);
    const WindowFrame moved = run();
    EXPECT_TRUE(moved.present) << "a focus move changes the picture";
    const Rect target = game.object("WishButtons[0]").rect();
    float left = 1e9F;
    float right = -1e9F;
    float topEdge = 1e9F;
    for (const DrawItem& item : moved.list.items) {
        // The ring's bright band (the wish mark's gold is deeper).
        if (item.sprite == solid && item.tint.b < 0.5F && item.tint.g > 0.9F) {
            left = std::min(left, item.rect.x);
            right = std::max(right, item.rect.x + item.rect.w);
            topEdge = std::min(topEdge, item.rect.y);
        }
    }
    EXPECT_LT(left, target.x);
    EXPECT_GT(right, target.x + target.w);
    EXPECT_LT(topEdge, target.y);

    // A control as large as the screen gets its ring inside the screen.
    const DrawList full = [&] {
        DrawList l;
        appendFocusRing(l, game.scene(), game.object("BgLootTap"));
        return l;
    }();
    ASSERT_FALSE(full.items.empty());
    for (const DrawItem& item : full.items) {
        EXPECT_GE(item.rect.x, 0.0F);
        EXPECT_GE(item.rect.y, 0.0F);
        EXPECT_LE(item.rect.x + item.rect.w, kReferenceWidth);
        EXPECT_LE(item.rect.y + item.rect.h, kReferenceHeight);
    }
}

}  // namespace
}  // namespace ww
