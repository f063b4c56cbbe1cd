// The way out of a result as the player takes it: the clip ends on the result panel, a tap
// (once the name block is in) goes back to the menu; flags decide what a close does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../warp/pull_fixture.h"
#include "headless/state_dump.h"
#include "platform/animation.h"
#include "platform/image.h"
#include "platform/scene.h"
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
    // ChangeWish counts from 0, so 2 selects wish 3.
    menu().ChangeWish(2);
    game.frames(1);
    ASSERT_EQ(game.click("PullOne_3"), ClickResult::Clicked);
    EXPECT_TRUE(menu().isSumOdinochni_3);
    watchTheClip();
    // The name block comes in as the panel appears; a tap now is not taken.
    EXPECT_TRUE(menu().BlockNameLootAnimation->isPlaying());
    // Clicked only says that the tap landed; the flag still being set is what shows that the
    // result was not closed.
    ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
    EXPECT_TRUE(menu().isSumOdinochni_3);
    // Longer than the 0.7 s the name block needs to come in, so the next tap is taken.
    game.wait(0.75);
    ASSERT_EQ(game.click("BgLootTap"), ClickResult::Clicked);
    EXPECT_FALSE(menu().isSumOdinochni_3);
    EXPECT_FALSE(shown("BgSummonObj"));
    EXPECT_FALSE(shown("FakeBg_1"));
    EXPECT_TRUE(shown("MenuBg"));
    EXPECT_EQ(menu().maxDropRare, 0);
    // The name block had come to rest before the tap was taken, so finding it playing here means
    // the close started it again.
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
        // The dump is const, and nlohmann's const operator[] requires the key to exist, so a cell
        // renamed in the scene must be renamed here as well.
        const bool hero = dump["objects"][cell("LootHeroObjxten", s)]["visible"].get<bool>();
        // Exactly one half may be visible: both shown or both hidden would make the two values
        // equal.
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

// At most one expectation is true in a case: a single pull goes to the menu, a ten-pull at index 3
// takes a step, and one at index 10 goes to the grid. All three are false when no wish has exactly
// one flag.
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
    // Start as in the middle of a pull, with the menu hidden and the cover up, so that each
    // expected change can be seen.
    menu().BgSummonObj->setShown(true);
    menu().MenuBg->setShown(false);
    menu().FakeBg_1->setShown(true);
    const auto before = counters();

    menu().CloseOneSummon();

    EXPECT_TRUE(menu().isSumOdinochni_2 && menu().isSumTen_2);
    EXPECT_EQ(shown("MenuBg"), c.expectMenu);
    EXPECT_EQ(shown("GetLootBgEndx10"), c.expectGrid);
    // Panel and cover go only when the pull is left; a step, or a close with no wish to act on,
    // keeps both.
    EXPECT_EQ(shown("BgSummonObj"), !(c.expectMenu || c.expectGrid));
    EXPECT_EQ(shown("FakeBg_1"), !(c.expectMenu || c.expectGrid));
    // A step reveals one more item, and naming that item raises one counter; the index moves with
    // it, from 3 to 4 in the wish 7 case.
    EXPECT_EQ(grownCounters(before).size(), c.expectStep ? 1U : 0U);
    EXPECT_EQ(menu().summonTenIndex, c.summonTenIndex + (c.expectStep ? 1 : 0));
}

using M = MenuScript;
// The last case raises the flag of wish 6 before that of wish 3, yet the single of wish 3 is
// closed: the wish number decides, not the order of setting.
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

// Ten-pulls in a row on two games that draw alike, one skipping each reveal and one
// closing it ten times: the skip fills the cells from a draft of the result panel and
// puts the draft on the panel at its end, so after every skip the whole scene must be what
// the closes leave, over every kind of result the wish gives.
struct SkipRunCase {
    const char* name;
    int wish;
    int closesFirst;    // closes before the skip: 0 skips from the first result
    int fiveThreshold;  // set after each pull, with fourThreshold; 0: as the game keeps them
    int fourThreshold;
    bool languageChosen;
    std::vector<int> batch;  // the rolls of every ten-pull; empty: drawn
};

std::ostream& operator<<(std::ostream& os, const SkipRunCase& c) {
    return os << c.name;
}

class SkipRun : public ::testing::TestWithParam<SkipRunCase> {};

