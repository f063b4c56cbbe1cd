// The way out of a result as the player takes it: the clip ends on the result panel, a tap
// (once the name block is in) goes back to the menu; flags decide what a close does.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../warp/pull_fixture.h"
#include "headless/state_dump.h"
#include "platform/animation.h"
#include "state/result_listener.h"

namespace ww::testing {
namespace {

class ResultReveal : public PullFixture {
  protected:
    // The clip plays to its end; the frame after shows the result panel.
    void watchTheClip() {
        for (int frame = 0; frame < 600 && !game.object("BgLoot").isVisible(); ++frame) {
            game.frames(1);
        }
        ASSERT_TRUE(game.object("BgLoot").isVisible());
        game.frames(1);
    }
    // The clip skipped; the panel comes up, and its name block is in 0.7 s later.
    void skipToTheNamedResult() {
        ASSERT_EQ(game.click("SkipBg"), ClickResult::Clicked);
        for (int frame = 0; frame < 120 && (!game.object("BgLoot").isVisible() ||
                                            menu().BlockNameLootAnimation->isPlaying());
             ++frame) {
            game.frames(1);
        }
        ASSERT_FALSE(menu().BlockNameLootAnimation->isPlaying());
    }
};

TEST_F(ResultReveal, ASinglePullOnWishThreeEndsBackInTheMenu) {
    menu().ChangeWish(2);
    game.frames(1);
    ASSERT_EQ(game.click("PullOne_3"), ClickResult::Clicked);
    EXPECT_TRUE(menu().isSumOdinochni_3);
    watchTheClip();
    // The name block comes in as the panel appears; a tap now is not taken.
    EXPECT_TRUE(menu().BlockNameLootAnimation->isPlaying());
    ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
    EXPECT_TRUE(menu().isSumOdinochni_3);
    game.wait(0.75);
    ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
    EXPECT_FALSE(menu().isSumOdinochni_3);
    EXPECT_FALSE(shown("BgSummonObj"));
    EXPECT_FALSE(shown("FakeBg_1"));
    EXPECT_TRUE(shown("MenuBg"));
    EXPECT_EQ(menu().maxDropRare, 0);
    for (const char* a : {"BookAnim", "BlockNameLootAnimation", "LightAnim2", "HeroesAnimation"}) {
        EXPECT_TRUE(game.object(a).get<Animation>()->isPlaying()) << a;
    }
    // Back in the menu, the pull controls of wish 3 take taps again.
    game.frames(1);
    EXPECT_EQ(game.click("PullOne_3"), ClickResult::Clicked);
}

TEST_F(ResultReveal, ATenPullEndsOnTheGridAndTheGridLeavesForTheMenu) {
    ASSERT_EQ(game.click("PullTen_1"), ClickResult::Clicked);
    watchTheClip();
    game.wait(0.75);
    ASSERT_EQ(game.click("RevealSkip"), ClickResult::Clicked);
    EXPECT_TRUE(game.object("GetLootBgEndx10").isVisible());
    // A script sees every cell in the dump: the half shown, frame, picture, path icon.
    const auto dump = nlohmann::json::parse(dumpState(game));
    for (int s = 0; s < 10; ++s) {
        const bool hero = dump["objects"][cell("LootHeroObjxten", s)]["visible"].get<bool>();
        EXPECT_NE(hero, dump["objects"][cell("LootBookObjxten", s)]["visible"].get<bool>());
        const char* parts[] = {hero ? "LootHeroObjxten_Image" : "LootBookObjxten_Image",
                               hero ? "LootHeroTen_Image" : "LootBookTen_Image",
                               hero ? "LootHeroTen_Stihiya_Image" : "LootBookTen_Stihiya_Image"};
        for (const char* part : parts) {
            EXPECT_TRUE(dump["images"][cell(part, s)]["sprite"].is_string()) << cell(part, s);
        }
        if (hero) {
            EXPECT_FALSE(dump["texts"][cell("StarsLoot_HeroTen", s)].get<std::string>().empty());
        }
    }
    game.frames(1);
    ASSERT_EQ(game.click("GridClose"), ClickResult::Clicked);
    EXPECT_FALSE(shown("GetLootBgEndx10"));
    EXPECT_TRUE(shown("MenuBg"));
}

struct FlagCase {
    const char* name;
    std::vector<bool MenuScript::*> flags;  // set before the close
    int summonTenIndex;
    bool expectMenu;
    bool expectGrid;
    bool expectStep;
};

std::ostream& operator<<(std::ostream& os, const FlagCase& c) {
    return os << c.name;
}

class CloseFlags : public PullFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CloseFlags, TheFirstWishWithExactlyOneFlagIsClosed) {
    const FlagCase& c = GetParam();
    // Wish 2 has both flags set: it is passed over.
    menu().isSumOdinochni_2 = true;
    menu().isSumTen_2 = true;
    for (bool MenuScript::*flag : c.flags) {
        menu().*flag = true;
    }
    menu().summonTenIndex = c.summonTenIndex;
    menu().BgSummonObj->setShown(true);
    menu().MenuBg->setShown(false);
    menu().FakeBg_1->setShown(true);
    const auto before = counters();

