// Playing the ads through the real scene and the local ad service, the way a player or
// a script does: the `ads` command picks the service's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/button.h"
#include "platform/hit_test.h"
#include "platform/text_label.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Plays whole ad rounds in the headless game with its real controllers and the local ad service,
// using the same script commands a player's script would. The `ads` command or the start options
// choose how the service answers, and waiting in the script lets its delayed answers arrive.
// Results are read from the visible objects, the buttons, the menu counters and the log. SetUp
// starts a default game, and a test that needs other options or a clean log calls start() again.
// The last test runs the built program through a shell instead.
class AdsPlay : public ::testing::Test {
  protected:
    void SetUp() override { start({}); }

    void start(HeadlessOptions options) {
        // The runner refers to the game, so it goes before the game it points to is replaced.
        runner.reset();
        game = std::make_unique<HeadlessGame>(std::move(options));
        runner = std::make_unique<ScriptRunner>(*game, out);
        // The `ads` command belongs to a runner, so every new runner has to be given it again.
        installAdCommands(*runner, *game);
    }
    void play(const std::string& script) {
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            runner->execute(line);
        }
    }
    bool shown(const std::string& name) { return game->object(name).isVisible(); }
    bool interactable(const std::string& name) {
        return game->object(name).get<Button>()->interactable();
    }
    std::string text(const std::string& name) {
        return game->object(name).get<TextLabel>()->text();
    }
    // Counts whole lines in the current game's log; a new start() brings a new game and with it a
    // new log.
    long count(const std::string& line) {
        const auto& lines = game->log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool anyLineStartingWith(const std::string& prefix) {
        const auto& lines = game->log().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    // Members are destroyed in reverse order, so the runner goes first, while the game and the
    // stream it refers to still exist.
    std::ostringstream out;
    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(AdsPlay, APlayerWhoWatchesToTheEndGetsThePassesAndTheButtonComesBack) {
    // A new game already holds 160 passes, the same number the ad pays. Starting from 0 makes the
    // reward visible.
    play(
        "set countBillets 0\n"
        "show NoBilletsBg\n"
        "frames 1\n");
    EXPECT_FALSE(interactable("PassesAdButton"));
    play("wait 3.9\n");
    EXPECT_FALSE(interactable("PassesAdButton"));  // loads 3 s in, answered a second later
    // 3.9 s and 0.2 s straddle the answer at about 4 s: blocked just before it, free just after
    // it.
    play("wait 0.2\n");
    ASSERT_TRUE(interactable("PassesAdButton"));

    play("click PassesAdButton\nframes 1\n");
    EXPECT_TRUE(shown("AdOverlay"));
    EXPECT_TRUE(shown("AdTestLine"));
    EXPECT_EQ(text("AdCountdown"), "5 s");
    // The ad is on top: a tap in the middle of the screen lands on it.
    SceneObject* tapped = game->engine().tapAt(540.0F, 900.0F);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->name(), "AdHouseAd");
    play("wait 1\n");
    EXPECT_EQ(text("AdCountdown"), "4 s");
    // Nothing is paid while the ad is still running; the reward waits for the completed report.
    EXPECT_EQ(game->menu().countBillets, 0);

    // With the second already waited this comes to a little over five, just past the end of the
    // countdown.
    play("wait 4.1\n");
    EXPECT_FALSE(shown("AdOverlay"));
    EXPECT_EQ(game->menu().countBillets, 160);
    EXPECT_EQ(count("Complete +160"), 1);
    // The show used up the loaded ad, so the button stays blocked until the reload is answered
    // about a second later.
    EXPECT_FALSE(interactable("PassesAdButton"));
    play("wait 1.1\n");
    EXPECT_TRUE(interactable("PassesAdButton"));
    EXPECT_EQ(count("Ad Loaded: Android_Rewarded"), 3);  // two first loads and the reload
}

TEST_F(AdsPlay, TheKittenOfferFollowsWhetherThePassesAdCanBeWatched) {
    // The kitten offer and the passes button take turns: the offer is visible exactly while the
    // button cannot be pressed.
    play("show NoBilletsBg\nframes 1\n");
    EXPECT_TRUE(shown("kotytaPredloshenie"));  // no ad ready yet
    play("wait 4.1\n");
    ASSERT_TRUE(interactable("PassesAdButton"));
    EXPECT_FALSE(shown("kotytaPredloshenie"));
    play("click PassesAdButton\nframes 1\n");
    EXPECT_TRUE(shown("kotytaPredloshenie"));  // the ad on screen took the button away
    play("ads complete\nwait 1.1\n");
    EXPECT_FALSE(shown("kotytaPredloshenie"));  // the next ad is ready

    // With nothing to fill the ad, the kittens are the only offer.
    start({});
    // The mode is set before the first load at 3 s, so no ad ever becomes ready and the offer
    // stays for the whole 30 seconds.
    play("ads nofill\nshow NoBilletsBg\nwait 30\n");
    EXPECT_TRUE(shown("kotytaPredloshenie"));
}

TEST_F(AdsPlay, ClosingEarlyPaysNothingAndTheControllerStaysDead) {
    // The close control on the ad and the script command must have the same effect. Each gets a
    // new game, because the first one leaves its controller without an ad.
    for (const char* how : {"click AdClose", "ads skip"}) {
        start({});
        // After 4.5 s both rewarded ads are ready. Two seconds into a five-second ad it is still
        // on screen and can be closed early.
        play("wait 4.5\nset countStartWarp 3\nshow NoPopitkiBg\nclick AttemptsAdButton\nwait 2\n");
        ASSERT_TRUE(shown("AdOverlay"));
        // A minute would be long enough for a reload to bring the button back, if the controller
        // asked for one.
        play(std::string(how) + "\nwait 60\n");
        EXPECT_FALSE(shown("AdOverlay")) << how;
        EXPECT_EQ(game->menu().countStartWarp, 3) << how;
        EXPECT_FALSE(interactable("AttemptsAdButton")) << how;
        EXPECT_FALSE(game->log().contains("Complete +50")) << how;
        // The passes controller was never touched and is still ready.
        EXPECT_TRUE(interactable("PassesAdButton")) << how;
    }
}

TEST_F(AdsPlay, AdsCompleteEndsTheAdAsWatchedAndRestoresTheAttempts) {
    play(
        "wait 4.5\nset countStartWarp 7\nshow NoPopitkiBg\nclick AttemptsAdButton\nframes 1\n"
        "ads complete\nframes 1\n");
    // The attempts are set to 50, not raised by 50, which would have given 57.
    EXPECT_EQ(game->menu().countStartWarp, 50);
    EXPECT_EQ(count("Complete +50"), 1);
    // 160 is the starting number of passes, so the attempts ad has not paid into the other
    // counter.
    EXPECT_EQ(game->menu().countBillets, 160);
}

TEST_F(AdsPlay, EachFailureModeEndsInItsLogLinesAndNoReward) {
    struct Case {
        LocalAdMode mode;
        std::vector<std::string> lines;
    };
    const std::string rewarded = "Android_Rewarded";
    for (const Case& c : {
             Case{LocalAdMode::NoFill,
                  {"Local Ads initialization complete.",
                   "Error loading Ad Unit Android_Rewarded: NO_FILL - no ad is available for "
                   "Android_Rewarded",
                   "Banner Error: no banner is available for Banner_Android"}},
             Case{LocalAdMode::FailInit,
                  {"Local Ads initialization failed: INTERNAL_ERROR - the local ad service was "
                   "told to fail its start-up",
                   "Error loading Ad Unit Android_Rewarded: INITIALIZE_FAILED - the ad service "
                   "has not started",
                   "Banner Error: the ad service has not started"}},
         }) {
        // The mode goes in with the options, because a start-up failure has to be in place before
        // the game creates its scene.
        HeadlessOptions options;
        options.ads = c.mode;
        start(std::move(options));
        // The exact counts below, taken after a full minute, also show that no controller tried
        // again.
        play("show NoBilletsBg\nwait 60\n");
        for (const std::string& line : c.lines) {
            // The two rewarded controllers each log their own failure; the banner once.
            const long expected = line.find(rewarded) != std::string::npos ? 2 : 1;
            EXPECT_EQ(count(line), expected) << line;
        }
        EXPECT_FALSE(interactable("PassesAdButton"));
        EXPECT_FALSE(interactable("AttemptsAdButton"));
        EXPECT_FALSE(shown("AdBanner"));
        EXPECT_FALSE(anyLineStartingWith("Banner loaded"));
    }

    start({});
    // In this mode the loads succeed, so the button can be pressed and the failure comes only with
    // the show.
    play("ads fail-show\nwait 4.5\nshow NoBilletsBg\nclick PassesAdButton\nwait 30\n");
    EXPECT_EQ(count("Error showing Ad Unit Android_Rewarded: VIDEO_PLAYER_ERROR - the house ad "
                    "could not be played"),
              1);
    EXPECT_FALSE(shown("AdOverlay"));
    // Still the starting 160, so the failed show paid nothing.
    EXPECT_EQ(game->menu().countBillets, 160);
    EXPECT_FALSE(interactable("PassesAdButton"));
}

TEST_F(AdsPlay, TheInterstitialLogsExactlyWhatWentWrong) {
    // The interstitial does not load by itself, so the script calls its methods directly. The 1.5
    // s pause lets the refusal arrive before the show is attempted.
    play(
        "ads nofill\n"
        "call InterstitialAd.LoadAd\n"
        "wait 1.5\n"
        "call InterstitialAd.ShowAd\n"
        "frames 1\n");
    EXPECT_EQ(count("Loading Ad: Interstitial_Android"), 1);
    EXPECT_EQ(count("Error loading Ad Unit: Interstitial_Android - NO_FILL - no ad is available "
                    "for Interstitial_Android"),
              1);
    EXPECT_EQ(count("Showing Ad: Interstitial_Android"), 1);
    EXPECT_EQ(count("Error showing Ad Unit Interstitial_Android: NOT_READY - no ad is loaded for "
                    "Interstitial_Android"),
              1);

    // One ad at a time: with a rewarded ad on screen the interstitial is refused.
    play(
        "ads fill\n"
        "call InterstitialAd.LoadAd\n"
        "wait 3\n"
        "show NoBilletsBg\n"
        "click PassesAdButton\n"
        "call InterstitialAd.ShowAd\n"
        "frames 1\n");
    // The switch back to `ads fill` comes before the rewarded loads at 3 s, which is why the
    // passes button is ready for the press. The rewarded ad then holds the screen when the
    // interstitial asks for it.
    EXPECT_EQ(count("Error showing Ad Unit Interstitial_Android: ALREADY_SHOWING - another ad is "
                    "on screen"),
              1);
    // A skipped interstitial is followed by a new load.
    play("ads skip\nwait 1\ncall InterstitialAd.ShowAd\nframes 1\nads skip\nframes 1\n");
    // Two loads came from the script and one from the skipped show. The show refused earlier did
    // not use up the loaded interstitial, otherwise there would have been nothing to skip.
    EXPECT_EQ(count("Loading Ad: Interstitial_Android"), 3);
}

TEST_F(AdsPlay, TheBannerStripAppearsAtItsPositionOnceLoadedAndHidesOnRequest) {
    // The banner is asked for at 6 s and answered a second later, so 6.9 s plus one frame is just
    // too early and another 0.1 s is enough.
    play("frames 1\nclick FirstLaunchEn\nwait 6.9\n");
    EXPECT_FALSE(shown("AdBanner"));
    EXPECT_FALSE(game->log().contains("Banner loaded"));
    play("wait 0.1\n");
    EXPECT_EQ(count("Banner loaded"), 1);
    EXPECT_TRUE(shown("AdBanner"));
    // The scene asks for the bottom centre.
    const Rect r = game->object("AdBanner").rect();
    // Centred means equal margins left and right, and the strip's lower edge lies exactly on the
    // bottom of the reference screen.
    EXPECT_FLOAT_EQ(r.x, (kReferenceWidth - r.w) / 2.0F);
    EXPECT_FLOAT_EQ(r.y + r.h, kReferenceHeight);
    EXPECT_FLOAT_EQ(game->object("AdBannerText").rect().y, r.y + 20.0F);
    // It takes no taps: one on the strip reaches whatever the game shows under it (the
    // menu keeps its own buttons clear of the strip, so a screen stands in for them).
    play("show Settings_Bg\nframes 1\n");
    // The point lies inside the strip, 30 units below its top edge. If the strip took taps, it
    // would be found here instead of the settings screen.
    const SceneObject* under = topmostTapTarget(game->scene(), 600.0F, r.y + 30.0F);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name(), "Settings_Bg");
    play("hide Settings_Bg\nframes 1\n");

    play("call BannerScr1.HideBannerAd\nframes 1\n");
    EXPECT_FALSE(shown("AdBanner"));
    play("call BannerScr1.ShowBannerAd\nframes 1\n");  // hidden, not destroyed
    EXPECT_TRUE(shown("AdBanner"));
    // Hiding and showing again must not lead to another load, so the line is still there only once
    // after a minute.
    play("wait 60\n");
    EXPECT_EQ(count("Banner loaded"), 1);
}

