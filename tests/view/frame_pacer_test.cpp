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

namespace ww {
namespace {

TEST(FramePacer, MediaMoveByTheFrameStepWhileAwakeAndNotAtAllInTheFrameThatEndsASleep) {
    FramePacer pacer;
    EXPECT_EQ(pacer.mediaStep(0.0), 0.0);
    (void)pacer.frameRan(0.0, {.moving = true}, false);
    EXPECT_DOUBLE_EQ(pacer.mediaStep(kStep), kStep);
    (void)pacer.frameRan(kStep, {.moving = true}, false);
    // One slow frame (a new screen's pictures painted) moves clips by a bounded step.
    EXPECT_DOUBLE_EQ(pacer.mediaStep(5.0), FramePacer::kLongestMediaStep);
    (void)pacer.frameRan(5.0, {}, false);
    ASSERT_FALSE(pacer.awake());
    // Asleep for ten seconds: a clip started by the tap that wakes it starts at frame 0.
    EXPECT_EQ(pacer.mediaStep(15.0), 0.0);
}

}  // namespace
}  // namespace ww
