// Replacing a pending delayed call must behave exactly as cancelling it and scheduling the
// new one: the new call runs at its own time, in order with everything else queued, and
// the old one never runs, wherever it stood, and also when it is in the batch running now.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace ww {
namespace {

using testing::BareScene;

struct ReplaceCase {
    const char* name;
    double oldDelay;
    double newDelay;
    std::vector<std::string> order;  // what ran, after every frame up to 2 s
};

std::ostream& operator<<(std::ostream& os, const ReplaceCase& c) {
    return os << c.name;
}

class SchedulerReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(SchedulerReplace, RunsAsACancelAndANewCallWould) {
    const ReplaceCase& c = GetParam();
    BareScene s;
    std::vector<std::string> ran;
    s.scheduler.after(0.3, [&] { ran.push_back("0.3"); });
    const auto old = s.scheduler.after(c.oldDelay, [&] { ran.push_back("old"); });
    s.scheduler.after(0.6, [&] { ran.push_back("0.6"); });
    const auto fresh = s.scheduler.replace(old, c.newDelay, [&] { ran.push_back("new"); });
    EXPECT_NE(fresh, old) << "a replaced call is a new call";
    EXPECT_EQ(s.scheduler.pending(), 3U);
    for (int i = 0; i < 120; ++i) {
        s.frame();
    }
    EXPECT_EQ(ran, c.order);
    // The old id names nothing any more: cancelling it leaves the queue alone.
    s.scheduler.after(1.0, [&] { ran.push_back("later"); });
    s.scheduler.cancel(old);
    EXPECT_EQ(s.scheduler.pending(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SchedulerReplace,
    ::testing::Values(
        ReplaceCase{"newest, same place", 0.9, 1.0, {"0.3", "0.6", "new"}},
        ReplaceCase{"middle, same place", 0.5, 0.4, {"0.3", "new", "0.6"}},
        ReplaceCase{"middle, moved later", 0.5, 0.8, {"0.3", "0.6", "new"}},
        ReplaceCase{"middle, moved first", 0.5, 0.1, {"new", "0.3", "0.6"}},
        ReplaceCase{"tie with a later call goes after it", 0.5, 0.6, {"0.3", "0.6", "new"}},
        ReplaceCase{"tie with an earlier call goes after it", 0.5, 0.3, {"0.3", "new", "0.6"}}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
        }
        return n;
    });

TEST(SchedulerReplaceOutsideTheQueue, AnIdNotPendingOnlySchedulesTheNewCall) {
    BareScene s;
    std::vector<std::string> ran;
    const auto first = s.scheduler.after(0.0, [&] { ran.push_back("first"); });
    s.frame();
    s.scheduler.after(0.5, [&] { ran.push_back("other"); });
    // Already run, never scheduled (0), and an id from the future: none of them cancels
    // the call that is queued.
    s.scheduler.replace(first, 0.2, [&] { ran.push_back("a"); });
    s.scheduler.replace(0, 0.3, [&] { ran.push_back("b"); });
    s.scheduler.replace(9999, 0.4, [&] { ran.push_back("c"); });
    for (int i = 0; i < 60; ++i) {
        s.frame();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "a", "b", "c", "other"}));
}

TEST(SchedulerReplaceOutsideTheQueue, ACallReplacedByAnEarlierOneInItsBatchNeverRuns) {
    BareScene s;
    std::vector<std::string> ran;
    Scheduler::TaskId victim = 0;
    // Both are due in the same frame; the first replaces the second before it runs.
    s.scheduler.after(0.1, [&] {
        ran.push_back("first");
        victim = s.scheduler.replace(victim, 0.2, [&] { ran.push_back("replacement"); });
    });
    victim = s.scheduler.after(0.1, [&] { ran.push_back("victim"); });
    for (int i = 0; i < 60; ++i) {
        s.frame();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "replacement"}));
}

}  // namespace
}  // namespace ww