TEST_F(AdsPlay, OutsideTestModeTheAdDoesNotCallItselfATestAd) {
    HeadlessOptions options;
    // Test mode affects only the label: the ad itself must appear as before.
    options.settings.testMode = false;
    start(std::move(options));
    play("wait 4.5\nshow NoBilletsBg\nclick PassesAdButton\nframes 1\n");
    EXPECT_TRUE(shown("AdOverlay"));
    EXPECT_FALSE(shown("AdTestLine"));
}

TEST_F(AdsPlay, TheAdsCommandRefusesWhatItCannotDoAndItsModeOutlivesARestart) {
    // The refusals cover a command that needs an ad on screen, an unknown word, a missing word and
    // one word too many.
    EXPECT_THROW(play("ads complete"), ScriptError);  // nothing on screen
    EXPECT_THROW(play("ads skip"), ScriptError);
    EXPECT_THROW(play("ads louder"), ScriptError);
    EXPECT_THROW(play("ads"), ScriptError);
    EXPECT_THROW(play("ads fill nofill"), ScriptError);
    // The restart builds the scene again, and five seconds are enough for its first loads to be
    // asked for and refused in the mode set before it.
    play("ads nofill\nrestart\nwait 5\n");
    EXPECT_EQ(game->ads().mode(), LocalAdMode::NoFill);
    EXPECT_TRUE(anyLineStartingWith("Error loading Ad Unit Android_Rewarded: NO_FILL"));
}

