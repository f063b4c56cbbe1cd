// The renderer's shortcuts must not change a pixel: opaque pictures are found as such, and
// a frame drawn over the kept picture of the unchanged layers is the frame drawn afresh.
#include <gtest/gtest.h>

#include "content/picture.h"
#include "desktop/renderer.h"
#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "platform/text_label.h"

namespace ww {
namespace {

TEST(OpaquePictures, OnlyPicturesWithEveryPixelFullyOpaqueCount) {
    content::Picture p{2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
    EXPECT_TRUE(isOpaque(p));
    p.rgba[7] = 254;  // the last pixel, barely see-through
    EXPECT_FALSE(isOpaque(p));
    EXPECT_FALSE(isOpaque(content::Picture{}));
    // The wish backgrounds fill the screen; a glow fades out at its edges.
    EXPECT_TRUE(isOpaque(content::paintSprite("wishbg_05", 90, 160)));
    EXPECT_FALSE(isOpaque(content::paintSprite("glow_0", 64, 64)));
}

int differingPixels(const FramePixels& a, const FramePixels& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        n += (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
              a.rgba[i + 2] != b.rgba[i + 2])
                 ? 1
                 : 0;
    }
    return n;
}

// The frame of the scene as it stands, drawn once by a renderer that keeps no layers (one
// snapshot at a time: each starts and stops the font library).
FramePixels drawnAfresh(const Scene& scene) {
    Snapshot fresh;
    fresh.render(scene);
    EXPECT_EQ(fresh.stats().fromLayer, 0);
    return fresh.pixels();
}

TEST(KeptLayers, AFrameOverTheKeptLayersIsTheFrameDrawnAfresh) {
    HeadlessGame game;
    game.frames(1);
    game.click("FirstLaunchEn");
    game.frames(2);
    game.click("InventoryButton");
    game.frames(2);
    const FramePixels inventory = drawnAfresh(game.scene());
    game.object("InventoryClose").setShown(false);
    const FramePixels withoutClose = drawnAfresh(game.scene());
    game.object("InventoryClose").setShown(true);

    Snapshot kept(true);
    // Twice the same screen: the second frame makes the layer, the third is drawn over it.
    kept.render(game.scene());
    kept.render(game.scene());
    EXPECT_TRUE(kept.stats().layerRebuilt);
    kept.render(game.scene());
    EXPECT_FALSE(kept.stats().layerRebuilt);
    EXPECT_GT(kept.stats().fromLayer, 10);
    ASSERT_EQ(kept.pixels().rgba.size(), inventory.rgba.size());
    EXPECT_EQ(differingPixels(kept.pixels(), inventory), 0);

    // The close button goes: what lies under it is kept again, and the frame shows the
    // screen without the button, as drawn afresh.
    game.object("InventoryClose").setShown(false);
    kept.render(game.scene());
    EXPECT_GT(differingPixels(inventory, kept.pixels()), 0);
    EXPECT_EQ(differingPixels(kept.pixels(), withoutClose), 0);
}

}  // namespace
}  // namespace ww

#include <chrono>
#include <thread>

#include "content/clips.h"
#include "platform/video_player.h"
#include "state/menu_script.h"

namespace ww {
namespace {

int differingFromClip(const FramePixels& drawn, const std::string& clip, int frame) {
    const content::Picture expected =
        content::paintClipFrame(clip, frame, drawn.width, drawn.height);
    int n = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
        n += (drawn.rgba[i] != expected.rgba[i] || drawn.rgba[i + 1] != expected.rgba[i + 1] ||
              drawn.rgba[i + 2] != expected.rgba[i + 2])
                 ? 1
                 : 0;
    }
    return n;
}

// A window's renderer paints the playing clip at the size it is shown, the next frame ahead
// on its worker: every clip frame drawn is the clip's own frame at that size, pixel for pixel
// and in the right colours, whether it came from the worker or was painted on the spot.
TEST(ClipFrames, TheFrameShownIsTheClipsOwnAtTheSizeShown) {
    HeadlessGame game;
    game.frames(1);
    game.click("FirstLaunchEn");
    game.frames(2);
    game.click("PullOne_1");
    game.frames(2);
    VideoPlayer& player = *game.menu().BgSummon;
    ASSERT_TRUE(player.isPlaying());
    const std::string clip = player.clip()->name();

    Snapshot window(true, 540, 960);
    window.setPainterThreads(2);
    const int pixels = 540 * 960;
    // In order (the worker's frames), then a jump (painted on the spot), then in order again.
    for (long frame : {10L, 11L, 12L, 13L, 70L, 71L, 72L}) {
        SCOPED_TRACE(frame);
        player.setFrame(frame);
        // A frame the worker has not finished yet leaves the one before it on screen for a
        // moment (an ordinary frame's time). The bound is only there so a worker that never
        // finishes fails the test instead of hanging it: a loaded machine can take seconds.
        window.render(game.scene());
        for (int wait = 0; window.stats().clipFramesPainted == 0 && wait < 3000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            window.render(game.scene());
        }
        ASSERT_EQ(window.stats().clipFramesPainted, 1);
        const FramePixels drawn = window.pixels();
        // The pull screen's few controls lie over the clip; everything else is the clip.
        const int off = differingFromClip(drawn, clip, static_cast<int>(frame));
        EXPECT_LT(off, pixels / 50);
        EXPECT_GT(differingFromClip(drawn, clip, static_cast<int>(frame) - 1), off + pixels / 100)
            << "the frame before it would pass as well";
    }
}

}  // namespace
}  // namespace ww