    menu().CloseOneSummon();

    EXPECT_TRUE(menu().isSumOdinochni_2 && menu().isSumTen_2);
    EXPECT_EQ(shown("MenuBg"), c.expectMenu);
    EXPECT_EQ(shown("GetLootBgEndx10"), c.expectGrid);
    EXPECT_EQ(shown("BgSummonObj"), !(c.expectMenu || c.expectGrid));
    EXPECT_EQ(shown("FakeBg_1"), !(c.expectMenu || c.expectGrid));
    EXPECT_EQ(grownCounters(before).size(), c.expectStep ? 1U : 0U);
    EXPECT_EQ(menu().summonTenIndex, c.summonTenIndex + (c.expectStep ? 1 : 0));
}

using M = MenuScript;
INSTANTIATE_TEST_SUITE_P(
    Flags, CloseFlags,
    ::testing::Values(FlagCase{"single of wish 5", {&M::isSumOdinochni_5}, 0, true, false, false},
                      FlagCase{"both flags of wish 4 only",
                               {&M::isSumOdinochni_4, &M::isSumTen_4},
                               3,
                               false,
                               false,
                               false},
                      FlagCase{"ten of wish 7 at step 4", {&M::isSumTen_7}, 3, false, false, true},
                      FlagCase{
                          "ten of wish 8 after step 10", {&M::isSumTen_8}, 10, false, true, false},
                      FlagCase{"single of wish 3 before ten of wish 6",
                               {&M::isSumTen_6, &M::isSumOdinochni_3},
                               0,
                               true,
                               false,
                               false}));

// Counts results and fails the one numbered `failAt`, as a listener whose disk gave out.
class FailingListener : public ResultListener {
  public:
    explicit FailingListener(int failAt) : failAt_(failAt) {}
    void onResultCounted(content::ItemClass /*itemClass*/, int /*index*/) override {
        if (++counted_ == failAt_) {
            throw std::runtime_error("listener failed");
        }
    }
    void onRecordSaved(bool /*countedAhead*/) override {}

