// The rating and community prompts as the player meets them in the menu: when they are
// offered, what closing them does, and the reward that follows the wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "headless/headless_game.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Drives the menu frame by frame in a headless game and checks two timed offers. A test sets the
// menu's counters directly, runs frames so that the menu's own step can react, then reads the
// panels and their state: 0 before an offer, 1 once offered, 2 after closing. The offer is the
// move from 0 to 1, so a state of 1 or 2 keeps it from being made again. Rewards are timed from
// the press of the open button, not from the closing of the panel.
class Prompts : public ::testing::Test {
  protected:
    // Picks Russian, which the community prompt needs. A fatal failure here makes gtest skip the
    // test body, so no test runs on the wrong screen.
    void SetUp() override {
        game.frames(1);
        ASSERT_EQ(game.click("FirstLaunchRu"), ClickResult::Clicked);
        game.frames(1);
    }
    MenuScript& menu() { return game.menu(); }
    bool shown(const char* name) { return game.object(name).isShown(); }
    // Counts log lines equal to the whole text, so two presses give 2, which contains() could not
    // tell from one.
    long opened(const std::string& url) {
        const auto& lines = game.log().lines();
        return std::count(lines.begin(), lines.end(), "Open URL: " + url);
    }

    HeadlessGame game;
};

TEST_F(Prompts, TheRatingPanelIsOfferedOnceAttemptsFallToFifteen) {
    // One above the limit; three frames show that the count holds the offer back, not a late
    // frame.
    menu().countStartWarp = 16;
    game.frames(3);
    EXPECT_FALSE(shown("MenuOcenit"));
    EXPECT_EQ(menu().pullGameIsOcenena, 0);
    menu().countStartWarp = 15;
    game.frames(1);
    EXPECT_TRUE(shown("MenuOcenit"));
    EXPECT_EQ(menu().pullGameIsOcenena, 1);
}

TEST_F(Prompts, TheCommunityPanelNeedsSeventyPullsOnAFirstFourWishAndTheRussianInterface) {
    struct Case {
        int language;
        int MenuScript::*counter;
        int pulls;
        bool offered;
    };
    // On counted wishes 70 qualifies and 69 does not, while wishes 5 and 8 fail even at 100000.
    // Languages 2 and 3 fail with 500 pulls on wish 3, so there the language alone rules the offer
    // out.
    for (const Case c : {
             Case{1, &MenuScript::countWarp_4, 70, true},
             Case{1, &MenuScript::countWarp_1, 70, true},
             Case{1, &MenuScript::countWarp_2, 69, false},
             Case{1, &MenuScript::countWarp_5, 100000, false},
             Case{1, &MenuScript::countWarp_8, 100000, false},
             Case{2, &MenuScript::countWarp_3, 500, false},
             Case{3, &MenuScript::countWarp_3, 500, false},
         }) {
        HeadlessGame g;
        g.frames(1);
        g.menu().language = c.language;
        g.menu().*c.counter = c.pulls;
        g.frames(2);
        EXPECT_EQ(g.object("MenuOcenitVk").isShown(), c.offered);
        EXPECT_EQ(g.menu().pullGameIsVk, c.offered ? 1 : 0);
    }
}

TEST_F(Prompts, SwitchingToRussianMakesAWaitingCommunityPromptEligibleAtOnce) {
    menu().language = 2;
    menu().countWarp_3 = 90;
    game.frames(5);
    EXPECT_FALSE(shown("MenuOcenitVk"));
    EXPECT_EQ(menu().pullGameIsVk, 0);
    // The 90 pulls set under language 2 still stand, so the language was the one condition
    // missing.
    menu().SetLanguage(1);
    game.frames(1);
    EXPECT_TRUE(shown("MenuOcenitVk"));
}

TEST_F(Prompts, NeitherPanelIsOfferedWhileThePullVideoPlays) {
    menu().countStartWarp = 16;
    menu().countWarp_1 = 69;
    game.random().queue(500);
    menu().Summon(0);  // spends an attempt and counts a pull: both prompts now qualify
    ASSERT_EQ(menu().countStartWarp, 15);
    ASSERT_EQ(menu().countWarp_1, 70);
    ASSERT_TRUE(menu().BgSummon->isPlaying());
    while (menu().BgSummon->isPlaying()) {
        game.frames(1);
        // The clip can end inside the frame just run, so it is asked again before the panels must
        // be hidden.
        if (menu().BgSummon->isPlaying()) {
            ASSERT_FALSE(shown("MenuOcenit"));
            ASSERT_FALSE(shown("MenuOcenitVk"));
        }
    }
    // The video stopped after the last frame's prompt step: the offer is in the next frame.
    EXPECT_FALSE(shown("MenuOcenit"));
    game.frames(1);
    EXPECT_TRUE(shown("MenuOcenit"));
    EXPECT_TRUE(shown("MenuOcenitVk"));
}

