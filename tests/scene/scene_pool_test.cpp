// A kept scene is handed out again only when it can be put back as freshly built; any
// other case builds a new one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "headless/headless_game.h"
#include "headless/scene_pool.h"
#include "headless/state_dump.h"
#include "platform/slider.h"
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
    // Runs that grow the scene's shape past what a checkpoint can put back.
    const std::vector<std::function<void(Scene&)>> growths = {
        [](Scene& scene) { scene.create("Stray"); },
        [](Scene& scene) { scene.find("MenuMusic")->add<Slider>(); },
        [](Scene& scene) { (void)scene.sprite("stray_sprite"); },
    };
    ScenePool pool;
    for (std::size_t i = 0; i < growths.size(); ++i) {
        {
            HeadlessGame grown(pooled(pool));
            growths[i](grown.scene());
        }
        HeadlessGame game(pooled(pool));
        EXPECT_EQ(game.scene().find("Stray"), nullptr);
        EXPECT_EQ(game.object("MenuMusic").get<Slider>(), nullptr);
        EXPECT_EQ(game.scene().findSprite("stray_sprite"), nullptr);
        EXPECT_EQ(pool.built(), i + 2) << "growth " << i;
    }
    {
        HeadlessGame game(pooled(pool));
        // Another run while the kept scene is out gets a scene of its own.
        HeadlessGame beside(pooled(pool));
        EXPECT_NE(&beside.scene(), &game.scene());
    }
    SceneSettings noHistory;
    noHistory.keepHistory = false;
    HeadlessGame other(pooled(pool, noHistory));
    EXPECT_EQ(other.scene().find("HistoryBg"), nullptr);
    EXPECT_EQ(pool.built(), growths.size() + 3);
}

}  // namespace
}  // namespace ww
