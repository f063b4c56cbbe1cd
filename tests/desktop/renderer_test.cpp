// The renderer on SDL's software renderer, pixels read back: caches that really cache,
// tints that really clamp, and pictures where the scene puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../reliability/temp_folder.h"
#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "state/menu_script.h"

namespace ww {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const FramePixels& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2], f.rgba[i + 3]};
}

class Rendering : public ::testing::Test {
  protected:
    Snapshot snapshot;
    HeadlessGame game;
};

TEST_F(Rendering, AnUnchangedLabelIsNeverRasterisedAgain) {
    game.frames(2);
    snapshot.render(game.scene());
    EXPECT_GT(snapshot.stats().textsRasterised, 0);
    snapshot.render(game.scene());
    EXPECT_EQ(snapshot.stats().textsRasterised, 0);

    game.object("FirstLaunchEnCaption").get<TextLabel>()->setText("English!");
    snapshot.render(game.scene());
    EXPECT_EQ(snapshot.stats().textsRasterised, 1);
}

// Texts off screen are kept by weight as well as by number: a big box of text that changes
// every frame (a page of statistics turned page after page) leaves a few megabytes behind,
// not every page it ever showed.
TEST_F(Rendering, TextsOffScreenAreDroppedOnceTheyWeighTooMuch) {
    game.frames(2);
    SceneObject& label = game.object("FirstLaunchEnCaption");
    label.setRect({0.0F, 200.0F, 1080.0F, 900.0F});
    std::size_t heaviest = 0;
    for (int page = 0; page < 40; ++page) {
        std::string text;
        for (int line = 0; line < 12; ++line) {
            text += "Page " + std::to_string(page) + ", line " + std::to_string(line) + "\n";
        }
        label.get<TextLabel>()->setText(text);
        snapshot.render(game.scene());
        heaviest = std::max(heaviest, snapshot.cachedTextBytes());
    }
    // Forty pages of this size weigh far more than the budget; what is kept stays near it
    // (the budget plus the page on screen).
    EXPECT_LT(heaviest, std::size_t{6} * 1024U * 1024U);
    EXPECT_GT(heaviest, std::size_t{1} * 1024U * 1024U) << "the pages were not drawn big";
}

TEST_F(Rendering, FramesAreTheReferenceSizeAndNotBlank) {
    game.frames(2);
    snapshot.render(game.scene());
    const FramePixels f = snapshot.pixels();
    ASSERT_EQ(f.width, 1080);
    ASSERT_EQ(f.height, 1920);
    const Pixel corner = at(f, 5, 5);
    int differing = 0;
    for (int y = 0; y < f.height; y += 37) {
        for (int x = 0; x < f.width; x += 29) {
            const Pixel p = at(f, x, y);
            differing += (p.r != corner.r || p.g != corner.g || p.b != corner.b) ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 50);
}

TEST_F(Rendering, TintComponentsAboveOneDrawAsOne) {
    game.frames(2);
    game.object("FirstLaunchBg").setShown(false);
    game.object("Settings_Bg").setShown(true);
    Image& tab = *game.object("SettingsScript.BT_Konusi").get<Image>();
    // Sample inside the tab but away from its caption.
    const Rect r = tab.owner().rect();
    const int x = static_cast<int>(r.x + 40);
    const int y = static_cast<int>(r.y + r.h / 2);
    tab.setColor({0.0F, 1.0F, 0.0F, 0.4F});
    snapshot.render(game.scene());
    const Pixel one = at(snapshot.pixels(), x, y);
    tab.setColor({0.0F, 255.0F, 0.0F, 0.4F});
    snapshot.render(game.scene());
    const Pixel big = at(snapshot.pixels(), x, y);
    EXPECT_EQ(one.r, big.r);
    EXPECT_EQ(one.g, big.g);
    EXPECT_EQ(one.b, big.b);
    tab.setColor({1.0F, 1.0F, 1.0F, 0.4F});
    snapshot.render(game.scene());
    const Pixel white = at(snapshot.pixels(), x, y);
    EXPECT_GT(white.r, one.r);  // the green tint really took the red out
}

TEST_F(Rendering, AScreenshotIsWrittenAsAPng) {
    game.frames(2);
    snapshot.render(game.scene());
    // A folder of its own, so builds testing side by side never share the file.
    const testing::TempFolder folder;
    const auto file = folder / "shot.png";
    snapshot.savePng(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000U);
    EXPECT_THROW(snapshot.savePng("/nonexistent-folder/x.png"), std::runtime_error);
}

}  // namespace
}  // namespace ww

namespace ww {
namespace {

// A window wider than the portrait layout: whatever the scene puts at or past its edges
// (a text at its smallest size still too wide, a picture half outside) stops at the
// layout's edge, and the bars stay black.
TEST(Letterbox, NothingIsDrawnOnTheBars) {
    HeadlessGame game;
    game.frames(2);
    SceneObject& label = game.object("FirstLaunchEnCaption");
    label.get<TextLabel>()->setText("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    TextStyle style = label.get<TextLabel>()->style();
    style.wrap = false;
    label.get<TextLabel>()->setStyle(style);
    label.setRect({-40.0F, 900.0F, 60.0F, 20.0F});
    game.object("FirstLaunchBg").setRect({-500.0F, 0.0F, 2080.0F, 1920.0F});

    for (bool layers : {false, true}) {
        Snapshot wide(layers, 600, 540);  // the layout is 304 wide, centred
        wide.render(game.scene());
        wide.render(game.scene());  // the second frame comes from the kept layer
        const FramePixels f = wide.pixels();
        const int layoutWidth = static_cast<int>(540.0F * kReferenceWidth / kReferenceHeight);
        const int bar = (600 - layoutWidth) / 2;
        int lit = 0;
        int inside = 0;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const Pixel p = at(f, x, y);
                const bool dark = p.r + p.g + p.b == 0;
                if (x < bar - 1 || x > f.width - bar) {
                    lit += dark ? 0 : 1;
                } else {
                    inside += dark ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(lit, 0) << (layers ? "with" : "without") << " the kept layer";
        EXPECT_GT(inside, 1000);
    }
}

}  // namespace
}  // namespace ww
