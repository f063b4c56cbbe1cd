// The window's pacing: frames while something changes or moves, sleep while the screen
// stands still, woken by input, redraws and due delayed calls.
#include <gtest/gtest.h>

#include "view/frame_pacer.h"

namespace ww {
namespace {

constexpr double kStep = FramePacer::kFrameSeconds;

TEST(FramePacer, RunsWhileThingsMoveAndSleepsOnceTheScreenStandsStill) {
    FramePacer pacer;
    ASSERT_TRUE(pacer.frameWanted(0.0, -1.0, false, false));
    EXPECT_TRUE(pacer.frameRan(0.0, {}, false));  // the first frame is always shown
    EXPECT_FALSE(pacer.awake());
    EXPECT_FALSE(pacer.frameWanted(5.0, -1.0, false, false));
    EXPECT_EQ(pacer.sleepMs(5.0, -1.0), FramePacer::kLongestSleepMs);

    // A tap: served at once, and its change keeps frames coming one step apart.
    ASSERT_TRUE(pacer.frameWanted(5.0, -1.0, true, false));
    EXPECT_TRUE(pacer.frameRan(5.0, {.changed = true}, false));
    EXPECT_TRUE(pacer.awake());
    EXPECT_FALSE(pacer.frameWanted(5.0 + kStep / 2, -1.0, false, false));
    EXPECT_TRUE(pacer.frameWanted(5.0 + kStep, -1.0, false, false));
    EXPECT_EQ(pacer.sleepMs(5.0, -1.0), 17);
    // Nothing changed in that frame: it is not presented, and the loop may sleep again.
    EXPECT_FALSE(pacer.frameRan(5.0 + kStep, {}, false));
    EXPECT_FALSE(pacer.awake());
}

TEST(FramePacer, ASleepEndsWhenTheNextDelayedCallIsDue) {
    FramePacer pacer;
    (void)pacer.frameRan(0.0, {}, false);
    EXPECT_EQ(pacer.sleepMs(1.0, 1.25), 250);
    EXPECT_EQ(pacer.sleepMs(1.0, 9.0), FramePacer::kLongestSleepMs);
    EXPECT_EQ(pacer.sleepMs(1.0, 0.5), 0);  // overdue
    EXPECT_FALSE(pacer.frameWanted(1.0, 1.25, false, false));
    EXPECT_TRUE(pacer.frameWanted(1.25, 1.25, false, false));
}

TEST(FramePacer, MovingAndHeldThingsKeepTheWindowAwakeAndRedrawsArePresented) {
    FramePacer pacer;
    (void)pacer.frameRan(0.0, {}, false);
    EXPECT_TRUE(pacer.frameRan(1.0, {.moving = true}, false));
    EXPECT_TRUE(pacer.awake());
    EXPECT_FALSE(pacer.frameRan(2.0, {.holding = true}, false));  // nothing new to show
    EXPECT_TRUE(pacer.awake());
    EXPECT_TRUE(pacer.frameRan(3.0, {}, true));  // the window asked for it (exposed)
    EXPECT_FALSE(pacer.awake());

    FramePacer always(true);
    (void)always.frameRan(0.0, {}, false);
    EXPECT_TRUE(always.awake());
    EXPECT_TRUE(always.frameRan(kStep, {}, false));
}

}  // namespace
}  // namespace ww
