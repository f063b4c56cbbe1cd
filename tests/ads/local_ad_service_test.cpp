// The local ad service on its own: when it answers, what it answers in each mode, and
// how a show runs from start to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_ad_service.h"
#include "platform/scheduler.h"

namespace ww {
namespace {

// Writes down every callback as one short line, with the clock time it arrived at.
class Listener final : public AdInitializationListener,
                       public AdLoadListener,
                       public AdShowListener {
  public:
    // Keeps a reference to the clock, which therefore has to outlive the listener.
    explicit Listener(const Clock& clock) : clock_(clock) {}
    std::vector<std::string> events;
    // Runs parallel to events: times[i] is when events[i] arrived.
    std::vector<double> times;

    void OnInitializationComplete() override { note("init complete"); }
    // The message is dropped and only the error's name is kept, so these tests do not depend on
    // the wording.
    void OnInitializationFailed(AdInitializationError e, const std::string&) override {
        note("init failed " + std::string(name(e)));
    }
    void OnAdLoaded(const std::string& id) override { note("loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, AdLoadError e, const std::string&) override {
        note("load failed " + id + " " + std::string(name(e)));
    }
    void OnAdShowFailure(const std::string& id, AdShowError e, const std::string&) override {
        note("show failed " + id + " " + std::string(name(e)));
    }
    void OnAdShowStart(const std::string& id) override { note("start " + id); }
    void OnAdShowClick(const std::string& id) override { note("click " + id); }
    void OnAdShowComplete(const std::string& id, AdShowCompletionState s) override {
        note("complete " + id + " " + std::string(name(s)));
    }

  private:
    // The only place that writes to the two lists, which keeps them the same length.
    void note(std::string e) {
        events.push_back(std::move(e));
        times.push_back(clock_.now());
    }
    const Clock& clock_;
};

// Holds one service on a hand-driven clock, so seconds of ad time pass without real waiting.
class LocalAds : public ::testing::Test {
  protected:
    // Runs the scheduler in 1/60 s steps up to the given time, as frames would.
    void runUntil(double seconds) {
        // Adding 1/60 again and again leaves small rounding errors. Without the margin, a clock a
        // hair below the target would run one frame too many.
        while (clock.now() + 1e-9 < seconds) {
            clock.advanceTo(clock.now() + 1.0 / 60);
            // An exception thrown by a scheduled task is turned into a test failure instead of
            // being lost.
            scheduler.runDue([](const std::exception& e) { FAIL() << e.what(); });
        }
    }

    // The order of declaration matters: the scheduler needs the clock, and the service needs both.
    Clock clock;
    Scheduler scheduler{clock};
    LocalAdService ads{clock, scheduler};
    Listener listener{clock};
};

TEST_F(LocalAds, EachModeAnswersStartUpAndLoadsLaterWithItsOwnOutcome) {
    struct Case {
        LocalAdMode mode;
        const char* init;
        const char* load;
        const char* show;
    };
    for (const Case c : {
             Case{LocalAdMode::Fill, "init complete", "loaded P", "start P"},
             Case{LocalAdMode::NoFill, "init complete", "load failed P NO_FILL",
                  "show failed P NOT_READY"},
             Case{LocalAdMode::FailInit, "init failed INTERNAL_ERROR",
                  "load failed P INITIALIZE_FAILED", "show failed P NOT_INITIALIZED"},
             Case{LocalAdMode::FailShow, "init complete", "loaded P",
                  "show failed P VIDEO_PLAYER_ERROR"},
         }) {
        // These hide the fixture's members of the same names, so that each mode starts with its
        // own clock at zero.
        Clock clock;
        Scheduler scheduler(clock);
        LocalAdService ads(clock, scheduler, c.mode);
        Listener l(clock);
        auto run = [&](double until) {
            while (clock.now() + 1e-9 < until) {
                clock.advanceTo(clock.now() + 1.0 / 60);
                scheduler.runDue([](const std::exception&) {});
            }
        };
        // The load follows at once, before the start-up has been answered, and must still get its
        // normal outcome.
        ads.initialize("game", true, &l);
        ads.load("P", &l);
        EXPECT_TRUE(l.events.empty()) << "nothing is answered inside the call";
        run(3.0);
        ASSERT_EQ(l.events.size(), 2U) << name(c.mode);
        EXPECT_EQ(l.events[0], c.init);
        EXPECT_NEAR(l.times[0], LocalAdService::kStartUpSeconds, 1e-6);
        EXPECT_EQ(l.events[1], c.load);
        // Both waits are counted from time zero, since the two requests were made together; the
        // load does not wait for the start-up to finish first.
        EXPECT_NEAR(l.times[1], LocalAdService::kLoadSeconds, 1e-6);

        // Without a loaded ad the show fails as NOT_READY, and without start-up as
        // NOT_INITIALIZED. In FailShow mode the ad was loaded, so the failure comes from playing
        // it.
        ads.show("P", &l);
        EXPECT_EQ(l.events.size(), 2U);
        run(3.1);
        ASSERT_EQ(l.events.size(), 3U);
        EXPECT_EQ(l.events[2], c.show);
        EXPECT_EQ(ads.isShowing(), c.mode == LocalAdMode::Fill);
    }
}

TEST_F(LocalAds, AShowRunsItsCountdownAndCompletesUnlessClosedEarly) {
    ads.initialize("game", false, &listener);
    // Loaded ads add up per id: two loads give two ads, and each show that starts takes one.
    ads.load("P", &listener);
    ads.load("P", &listener);
    runUntil(2.0);
    ASSERT_EQ(ads.loadedCount("P"), 2);

    ads.show("P", &listener);
    // The ad is taken within the call itself, although the start is reported later.
    EXPECT_EQ(ads.loadedCount("P"), 1);
    EXPECT_EQ(ads.secondsLeft(), LocalAdService::kAdSeconds);
    ads.show("P", &listener);  // while one is on screen
    runUntil(2.0 + LocalAdService::kAdSeconds - 0.5);
    EXPECT_TRUE(ads.isShowing());
    // With half a second to go the countdown still reads 1, so part seconds are rounded up.
    EXPECT_EQ(ads.secondsLeft(), 1);
    runUntil(2.0 + LocalAdService::kAdSeconds + 0.1);
    EXPECT_FALSE(ads.isShowing());
    // The refused second show is reported after the start of the first and does not disturb it:
    // that ad still runs to its end.
    const std::vector<std::string> watched = {
        "init complete",       "loaded P", "loaded P", "start P", "show failed P ALREADY_SHOWING",
        "complete P COMPLETED"};
    EXPECT_EQ(listener.events, watched);

    // The second loaded ad, closed after a second; then nothing is loaded any more.
    ads.show("P", &listener);
    runUntil(8.5);
    EXPECT_TRUE(ads.skipShowing());
    // The first skip already ended the show, so there is nothing left to skip and the answer is
    // false.
    EXPECT_FALSE(ads.skipShowing());
    ads.show("P", &listener);
    runUntil(9.0);
    // Six events from the first round plus a start, a skipped end and a refusal. Both loaded ads
    // are gone by then, so the last show finds none.
    ASSERT_EQ(listener.events.size(), 9U);
    EXPECT_EQ(listener.events[6], "start P");
    EXPECT_EQ(listener.events[7], "complete P SKIPPED");
    EXPECT_EQ(listener.events[8], "show failed P NOT_READY");
}

TEST_F(LocalAds, LoadsFailWithoutStartUpOrWithAnEmptyId) {
    // The start-up completes before this load is answered, yet the load still fails: what counts
    // is the state of the service when it was asked.
    ads.load("early", &listener);  // nobody started the service
    runUntil(0.2);
    ads.initialize("game", false, &listener);
    ads.load("P", &listener);
    ads.load("", &listener);
    runUntil(3.0);
    // The two spaces in the last entry are right, because the empty id stands between them.
    const std::vector<std::string> expected = {"init complete",
                                               "load failed early INITIALIZE_FAILED", "loaded P",
                                               "load failed  INVALID_ARGUMENT"};
    EXPECT_EQ(listener.events, expected);
    // An empty game id is the caller's mistake, reported as such.
    Clock c2;
    Scheduler s2(c2);
    LocalAdService other(c2, s2);
    Listener l2(c2);
    other.initialize("", false, &l2);
    // A single jump is enough, since the scheduler runs whatever has fallen due by the new time.
    c2.advanceTo(1.0);
    s2.runDue([](const std::exception&) {});
    EXPECT_EQ(l2.events, std::vector<std::string>{"init failed INVALID_ARGUMENT"});
}

TEST_F(LocalAds, TheBannerShowsOnlyOnceLoadedAndStaysLoadedWhenHidden) {
    std::vector<std::string> banner;
    // The callbacks are given in the order clicked, hidden, shown.
    BannerShowCallbacks showCallbacks{[&] { banner.push_back("clicked"); },
                                      [&] { banner.push_back("hidden"); },
                                      [&] { banner.push_back("shown"); }};
    // The service can be started with no listener; the loads below work all the same.
    ads.initialize("game", false, nullptr);
    // This request is not kept for later: the banner is still not shown at 2 s, after its load has
    // been answered.
    ads.showBanner("B", showCallbacks);  // nothing loaded yet
    ads.loadBanner("B", {[&] { banner.push_back("loaded"); },
                         [&](const std::string& m) { banner.push_back("error " + m); }});
    runUntil(2.0);
    EXPECT_FALSE(ads.bannerShown());
    ads.showBanner("other", showCallbacks);
    EXPECT_FALSE(ads.bannerShown());
    ads.showBanner("B", showCallbacks);
    EXPECT_TRUE(ads.bannerShown());
    // False hides the banner but keeps it loaded, so the next show works. True below drops it, and
    // the show after that has no effect.
    ads.hideBanner(false);
    ads.showBanner("B", showCallbacks);
    ads.hideBanner(true);
    ads.showBanner("B", showCallbacks);
    runUntil(2.5);
    EXPECT_FALSE(ads.bannerShown());
    const std::vector<std::string> expected = {"loaded", "shown", "hidden", "shown", "hidden"};
    EXPECT_EQ(banner, expected);

    // The mode can change on a running service and applies to the next load, here one for an id
    // that loaded before.
    ads.setMode(LocalAdMode::NoFill);
    ads.loadBanner("B", {[&] { banner.push_back("loaded"); },
                         [&](const std::string& m) { banner.push_back("error " + m); }});
    runUntil(4.0);
    EXPECT_EQ(banner.back(), "error no banner is available for B");
}

TEST(LocalAdModes, NamesReadBackAsTheSameMode) {
    // Reading a word and naming the result must give the same word back, so the two tables cannot
    // drift apart.
    for (const char* word : {"fill", "nofill", "fail-init", "fail-show"}) {
        const auto mode = parseLocalAdMode(word);
        ASSERT_TRUE(mode.has_value()) << word;
        EXPECT_EQ(name(*mode), word);
    }
    // Only the exact spelling counts: an empty word, a capital letter, an extra hyphen or a
    // shortened form gives no mode.
    for (const char* word : {"", "Fill", "no-fill", "fail"}) {
        EXPECT_FALSE(parseLocalAdMode(word).has_value()) << word;
    }
}

}  // namespace
}  // namespace ww
