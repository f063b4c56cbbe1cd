// A kept scene is handed out again only when it can be put back as freshly built; any
// other case builds a new one.
#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "headless/scene_pool.h"
#include "headless/state_dump.h"
#include "state/menu_script.h"

namespace ww {
namespace {

HeadlessOptions pooled(ScenePool& pool, SceneSettings settings = {}) {
    HeadlessOptions options;
    options.scenes = &pool;
    options.settings = std::move(settings);
    return options;
}

TEST(ScenePool, AUsedSceneComesBackAsFreshlyBuilt) {
    HeadlessGame unpooled;
    const std::string fresh = dumpState(unpooled);
    ScenePool pool;
    {
        HeadlessGame game(pooled(pool));
        game.frames(1);
        (void)game.click("FirstLaunchEn");
        game.wait(1.0);
        game.random().queue(5);
        game.random().queue(900);
        game.menu().Summon(0);
        game.wait(3.0);
        game.pause();
    }
    HeadlessGame again(pooled(pool));
    EXPECT_EQ(pool.built(), 1U);
    EXPECT_EQ(pool.reused(), 1U);
    EXPECT_EQ(dumpState(again), fresh);
}

TEST(ScenePool, BuildsAnewWhenTheKeptSceneCannotBePutBack) {
    ScenePool pool;
    {
        HeadlessGame grown(pooled(pool));
        // An object the checkpoint does not know of: the scene's shape changed.
        grown.scene().create("Stray");
    }
    {
        HeadlessGame game(pooled(pool));
        EXPECT_EQ(game.scene().find("Stray"), nullptr);
        EXPECT_EQ(pool.built(), 2U);
        // Another run while the kept scene is out gets a scene of its own.
        HeadlessGame beside(pooled(pool));
        EXPECT_NE(&beside.scene(), &game.scene());
        EXPECT_EQ(pool.built(), 3U);
    }
    SceneSettings noHistory;
    noHistory.keepHistory = false;
    HeadlessGame other(pooled(pool, noHistory));
    EXPECT_EQ(other.scene().find("HistoryBg"), nullptr);
    EXPECT_EQ(pool.built(), 4U);
    EXPECT_EQ(pool.reused(), 0U);
}

}  // namespace
}  // namespace ww
