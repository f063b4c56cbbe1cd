// F11 on SDL's dummy video driver, which, like an X server without a window manager, has
// nothing that gives the window its size back: whatever the way in and out of full screen,
// the picture is drawn for the window as it is, filling it edge to edge.
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/font_chain.h"
#include "desktop/game_window.h"
#include "desktop/renderer.h"
#include "desktop/sdl_system.h"
#include "headless/headless_game.h"
#include "view/draw_list.h"

namespace ww {

// Sizes in failure messages read as 540x960.
void PrintTo(const PixelSize& s, std::ostream* o) {
    *o << s.width << "x" << s.height;
}

namespace {

struct SwitchCase {
    const char* name;
    PixelSize opened;      // the window the game opens
    bool startFullscreen;  // --fullscreen
    PixelSize resizedTo;   // the player drags the window to this size first (0: not)
    int switches;          // presses of F11
    PixelSize expected;    // the window it ends in
};

bool dark(const FramePixels& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) +
                           static_cast<std::size_t>(x)) *
                          4U;
    return f.rgba[i] + f.rgba[i + 1] + f.rgba[i + 2] == 0;
}

TEST(Fullscreen, BackInTheWindowThePictureIsDrawnForTheWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const SwitchCase cases[] = {
        {"twice from the window", {540, 960}, false, {}, 2, {540, 960}},
        {"four times from the window", {540, 960}, false, {}, 4, {540, 960}},
        {"twice after a resize", {540, 960}, false, {700, 900}, 2, {700, 900}},
        {"once from --fullscreen", {540, 960}, true, {}, 1, {540, 960}},
        {"three times from --fullscreen", {432, 768}, true, {}, 3, {432, 768}},
    };
    HeadlessGame game;
    game.frames(2);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SdlSystem sdl(0);
        GameWindow window(c.opened, c.startFullscreen);
        if (c.resizedTo.width > 0) {
            window.resize(c.resizedTo);
        }
        FontChain fonts;
        Renderer renderer(window.renderer(), fonts);
        renderer.draw(buildDrawList(game.scene()));
        window.present();
        for (int i = 0; i < c.switches; ++i) {
            window.toggleFullscreen();
            renderer.draw(buildDrawList(game.scene()));
            window.present();
        }
        ASSERT_EQ(window.outputSize(), c.expected);
        // Drawn twice at that size: the second frame comes from the kept layer.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.draw(buildDrawList(game.scene()));
            const FramePixels f = window.readPixels();
            ASSERT_EQ(f.width, c.expected.width);
            ASSERT_EQ(f.height, c.expected.height);
            // The layout is as tall as the window; its edges sit where the width allows.
            const int layoutWidth = c.expected.height * 9 / 16;
            const int left = (c.expected.width - layoutWidth) / 2;
            const int y = c.expected.height / 2;
            EXPECT_FALSE(dark(f, left + 2, y)) << "the layout's left edge";
            EXPECT_FALSE(dark(f, left + layoutWidth - 3, y)) << "the layout's right edge";
            EXPECT_FALSE(dark(f, c.expected.width / 2, 3)) << "the top";
            EXPECT_FALSE(dark(f, c.expected.width / 2, c.expected.height - 3)) << "the bottom";
            if (left > 3) {
                EXPECT_TRUE(dark(f, left - 3, y)) << "the bar";
            }
            window.present();
        }
    }
}

}  // namespace
}  // namespace ww
