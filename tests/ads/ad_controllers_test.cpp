// The ad controllers against a recording ad service: what each asks for, when, and what
// it does with every answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ads_initializer.h"
#include "ads/banner_scr1.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "scripted_ads_scene.h"

namespace ww {
namespace {

using testing::ScriptedAdsScene;

// Runs the initializer and the banner, rewarded and interstitial controllers in a scripted scene
// whose ad service writes down each request with its argument, listener and time. A test moves the
// clock with runUntil() or frames(), looks up the recorded requests by name, then plays the
// service's part itself by calling the recorded callbacks or the controller's listener methods.
// What follows is checked in three places: later requests, the debug log, and the state of the
// button and the menu counters. Scenes are built afresh per test or per loop pass, so counts of
// calls and log lines start from zero.
std::vector<std::string> whats(const testing::RecordingAdService& ads) {
    std::vector<std::string> out;
    for (const auto& c : ads.calls) {
        out.push_back(c.what);
    }
    return out;
}

// True only when the whole line occurs exactly once, so a line written twice fails just as a
// missing one does. Lines that both rewarded controllers write need std::count or contains()
// instead.
bool logged(const DebugLog& log, const std::string& line) {
    return std::count(log.lines().begin(), log.lines().end(), line) == 1;
}

// ---- start-up ----------------------------------------------------------------------

TEST(AdsInitializer, StartsTheServiceAtCreationWithThePlatformsGameIdAndLogsTheOutcome) {
    // Both game ids are set on both passes, so picking the wrong platform's id would show up as
    // the wrong argument rather than as an empty one.
    for (const bool iOS : {false, true}) {
        SceneSettings settings;
        settings.androidGameId = "game-a";
        settings.iOSGameId = "game-i";
        settings.testMode = true;
        ScriptedAdsScene s(iOS, settings);
        auto init = s.ads.named("initialize");
        ASSERT_EQ(init.size(), 1U);
        EXPECT_EQ(init[0]->arg, iOS ? "game-i" : "game-a");
        EXPECT_TRUE(init[0]->flag);
        // Time 0.0 means the request was made while the scene was being created, before a single
        // frame ran.
        EXPECT_EQ(init[0]->at, 0.0);
        EXPECT_EQ(s.controller<AdsInitializer>()._gameId, iOS ? "game-i" : "game-a");

        // The recorded call keeps the listener it was given, and the test answers through it.
        // Failure and completion are both sent to the same listener, because each answer only has
        // to produce its own log line.
        init[0]->initListener->OnInitializationFailed(AdInitializationError::AD_BLOCKER_DETECTED,
                                                      "blocked");
        EXPECT_TRUE(
            logged(s.log, "Local Ads initialization failed: AD_BLOCKER_DETECTED - blocked"));
        init[0]->initListener->OnInitializationComplete();
        EXPECT_TRUE(logged(s.log, "Local Ads initialization complete."));
    }
}

// ---- banner ------------------------------------------------------------------------

TEST(BannerScr1, SetsThePositionAtSceneStartAndRequestsSixSecondsLater) {
    struct Case {
        bool iOS;
        int settingPosition;
        const char* position;
        const char* placement;
    };
    // Setting 4 must reach the service as BOTTOM_CENTER and 2 as TOP_RIGHT, while 42 must come out
    // as TOP_LEFT instead of failing. The platform changes only the placement id.
    for (const Case c : {Case{false, 4, "BOTTOM_CENTER", "Banner_Android"},
                         Case{true, 2, "TOP_RIGHT", "Banner_iOS"},
                         Case{false, 42, "TOP_LEFT", "Banner_Android"}}) {
        SceneSettings settings;
        settings.bannerPosition = c.settingPosition;
        ScriptedAdsScene s(c.iOS, settings);
        auto position = s.ads.named("position");
        ASSERT_EQ(position.size(), 1U);
        EXPECT_EQ(position[0]->arg, c.position);

        // Stops one frame short of six seconds, so the single frame that follows is the one in
        // which the request must appear.
        s.runUntil(6.0 - 1.0 / 60);
        EXPECT_TRUE(s.ads.named("loadBanner").empty());
        s.frames(1);
        auto load = s.ads.named("loadBanner");
        ASSERT_EQ(load.size(), 1U);
        EXPECT_EQ(load[0]->arg, c.placement);
        EXPECT_DOUBLE_EQ(load[0]->at, 6.0);
        // The position went to the service before the request.
        const auto order = whats(s.ads);
        // Compares the places of the first entry of each name. The sizes asserted above guarantee
        // that both names are present, so neither search runs to the end of the list.
        EXPECT_LT(std::find(order.begin(), order.end(), "position"),
                  std::find(order.begin(), order.end(), "loadBanner"));
    }
}

TEST(BannerScr1, ShowsTheBannerWhenItLoadsAndHidesItWithoutDestroying) {
    ScriptedAdsScene s;
    s.runUntil(6.0);
    // Nothing has been shown up to here; the controller asks for the banner in answer to this
    // callback.
    s.ads.named("loadBanner")[0]->bannerLoad.loaded();
    EXPECT_TRUE(logged(s.log, "Banner loaded"));
    auto shows = s.ads.named("showBanner");
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_EQ(shows[0]->arg, "Banner_Android");

    // Counting the calls around the hide proves that it makes one request and no other. The false
    // flag on that request is what keeps the banner loaded, so that it could be shown again.
    const std::size_t before = s.ads.calls.size();
    s.controller<BannerScr1>().HideBannerAd();
    ASSERT_EQ(s.ads.calls.size(), before + 1);
    EXPECT_EQ(s.ads.calls.back().what, "hideBanner");
    EXPECT_FALSE(s.ads.calls.back().flag);
}

TEST(BannerScr1, ABannerErrorIsLoggedOnceAndNeverRetried) {
    ScriptedAdsScene s;
    s.runUntil(6.0);
    s.ads.named("loadBanner")[0]->bannerLoad.error("nothing to show");
    // Leaves 114 seconds after the error, so a delayed retry would be caught as well as an
    // immediate one.
    s.runUntil(120.0);
    EXPECT_TRUE(logged(s.log, "Banner Error: nothing to show"));
    EXPECT_EQ(s.ads.named("loadBanner").size(), 1U);
    EXPECT_TRUE(s.ads.named("showBanner").empty());
}

// ---- rewarded ads ------------------------------------------------------------------

struct RewardCase {
    // Compared with className() to pick the controller, so it must match the class name exactly.
    const char* name;
    const char* buttonName;
    // A pointer to the menu counter that the reward changes, which lets one test body serve both
    // the passes and the attempts.
    int MenuScript::*field;
    int before;
    int after;
    const char* rewardLine;
    // GoogleTest finds this by argument-dependent lookup and prints the case readably in its
    // messages, instead of dumping the bytes of the struct.
    friend void PrintTo(const RewardCase& c, std::ostream* os) {
        *os << c.name << " from " << c.before << " to " << c.after;
    }
};

// Runs the same tests over both rewarded controllers, which differ in their button, the counter
// they pay into and the way they pay.
class RewardedAd : public ::testing::TestWithParam<RewardCase> {
  protected:
    // Searches by class name because both controllers are reached through the same
    // RewardedAdController type. The cast to a reference throws if the named controller is not a
    // rewarded one, and a name that is not in the scene throws too, so a wrong case cannot pass
    // unnoticed.
    RewardedAdController& controller(ScriptedAdsScene& s) const {
        for (Controller* c : s.scene.controllers()) {
            if (c->className() == GetParam().name) {
                return dynamic_cast<RewardedAdController&>(*c);
            }
        }
        throw std::logic_error("no rewarded controller");
    }
    // The load requests this controller made.
    static std::vector<const testing::RecordingAdService::Call*> loadsOf(
        ScriptedAdsScene& s, const RewardedAdController& c) {
        std::vector<const testing::RecordingAdService::Call*> out;
        for (const auto* call : s.ads.named("load")) {
            // The listener is what tells the two controllers apart: they ask for the same
            // placement at the same moment, so neither the id nor the time would do.
            if (call->loadListener == &c) {
                out.push_back(call);
            }
        }
        return out;
    }
    static std::vector<const testing::RecordingAdService::Call*> showsOf(
        ScriptedAdsScene& s, const RewardedAdController& c) {
        std::vector<const testing::RecordingAdService::Call*> out;
        for (const auto* call : s.ads.named("show")) {
            // Matched on the show listener for the same reason: the placement id is shared by both
            // controllers.
            if (call->showListener == &c) {
                out.push_back(call);
            }
        }
        return out;
    }
};

TEST_P(RewardedAd, ButtonWaitsForTheFirstLoadThreeSecondsAfterSceneStart) {
    ScriptedAdsScene s;
    RewardedAdController& c = controller(s);
    Button& button = s.button(GetParam().buttonName);
    // The controller must hold the very button the scene knows by this name, or the clicks in the
    // tests below would reach some other object.
    EXPECT_EQ(c._showAdButton, &button);
    EXPECT_FALSE(button.interactable());
    s.runUntil(3.0 - 1.0 / 60);
    EXPECT_TRUE(loadsOf(s, c).empty());
    s.frames(1);
    ASSERT_EQ(loadsOf(s, c).size(), 1U);
    EXPECT_DOUBLE_EQ(loadsOf(s, c)[0]->at, 3.0);
    EXPECT_EQ(loadsOf(s, c)[0]->arg, "Android_Rewarded");
    // Asking for an ad is not enough to free the button; only the loaded answer for the
    // controller's own placement does that.
    EXPECT_FALSE(button.interactable());

    c.OnAdLoaded("Interstitial_Android");  // another placement's ad changes nothing
    EXPECT_FALSE(button.interactable());
    c.OnAdLoaded("Android_Rewarded");
    EXPECT_TRUE(button.interactable());
    // Both rewarded controllers asked at the same moment, each with its own line.
    EXPECT_EQ(
        std::count(s.log.lines().begin(), s.log.lines().end(), "Loading Ad: Android_Rewarded"), 2);
    // The foreign placement is still written to the log, although the button does not react to it.
    EXPECT_TRUE(logged(s.log, "Ad Loaded: Interstitial_Android"));
}

// Walks through a whole round: load, press, completed report, repeated report, reload and a second
// press.
TEST_P(RewardedAd, AFullyWatchedAdPaysOnceAndReloadsOnEveryCompletedReport) {
    ScriptedAdsScene s;
    RewardedAdController& c = controller(s);
    Button& button = s.button(GetParam().buttonName);
    // Sets the counter through the member pointer, so that the expected result depends on the case
    // and not on the scene's starting values.
    s.menu->*GetParam().field = GetParam().before;
    s.runUntil(3.0);
    c.OnAdLoaded("Android_Rewarded");
    c.OnAdLoaded("Android_Rewarded");  // however many load, a press shows once
    // Taken after two loads, this is the count that a further load must not raise.
    const std::size_t bindings = button.bindingCount();

    button.click();
    ASSERT_EQ(showsOf(s, c).size(), 1U);
    EXPECT_EQ(showsOf(s, c)[0]->arg, "Android_Rewarded");
    // The press itself blocks the button, before any report about the show has come in.
    EXPECT_FALSE(button.interactable());
    // The flag is still down while the ad runs and goes up with the completed report, together
    // with the reward.
    EXPECT_FALSE(c.isShowMega);

    c.OnAdShowComplete("Android_Rewarded", AdShowCompletionState::COMPLETED);
    EXPECT_EQ(s.menu->*GetParam().field, GetParam().after);
    EXPECT_TRUE(c.isShowMega);
    EXPECT_TRUE(logged(s.log, "Local Ads Rewarded Ad Completed"));
    EXPECT_TRUE(logged(s.log, GetParam().rewardLine));
    // The reward's line comes right after the completion line.
    EXPECT_EQ(s.log.lines().back(), GetParam().rewardLine);

    // A second report for the same show: no second reward, but one more load.
    c.OnAdShowComplete("Android_Rewarded", AdShowCompletionState::COMPLETED);
    EXPECT_EQ(s.menu->*GetParam().field, GetParam().after);
    EXPECT_EQ(std::count(s.log.lines().begin(), s.log.lines().end(), GetParam().rewardLine), 1);
    EXPECT_EQ(
        std::count(s.log.lines().begin(), s.log.lines().end(), "Local Ads Rewarded Ad Completed"),
        2);
    // One load from the scene's start plus one for each of the two completed reports makes three.
    EXPECT_EQ(loadsOf(s, c).size(), 3U);
    // The reloads go without the "Loading Ad" line: only the first load wrote one.
    EXPECT_EQ(
        std::count(s.log.lines().begin(), s.log.lines().end(), "Loading Ad: Android_Rewarded"),
        2);  // one per rewarded controller

    c.OnAdLoaded("Android_Rewarded");
    // If loading added a binding each time, the count would have grown here and the press below
    // would ask for several shows instead of one.
    EXPECT_EQ(button.bindingCount(), bindings);
    button.click();
    EXPECT_EQ(showsOf(s, c).size(), 2U);
}

TEST_P(RewardedAd, AnythingButACompletedShowOfItsOwnPlacementLeavesItDead) {
    // Five ways for a round to end without a reward. Each gets its own scene, since a controller
    // that has ended this way does not recover.
    enum class End { Skipped, Unknown, OtherPlacement, ShowFailure, LoadFailure };
    for (const End end :
         {End::Skipped, End::Unknown, End::OtherPlacement, End::ShowFailure, End::LoadFailure}) {
        ScriptedAdsScene s;
        RewardedAdController& c = controller(s);
        Button& button = s.button(GetParam().buttonName);
        s.menu->*GetParam().field = GetParam().before;
        s.runUntil(3.0);
        // A failed load comes before any show, so there is no button to press and this ending
        // skips the click.
        if (end == End::LoadFailure) {
            c.OnAdFailedToLoad("Android_Rewarded", AdLoadError::NO_FILL, "empty shelf");
            EXPECT_TRUE(
                logged(s.log, "Error loading Ad Unit Android_Rewarded: NO_FILL - empty shelf"));
        } else {
            c.OnAdLoaded("Android_Rewarded");
            button.click();
            switch (end) {
                case End::Skipped:
                    c.OnAdShowComplete("Android_Rewarded", AdShowCompletionState::SKIPPED);
                    break;
                case End::Unknown:
                    c.OnAdShowComplete("Android_Rewarded", AdShowCompletionState::UNKNOWN);
                    break;
                case End::OtherPlacement:
                    // The state is COMPLETED, but the placement belongs to the other platform, so
                    // the report must neither pay nor reload.
                    c.OnAdShowComplete("Rewarded_iOS", AdShowCompletionState::COMPLETED);
                    break;
                // Only ShowFailure can arrive here, because LoadFailure took the branch above.
                default:
                    c.OnAdShowFailure("Android_Rewarded", AdShowError::NOT_READY, "not yet");
                    EXPECT_TRUE(logged(
                        s.log, "Error showing Ad Unit Android_Rewarded: NOT_READY - not yet"));
                    break;
            }
        }
        // Counted right after the ending and again at 60 seconds. Both must be 1, the load from
        // the scene's start, which rules out an immediate reload as well as a delayed one.
        const std::size_t loads = loadsOf(s, c).size();
        s.runUntil(60.0);
        EXPECT_EQ(s.menu->*GetParam().field, GetParam().before);
        EXPECT_FALSE(button.interactable());
        EXPECT_EQ(loadsOf(s, c).size(), loads);
        EXPECT_EQ(loads, 1U);
        EXPECT_FALSE(s.log.contains("Local Ads Rewarded Ad Completed"));
    }
}

TEST_P(RewardedAd, OnIOSTheIOSPlacementIsUsed) {
    ScriptedAdsScene s(true);
    RewardedAdController& c = controller(s);
    s.runUntil(3.0);
    ASSERT_EQ(loadsOf(s, c).size(), 1U);
    EXPECT_EQ(loadsOf(s, c)[0]->arg, "Rewarded_iOS");
    // Uses contains() because both rewarded controllers write this line, and logged() would refuse
    // a line that occurs twice.
    EXPECT_TRUE(s.log.contains("Loading Ad: Rewarded_iOS"));
    // On iOS the Android placement is the foreign one, so its loaded report must leave the button
    // blocked.
    c.OnAdLoaded("Android_Rewarded");
    EXPECT_FALSE(s.button(GetParam().buttonName).interactable());
}

TEST_P(RewardedAd, DestroyingTheControllerTakesItsBindingOffTheButton) {
    auto s = std::make_unique<ScriptedAdsScene>();
    RewardedAdController& c = controller(*s);
    Button& button = s->button(GetParam().buttonName);
    // Taken before any load, since the binding is added when the ad loads and not when the scene
    // starts.
    const std::size_t before = button.bindingCount();
    s->runUntil(3.0);
    c.OnAdLoaded("Android_Rewarded");
    EXPECT_EQ(button.bindingCount(), before + 1);
    // Ends the engine while the scripted scene object itself stays alive, so the button can still
    // be asked for its bindings.
    s->engine.destroy();
    EXPECT_EQ(button.bindingCount(), before);
}

// The passes are added: 3 + 160 = 163, and 2147483600 + 160 would pass the largest int by 113, so
// the counter must stop at 2147483647. The attempts are set rather than added: 7 becomes 50, and
// 115 drops to 50, although the log line reads the same in both cases.
INSTANTIATE_TEST_SUITE_P(
    , RewardedAd,
    ::testing::Values(RewardCase{"butda3x2", "PassesAdButton", &MenuScript::countBillets, 3, 163,
                                 "Complete +160"},
                      RewardCase{"butda3x3", "AttemptsAdButton", &MenuScript::countStartWarp, 7, 50,
                                 "Complete +50"},
                      RewardCase{"butda3x3", "AttemptsAdButton", &MenuScript::countStartWarp, 115,
                                 50, "Complete +50"},
                      RewardCase{"butda3x2", "PassesAdButton", &MenuScript::countBillets,
                                 2147483600, 2147483647, "Complete +160"}),
    [](const auto& info) {
        // Both class names occur twice and GoogleTest needs unique names, so the index is
        // appended. The number after "_from_" is therefore the position in the list, not the
        // starting value.
        return std::string(info.param.name) + "_from_" + std::to_string(info.index);
    });

// ---- interstitial ------------------------------------------------------------------

TEST(InterstitialAd, LogsFailuresWithItsOwnPlacementAndReloadsAfterEveryShow) {
    for (const bool iOS : {false, true}) {
        ScriptedAdsScene s(iOS);
        const std::string id = iOS ? "Interstitial_iOS" : "Interstitial_Android";
        auto& ad = s.controller<InterstitialAd>();
        // Half a minute is enough to show that the interstitial, unlike the rewarded ads, does not
        // load by itself.
        s.runUntil(30.0);
        EXPECT_EQ(s.ads.named("load").size(), 2U);  // the two rewarded ones only

        // Shown before anything loaded: the service is still asked.
        ad.ShowAd();
        EXPECT_TRUE(logged(s.log, "Showing Ad: " + id));
        ASSERT_EQ(s.ads.named("show").size(), 1U);
        EXPECT_EQ(s.ads.named("show")[0]->arg, id);
        // The reports carry a foreign id on purpose: the log lines must still name the
        // controller's own placement.
        ad.OnAdShowFailure("someone-else", AdShowError::NOT_READY, "nothing loaded");
        EXPECT_TRUE(logged(s.log, "Error showing Ad Unit " + id + ": NOT_READY - nothing loaded"));

        ad.OnAdFailedToLoad("someone-else", AdLoadError::NO_FILL, "M");
        // The punctuation around the id differs from the line for a failed show, so the two texts
        // cannot share one expected string.
        EXPECT_TRUE(logged(s.log, "Error loading Ad Unit: " + id + " - NO_FILL - M"));
        EXPECT_EQ(s.ads.named("load").size(), 2U);  // no retry

        // Skipped, completed, another placement: each is followed by a load.
        ad.OnAdShowComplete(id, AdShowCompletionState::SKIPPED);
        ad.OnAdShowComplete("other", AdShowCompletionState::COMPLETED);
        // These reloads do write their "Loading Ad" line, unlike those of the rewarded
        // controllers. Two reports give two lines, and two more loads on top of the two rewarded
        // ones make four.
        EXPECT_EQ(std::count(s.log.lines().begin(), s.log.lines().end(), "Loading Ad: " + id), 2);
        EXPECT_EQ(s.ads.named("load").size(), 4U);
        EXPECT_EQ(s.ads.named("load").back()->arg, id);
    }
}

}  // namespace
}  // namespace ww