TEST_P(SkipRun, EverySkipLeavesTheSceneItsClosesLeave) {
    const SkipRunCase& c = GetParam();
    constexpr std::array<void (MenuScript::*)(), 8> kTenPulls{
        &MenuScript::Summon_x10,   &MenuScript::Summon_x10_2, &MenuScript::Summon_x10_3,
        &MenuScript::Summon_x10_4, &MenuScript::Summon_x10_5, &MenuScript::Summon_x10_6,
        &MenuScript::Summon_x10_7, &MenuScript::Summon_x10_8};
    HeadlessOptions options;
    options.seed = 23;
    HeadlessGame skipped(options);
    HeadlessGame tapped(options);
    for (HeadlessGame* g : {&skipped, &tapped}) {
        g->frames(1);
        ASSERT_EQ(g->click("FirstLaunchEn"), ClickResult::Clicked);
        g->menu().ChangeWish(c.wish - 1);
        g->frames(1);
        if (!c.languageChosen) {
            g->menu().language = 0;
        }
    }
    std::array<int, 3> rarities{};  // results of three, four and five stars revealed
    for (int pull = 0; pull < 40; ++pull) {
        for (HeadlessGame* g : {&skipped, &tapped}) {
            g->menu().countBillets = 1000;
            g->menu().countStartWarp = 1000;
            for (int roll : c.batch) {
                g->random().queue(roll);
            }
            (g->menu().*kTenPulls[static_cast<std::size_t>(c.wish - 1)])();
            g->wait(0.75);
            for (int close = 0; close < c.closesFirst; ++close) {
                g->menu().CloseOneSummon();
                g->wait(0.75);
            }
            if (c.fiveThreshold != 0) {
                g->menu().garantFiveStar = c.fiveThreshold;
                g->menu().garantFoStar = c.fourThreshold;
            }
        }
        const std::uint64_t revision = skipped.scene().revision();
        skipped.menu().SkipCloseSummonCheck();
        for (int close = c.closesFirst; close < 10; ++close) {
            tapped.menu().CloseOneSummon();
        }
        ASSERT_TRUE(skipped.object("GetLootBgEndx10").isShown()) << "pull " << pull;
        ASSERT_EQ(dumpState(skipped), dumpState(tapped)) << "pull " << pull;
        EXPECT_NE(skipped.scene().revision(), revision) << "pull " << pull;
        const MenuScript& m = skipped.menu();
        for (std::size_t s = 0; s < 10; ++s) {
            const bool card = m.LootBookObjxten[s]->isShown();
            const Sprite* frame =
                (card ? m.LootBookObjxten_Image[s] : m.LootHeroObjxten_Image[s])->sprite();
            const bool five =
                frame == (card ? m.LootBookObjxten_Sprites[2] : m.LootHeroObjxten_Sprites[1]);
            const bool four =
                frame == (card ? m.LootBookObjxten_Sprites[1] : m.LootHeroObjxten_Sprites[0]);
            ++rarities[five ? 2 : four ? 1 : 0];
        }
        for (HeadlessGame* g : {&skipped, &tapped}) {
            g->wait(0.75);
            ASSERT_EQ(g->click("GridClose"), ClickResult::Clicked);
        }
    }
    // The run saw every rarity, so the draft took each pool's writes.
    for (int r = 0; r < 3; ++r) {
        EXPECT_GT(rarities[static_cast<std::size_t>(r)], 0) << 3 + r << " stars";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SkipRun,
    ::testing::Values(
        SkipRunCase{"wish 1", 1, 0, 0, 0, true, {}}, SkipRunCase{"wish 2", 2, 0, 0, 0, true, {}},
        SkipRunCase{"wish 3", 3, 0, 0, 0, true, {}}, SkipRunCase{"wish 4", 4, 0, 0, 0, true, {}},
        SkipRunCase{"wish 5", 5, 0, 0, 0, true, {}}, SkipRunCase{"wish 6", 6, 0, 0, 0, true, {}},
        SkipRunCase{"wish 7", 7, 0, 0, 0, true, {}}, SkipRunCase{"wish 8", 8, 0, 0, 0, true, {}},
        SkipRunCase{"wish 3 from the fourth result", 3, 3, 0, 0, true, {}},
        // Rolls 4..44 have no rarity: their steps draw nothing and leave the
        // cell and the panel as they were.
        SkipRunCase{"a gap between the thresholds", 2, 0, 3, 45, true, {}},
        // Rolls 8..40 pass the five- and the four-star test: both draws run.
        SkipRunCase{"overlapping thresholds", 6, 0, 40, 8, true, {}},
        SkipRunCase{"no language chosen", 4, 0, 0, 0, false, {}},
        // A five-star hero at the ninth result (wish 2's are all heroes), then a roll
        // without a rarity: the last step only brings the card display back, as the close
        // before a step does.
        SkipRunCase{"a hero, then a step that draws nothing",
                    2,
                    0,
                    3,
                    45,
                    true,
                    {500, 47, 500, 500, 500, 500, 500, 500, 2, 30}}));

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
