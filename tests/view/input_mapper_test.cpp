// Pointer and key events as the window delivers them, on the real scene.
#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "platform/button.h"
#include "platform/slider.h"
#include "state/menu_script.h"
#include "view/input_mapper.h"

namespace ww {
namespace {

// Sends hand-made events to an InputMapper and judges them by which panels are shown, a slider's
// value or a count of taps. The mapper remembers a press between events, so a tap is a down
// followed by an up, and a drag has moves in between. Positions come from the objects' rects, and
// panels shown or hidden by a test count for the next event without a frame in between.
DriverEvent pointer(DriverEvent::Type type, float x, float y) {
    DriverEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

DriverEvent key(DriverKey k) {
    DriverEvent e;
    e.type = DriverEvent::Type::Key;
    e.key = k;
    return e;
}

class Input : public ::testing::Test {
  protected:
    Input() {
        game.frames(1);
        // This panel would otherwise lie over the menu and take the taps; it also has no close
        // control, so Back would stop at it.
        game.object("FirstLaunchBg").setShown(false);
    }
    // Aims at the object's centre but does not address the object itself, so whatever lies on top
    // there receives the tap.
    void tap(const SceneObject& o) {
        const Rect& r = o.rect();
        mapper.handle(pointer(DriverEvent::Type::PointerDown, r.x + r.w / 2, r.y + r.h / 2));
        mapper.handle(pointer(DriverEvent::Type::PointerUp, r.x + r.w / 2, r.y + r.h / 2));
    }
    HeadlessGame game;
    // Must stay declared after game: members are initialised in order, and the mapper is built
    // from the game's scene and engine.
    InputMapper mapper{game.scene(), game.engine()};
};

TEST_F(Input, ATapPressesTheTopmostButton) {
    tap(game.object("SettingsButton"));
    EXPECT_TRUE(game.object("Settings_Bg").isShown());
}

TEST_F(Input, APressThatEndsOnAnotherControlTapsNothing) {
    const Rect a = game.object("SettingsButton").rect();
    const Rect b = game.object("InventoryButton").rect();
    mapper.handle(pointer(DriverEvent::Type::PointerDown, a.x + 10, a.y + 10));
    // Released over a different button than the one pressed, so neither the first nor the second
    // may open its panel.
    mapper.handle(pointer(DriverEvent::Type::PointerUp, b.x + 10, b.y + 10));
    EXPECT_FALSE(game.object("Settings_Bg").isShown());
    EXPECT_FALSE(game.object("Inventory_Bg").isShown());
}

TEST_F(Input, APanelOnTopSwallowsTapsMeantForTheMenu) {
    game.object("Settings_Bg").setShown(true);
    tap(game.object("InventoryButton"));
    EXPECT_FALSE(game.object("Inventory_Bg").isShown());
}

TEST_F(Input, ANonInteractableButtonTakesNoTap) {
    SceneObject& settings = game.object("SettingsButton");
    settings.get<Button>()->setInteractable(false);
    tap(settings);
    EXPECT_FALSE(game.object("Settings_Bg").isShown());
}

TEST_F(Input, TheSliderFollowsADragAndStaysInRange) {
    game.object("Settings_Bg").setShown(true);
    SceneObject& s = game.object("SoundSlider");
    const Rect r = s.rect();
    Slider& slider = *s.get<Slider>();
    mapper.handle(pointer(DriverEvent::Type::PointerDown, r.x + r.w / 2, r.y + r.h / 2));
    EXPECT_NEAR(slider.value(), 0.5F, 0.01F);
    EXPECT_TRUE(mapper.dragging());
    // Far outside the slider on both axes: the drag keeps hold of it, and the value stops at 0.
    mapper.handle(pointer(DriverEvent::Type::PointerMove, r.x - 300, r.y + 400));
    EXPECT_FLOAT_EQ(slider.value(), 0.0F);
    mapper.handle(pointer(DriverEvent::Type::PointerMove, r.x + r.w * 0.75F, r.y));
    EXPECT_GT(slider.value(), 0.6F);
    // The release position counts too, taking the value to 1 before the drag ends.
    mapper.handle(pointer(DriverEvent::Type::PointerUp, r.x + r.w + 500, r.y));
    EXPECT_FLOAT_EQ(slider.value(), 1.0F);
    EXPECT_FALSE(mapper.dragging());
}

TEST_F(Input, EscapeClosesTheTopmostPanelOnly) {
    game.object("Settings_Bg").setShown(true);
    game.object("CatBg").setShown(true);  // built later, so on top
    mapper.handle(key(DriverKey::Back));
    EXPECT_FALSE(game.object("CatBg").isShown());
    EXPECT_TRUE(game.object("Settings_Bg").isShown());
    mapper.handle(key(DriverKey::Back));
    EXPECT_FALSE(game.object("Settings_Bg").isShown());
}

TEST_F(Input, EscapeLeavesAPanelWithoutCloseControlAlone) {
    game.object("FirstLaunchBg").setShown(true);
    game.object("Settings_Bg").setShown(true);  // under the first-launch panel
    // Back looks only at the topmost panel. As that one cannot be closed, the key is dropped and
    // not passed down to the settings.
    mapper.handle(key(DriverKey::Back));
    EXPECT_TRUE(game.object("FirstLaunchBg").isShown());
    EXPECT_TRUE(game.object("Settings_Bg").isShown());
}

TEST_F(Input, ConfirmIsATapOnTheResultPanelAndNothingElse) {
    int taps = 0;
    game.object("BgLootTap").get<Button>()->addBinding([&taps] { ++taps; });
    mapper.handle(key(DriverKey::Confirm));
    EXPECT_EQ(taps, 0);  // the result panel is not up
    game.menu().BgSummonObj->setShown(true);
    game.menu().BgLoot->setShown(true);
    mapper.handle(key(DriverKey::Confirm));
    // A count, unlike a flag, also shows that one key press gives exactly one tap.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ww