TEST_F(Prompts, ClosingWithoutRatingGrantsNothingAndTheOfferNeverReturns) {
    menu().countStartWarp = 10;
    game.frames(1);
    ASSERT_TRUE(shown("MenuOcenit"));
    ASSERT_EQ(game.click("RateClose"), ClickResult::Clicked);
    EXPECT_EQ(menu().pullGameIsOcenena, 2);
    game.frames(1);
    EXPECT_FALSE(shown("MenuOcenit"));
    game.object("MenuOcenit").setShown(true);  // whatever shows it, the step hides it again
    // Zero attempts would qualify by count, so state 2 is what holds the offer back.
    menu().countStartWarp = 0;
    game.wait(10);
    EXPECT_FALSE(shown("MenuOcenit"));
    EXPECT_EQ(menu().countStartWarp, 0);
    EXPECT_EQ(menu().countBillets, 160);
}

TEST_F(Prompts, EachPromptPaysAfterItsWaitEvenWhenThePanelWasClosedMeanwhile) {
    struct Case {
        const char* open;
        const char* close;
        const char* panel;
        double wait;
        std::string url;
        int attempts;  // after the grant, from 15
        int passes;    // after the grant, from 0
        int MenuScript::*state;
    };
    const SceneSettings settings;
    for (const Case& c : {
             Case{"RateButton", "RateClose", "MenuOcenit", 2.8, settings.storeLink, 115, 160,
                  &MenuScript::pullGameIsOcenena},
             Case{"CommunityButton", "CommunityClose", "MenuOcenitVk", 2.65, settings.communityLink,
                  15, 130, &MenuScript::pullGameIsVk},
         }) {
        HeadlessGame g;
        g.frames(1);
        g.menu().language = 1;
        // 15 attempts and 70 pulls make both prompts qualify in the same frame, so either case
        // finds its panel open.
        g.menu().countStartWarp = 15;
        g.menu().countBillets = 0;
        g.menu().countWarp_2 = 70;
        g.frames(1);
        ASSERT_TRUE(g.object(c.panel).isShown()) << c.panel;

        // Read before the click because the wait runs from the press; closing the panel must
        // neither cancel nor restart it.
        const double pressed = g.now();
        ASSERT_EQ(g.click(c.open), ClickResult::Clicked);
        // The page opens inside the press; headless, the link goes to the debug log.
        EXPECT_TRUE(g.log().contains("Open URL: " + c.url)) << c.open;
        g.frames(1);
        ASSERT_EQ(g.click(c.close), ClickResult::Clicked);
        g.frames(1);
        EXPECT_FALSE(g.object(c.panel).isShown());
        EXPECT_EQ(g.menu().*c.state, 2);

        // Stops on the last frame before the deadline, so the next single frame must pay. Without
        // the 1e-9, rounding in the sum could let one frame too many run.
        while (g.now() + 1.0 / HeadlessGame::kFramesPerSecond + 1e-9 < pressed + c.wait) {
            g.frames(1);
        }
        EXPECT_EQ(g.menu().countBillets, 0) << "not before the wait ends";
        g.frames(1);
        EXPECT_EQ(g.menu().countStartWarp, c.attempts) << c.open;
        EXPECT_EQ(g.menu().countBillets, c.passes) << c.open;
        g.wait(10);
        EXPECT_EQ(g.menu().countStartWarp, c.attempts) << "paid once";
        EXPECT_EQ(g.menu().countBillets, c.passes) << "paid once";
        EXPECT_EQ(g.menu().*c.state, 2);
    }
}

TEST_F(Prompts, ASecondPressDuringTheWaitOpensThePageAgainButPaysOnce) {
    menu().countStartWarp = 15;
    game.frames(1);
    ASSERT_EQ(game.click("RateButton"), ClickResult::Clicked);
    game.wait(1.0);
    ASSERT_EQ(game.click("RateButton"), ClickResult::Clicked);
    // Long enough to expose a second payment: a wait begun by the second press would end at 1.0 +
    // 2.8 = 3.8 s, and this runs to about 6 s. One grant makes 15 + 100 attempts and 160 + 160
    // passes.
    game.wait(5.0);
    EXPECT_EQ(opened(SceneSettings{}.storeLink), 2);
    EXPECT_EQ(menu().countStartWarp, 115);
    EXPECT_EQ(menu().countBillets, 320);
    EXPECT_FALSE(shown("MenuOcenit"));
}

TEST_F(Prompts, StoppingDuringTheWaitGrantsNothingAndTheOfferIsNotRepeated) {
    menu().countStartWarp = 15;
    game.frames(1);
    game.pause();  // saved with the prompt offered
    ASSERT_EQ(game.click("RateButton"), ClickResult::Clicked);
    game.wait(1.0);
    // The press came after the save and 1 s is short of the 2.8 s wait, so the game returns with
    // state 1 and no reward pending.
    game.restart();
    EXPECT_EQ(menu().pullGameIsOcenena, 1);
    game.wait(10.0);
    EXPECT_FALSE(menu().gameIsOcenena);
    EXPECT_EQ(menu().countStartWarp, 15);
    EXPECT_EQ(menu().pullGameIsOcenena, 1);
    EXPECT_FALSE(shown("MenuOcenit"));  // left as the scene starts it
}

}  // namespace
}  // namespace ww
