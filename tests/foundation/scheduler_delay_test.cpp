// Delaying a pending call must behave exactly as if it had been scheduled again at that
// moment: it runs at its new time, in order with everything else queued, and only once.
// A call that is not pending (never scheduled, run, cancelled, or in the batch running
// now) is not moved, and the caller is told.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace ww {
namespace {

using testing::BareScene;

struct DelayCase {
    const char* name;
    double oldDelay;
    double newDelay;
    std::vector<std::string> order;  // what ran, after every frame up to 2 s
};

std::ostream& operator<<(std::ostream& os, const DelayCase& c) {
    return os << c.name;
}

class SchedulerDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(SchedulerDelay, RunsAsIfScheduledAgainThen) {
    const DelayCase& c = GetParam();
    BareScene s;
    std::vector<std::string> ran;
    s.scheduler.after(0.3, [&] { ran.push_back("0.3"); });
    const auto moved = s.scheduler.after(c.oldDelay, [&] { ran.push_back("moved"); });
    s.scheduler.after(0.6, [&] { ran.push_back("0.6"); });
    EXPECT_TRUE(s.scheduler.delay(moved, c.newDelay));
    EXPECT_EQ(s.scheduler.pending(), 3U);
    for (int i = 0; i < 120; ++i) {
        s.frame();
    }
    EXPECT_EQ(ran, c.order);
    EXPECT_FALSE(s.scheduler.delay(moved, 0.1)) << "a call that has run is not pending";
    EXPECT_EQ(s.scheduler.pending(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SchedulerDelay,
    ::testing::Values(
        DelayCase{"newest, same place", 0.9, 1.0, {"0.3", "0.6", "moved"}},
        DelayCase{"middle, same place", 0.5, 0.4, {"0.3", "moved", "0.6"}},
        DelayCase{"middle, moved later", 0.5, 0.8, {"0.3", "0.6", "moved"}},
        DelayCase{"middle, moved first", 0.5, 0.1, {"moved", "0.3", "0.6"}},
        DelayCase{"tie with a later call goes after it", 0.5, 0.6, {"0.3", "0.6", "moved"}},
        DelayCase{"tie with an earlier call goes after it", 0.5, 0.3, {"0.3", "moved", "0.6"}}),
    [](const ::testing::TestParamInfo<DelayCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
        }
        return n;
    });

TEST(SchedulerDelayOutsideTheQueue, OnlyAPendingCallMoves) {
    BareScene s;
    std::vector<std::string> ran;
    const auto cancelled = s.scheduler.after(0.2, [&] { ran.push_back("cancelled"); });
    s.scheduler.cancel(cancelled);
    EXPECT_FALSE(s.scheduler.delay(cancelled, 0.1));
    EXPECT_FALSE(s.scheduler.delay(0, 0.1));
    EXPECT_FALSE(s.scheduler.delay(9999, 0.1));
    // In the batch running now: not moved, and cancelling it there keeps it from running.
    Scheduler::TaskId second = 0;
    bool delayed = true;
    s.scheduler.after(0.1, [&] {
        ran.push_back("first");
        delayed = s.scheduler.delay(second, 0.5);
        s.scheduler.cancel(second);
    });
    second = s.scheduler.after(0.1, [&] { ran.push_back("second"); });
    for (int i = 0; i < 60; ++i) {
        s.frame();
    }
    EXPECT_FALSE(delayed);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_EQ(s.scheduler.pending(), 0U);
}

}  // namespace
}  // namespace ww