  private:
    int failAt_;
    int counted_ = 0;
};

struct SkipCase {
    const char* name;
    int failAt;  // the result of the skip whose count throws; 0: none does
};

std::ostream& operator<<(std::ostream& os, const SkipCase& c) {
    return os << c.name;
}

class SkipAsTenCloses : public PullFixture, public ::testing::WithParamInterface<SkipCase> {};

// The skip starts the entrance clips once for its ten closes: the scene it leaves, the
// clips included, is the one ten closes in a row leave, also when a close fails.
TEST_P(SkipAsTenCloses, LeavesTheSceneTenClosesLeave) {
    const SkipCase& c = GetParam();
    HeadlessGame taps;
    taps.frames(1);
    ASSERT_EQ(taps.click("FirstLaunchEn"), ClickResult::Clicked);
    taps.frames(1);
    FailingListener skipListener(c.failAt);
    FailingListener tapListener(c.failAt);
    for (HeadlessGame* g : {&game, &taps}) {
        g->menu().Summon_x10_2();
        // The entrance of the first result has run to its end.
        g->wait(0.75);
        if (c.failAt != 0) {
            g->menu().resultListener = g == &game ? &skipListener : &tapListener;
        }
    }

    auto skip = [&] { game.menu().SkipCloseSummonCheck(); };
    auto tenCloses = [&] {
        for (int close = 0; close < 10; ++close) {
            taps.menu().CloseOneSummon();
        }
    };
    if (c.failAt != 0) {
        EXPECT_THROW(skip(), std::runtime_error);
        EXPECT_THROW(tenCloses(), std::runtime_error);
    } else {
        skip();
        tenCloses();
        EXPECT_TRUE(shown("GetLootBgEndx10"));
    }
    game.menu().resultListener = nullptr;
    taps.menu().resultListener = nullptr;

    EXPECT_EQ(dumpState(game), dumpState(taps));
    for (const char* a : {"BookAnim", "BlockNameLootAnimation", "LightAnim2", "HeroesAnimation"}) {
        const Animation& skipped = *game.object(a).get<Animation>();
        const Animation& tapped = *taps.object(a).get<Animation>();
        EXPECT_EQ(skipped.isPlaying(), tapped.isPlaying()) << a;
        EXPECT_EQ(skipped.elapsed(), tapped.elapsed()) << a;
        EXPECT_EQ(skipped.elapsed(), 0.0) << a << ": the entrance starts again";
        ASSERT_NE(skipped.currentClip(), nullptr) << a;
        ASSERT_NE(tapped.currentClip(), nullptr) << a;
        EXPECT_EQ(*skipped.currentClip(), *tapped.currentClip()) << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Skips, SkipAsTenCloses,
                         ::testing::Values(SkipCase{"every close", 0},
                                           SkipCase{"the second close fails", 2}));

// How quickly the player leaves the pull, against the menu's cover that comes 0.8 s after
// the press.
enum class Leave { TapTheResult, SkipToTheGridAndCloseIt, SkipToTheGridCloseItLater, Stay };

struct CoverCase {
    const char* name;
    const char* pull;
    Leave leave;
    bool menuAfter;  // the menu is back and takes taps once the cover's time has passed
};

std::ostream& operator<<(std::ostream& os, const CoverCase& c) {
    return os << c.name;
}

class LateCover : public ResultReveal, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(LateCover, CoversTheMenuOnlyWhileItsPullIsUnderWay) {
    const CoverCase& c = GetParam();
    const double pressed = game.now();
    ASSERT_EQ(game.click(c.pull), ClickResult::Clicked);
    game.frames(1);
    ASSERT_NO_FATAL_FAILURE(skipToTheNamedResult());
    switch (c.leave) {
        case Leave::TapTheResult:
            ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
            break;
        case Leave::SkipToTheGridAndCloseIt:
        case Leave::SkipToTheGridCloseItLater:
            ASSERT_EQ(game.click("RevealSkip"), ClickResult::Clicked);
            ASSERT_TRUE(shown("GetLootBgEndx10"));
            if (c.leave == Leave::SkipToTheGridAndCloseIt) {
                ASSERT_EQ(game.click("GridClose"), ClickResult::Clicked);
            }
            break;
        case Leave::Stay:
            break;
    }
    ASSERT_LT(game.now() - pressed, 0.8) << "the pull was left after its cover came";
    game.wait(0.5);
    if (c.leave == Leave::SkipToTheGridCloseItLater) {
        ASSERT_EQ(game.click("GridClose"), ClickResult::Clicked);
        game.frames(1);
    }

    EXPECT_EQ(shown("MenuBg"), c.menuAfter);
    EXPECT_EQ(shown("FakeBg_1"), !c.menuAfter);
    const SceneObject& pullOne = game.object("PullOne_1");
    const SceneObject* top = game.engine().tapAt(pullOne.rect().x + pullOne.rect().w / 2.0F,
                                                 pullOne.rect().y + pullOne.rect().h / 2.0F);
    EXPECT_EQ(top == &pullOne, c.menuAfter);
}

// A second pull pressed before the first one's cover came: the first cover must not hide
// the menu in the middle of the second pull; the second's own does, at its own time.
TEST_F(ResultReveal, ANewPullBeforeTheLastCoverIsCoveredAtItsOwnTime) {
    ASSERT_EQ(game.click("PullOne_1"), ClickResult::Clicked);
    const double first = game.now();
    game.frames(1);
    ASSERT_NO_FATAL_FAILURE(skipToTheNamedResult());
    ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
    ASSERT_EQ(game.click("PullOne_1"), ClickResult::Clicked);
    const double second = game.now();
    ASSERT_LT(second - first, 0.8) << "the second pull came after the first one's cover";
    // Past the first cover's time, short of the second's: the menu is still there.
    while (game.now() < first + 0.85) {
        game.frames(1);
    }
    ASSERT_LT(game.now(), second + 0.8);
    EXPECT_TRUE(shown("MenuBg"));
    while (game.now() < second + 0.85) {
        game.frames(1);
    }
    EXPECT_FALSE(shown("MenuBg"));
    EXPECT_TRUE(shown("FakeBg_1"));
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, LateCover,
    ::testing::Values(CoverCase{"single closed just before the cover", "PullOne_1",
                                Leave::TapTheResult, true},
                      CoverCase{"ten-pull grid closed before the cover", "PullTen_1",
                                Leave::SkipToTheGridAndCloseIt, true},
                      CoverCase{"ten-pull grid up before the cover, closed after", "PullTen_1",
                                Leave::SkipToTheGridCloseItLater, true},
                      CoverCase{"single still on its result", "PullOne_1", Leave::Stay, false}));

}  // namespace
}  // namespace ww::testing
