// The debug log and the scheduler keep their storage between uses (the log drops its
// oldest half in place, the scheduler hands a batch's storage to the next one). These
// tests pin what that must not change: which lines survive the drop and what is new
// after it, and the order of delayed calls across batches that are wholly or partly due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/scheduler.h"

namespace ww {
namespace {

TEST(LogStorage, TheOldestHalfGoesAndWhatIsNewStaysNew) {
    DebugLog log;
    for (int i = 0; i < 100000; ++i) {
        log.write("L" + std::to_string(i));
        if (i == 69999) {
            EXPECT_EQ(log.takeNew().size(), 70000U);
        }
    }
    ASSERT_EQ(log.lines().size(), 100000U);
    log.write("L100000");  // the log is full: the oldest 50,000 go first
    ASSERT_EQ(log.lines().size(), 50001U);
    EXPECT_EQ(log.lines().front(), "L50000");
    EXPECT_EQ(log.lines().back(), "L100000");
    EXPECT_FALSE(log.contains("L49999"));
    EXPECT_TRUE(log.contains("L50000"));
    const std::vector<std::string> fresh = log.takeNew();
    ASSERT_EQ(fresh.size(), 30001U);
    EXPECT_EQ(fresh.front(), "L70000");
    EXPECT_EQ(fresh.back(), "L100000");
    EXPECT_TRUE(log.takeNew().empty());
    // Taken lines that were dropped leave nothing behind to be taken again.
    for (int i = 0; i < 50000; ++i) {
        log.write("M" + std::to_string(i));
    }
    const std::vector<std::string> after = log.takeNew();
    ASSERT_EQ(after.size(), 50000U);
    EXPECT_EQ(after.front(), "M0");
    EXPECT_EQ(log.lines().size(), 50001U);
}

TEST(SchedulerStorage, BatchesWhollyAndPartlyDueKeepTheirOrder) {
    Clock clock;
    Scheduler scheduler(clock);
    std::vector<std::string> ran;
    const auto onError = [&ran](const std::exception& e) { ran.push_back(e.what()); };
    auto call = [&](double delay, std::string name) {
        scheduler.after(delay, [&ran, name] { ran.push_back(name); });
    };

    // Wholly due, with a call that schedules another: that one waits for the next batch.
    call(0.5, "a");
    scheduler.after(0.2, [&] {
        ran.push_back("b");
        call(0.0, "b-later");
    });
    clock.advanceTo(1.0);
    scheduler.runDue(onError);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));

    // Partly due: the later call stays, in order with what comes after it.
    call(5.0, "late");
    call(0.1, "soon");
    call(6.0, "later still");
    clock.advanceTo(2.0);
    scheduler.runDue(onError);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "b-later", "soon"}));
    EXPECT_EQ(scheduler.pending(), 2U);

    // Wholly due again after a partial batch, then an empty one.
    clock.advanceTo(10.0);
    scheduler.runDue(onError);
    scheduler.runDue(onError);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "b-later", "soon", "late", "later still"}));
    EXPECT_EQ(scheduler.pending(), 0U);

    // Many rounds of a thousand calls each, every round wholly due.
    for (int round = 0; round < 3; ++round) {
        ran.clear();
        for (int i = 0; i < 1000; ++i) {
            call(0.0, std::to_string(i));
        }
        clock.advanceTo(11.0 + round);
        scheduler.runDue(onError);
        ASSERT_EQ(ran.size(), 1000U);
        EXPECT_EQ(ran.front(), "0");
        EXPECT_EQ(ran.back(), "999");
    }
}

TEST(SchedulerStorage, ACallThatRunsTheSchedulerItselfDoesNotDisturbTheBatch) {
    Clock clock;
    Scheduler scheduler(clock);
    std::vector<std::string> ran;
    const auto onError = [](const std::exception&) {};
    scheduler.after(0.0, [&] { ran.push_back("first"); });
    scheduler.after(0.0, [&] {
        ran.push_back("nested start");
        scheduler.after(0.0, [&] { ran.push_back("inner"); });
        // A batch inside the batch: it runs what was asked for before it began, "inner"
        // included, and leaves the outer batch's own calls to the outer batch.
        scheduler.runDue(onError);
        ran.push_back("nested end");
    });
    scheduler.after(0.0, [&] { ran.push_back("last"); });
    clock.advanceTo(1.0);
    scheduler.runDue(onError);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"first", "nested start", "inner", "nested end", "last"}));
}

}  // namespace
}  // namespace ww
