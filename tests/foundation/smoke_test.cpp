/*
 * Builds the headless game, runs three frames and checks one starting value.
 */
#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "state/menu_script.h"

TEST(Smoke, SceneBuildsAndRunsFrames) {
    ww::HeadlessGame game;
    game.frames(3);
    EXPECT_EQ(game.menu().countBillets, 160);
}