// The game binary takes the mode on its command line and knows the `ads` command.
TEST(AdsCommandLine, TheAdsOptionAndCommandReachTheGame) {
    struct Case {
        const char* option;
        const char* script;
        const char* expect;  // in the output
        int status;
    };
    // The doubled backslashes leave a backslash and an n in the string, which the shell's printf
    // turns into line breaks. A bad option value and a script command that fails both end the
    // program with status 2.
    for (const Case c : {
             Case{"--ads nofill", "wait 5\\ndump\\n", "NO_FILL", 0},
             Case{"--ads fail-init", "wait 5\\ndump\\n", "INITIALIZE_FAILED", 0},
             Case{"", "ads nofill\\nwait 5\\ndump\\n", "NO_FILL", 0},
             Case{"--ads sometimes", "dump\\n", "--ads is fill, nofill, fail-init or fail-show", 2},
             Case{"", "ads complete\\n", "no ad is on screen", 2},
         }) {
        // The script arrives on standard input, which `--script -` reads. Error output is merged
        // into the pipe, so messages written there can be found as well.
        const std::string command = std::string("printf '") + c.script + "' | " + WISHWELL_BINARY +
                                    " --headless " + c.option + " --script - 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        // Reads until fread returns 0 at the end of the output, so the program can finish writing
        // before pclose waits for it.
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, n);
        }
        // The shell reports the status of the last command in the pipeline, which is the game and
        // not printf. WEXITSTATUS then takes the exit code out of the wait status.
        const int status = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), c.status) << command << "\n" << output.substr(0, 400);
        EXPECT_NE(output.find(c.expect), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace ww
