// Draws read ahead by a save: read again by a second look-ahead, spent in order by the
// reveal, and dropped when the reveal asks for a different draw than was read ahead.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "state/held_draws.h"

namespace ww::testing {
namespace {

TEST(HeldDraws, AreReadAheadOnceAndSpentInOrder) {
    ScriptedRandom random(1);
    for (int v : {4, 1, 17}) {
        random.queue(v);
    }
    HeldDraws held;
    for (int look = 0; look < 2; ++look) {
        held.beginLookAhead();
        EXPECT_EQ(held.range(random, 0, 10), 4);
        EXPECT_EQ(held.range(random, 1, 3), 1);
        EXPECT_EQ(held.range(random, 1, 22), 17);
        held.endLookAhead();
    }
    EXPECT_EQ(random.queued(), 0U);
    EXPECT_EQ(held.held(), 3U);

    random.queue(9);
    EXPECT_EQ(held.range(random, 0, 10), 4);
    // A later look-ahead starts from what is still held.
    held.beginLookAhead();
    EXPECT_EQ(held.range(random, 1, 3), 1);
    held.endLookAhead();
    EXPECT_EQ(held.range(random, 1, 3), 1);
    EXPECT_EQ(held.range(random, 1, 22), 17);
    EXPECT_EQ(held.held(), 0U);
    EXPECT_EQ(held.range(random, 0, 10), 9);
    EXPECT_FALSE(random.fault().has_value());
}

TEST(HeldDraws, ADifferentDrawThanReadAheadDropsWhatIsHeld) {
    ScriptedRandom random(1);
    for (int v : {4, 1, 2, 5}) {
        random.queue(v);
    }
    HeldDraws held;
    held.beginLookAhead();
    EXPECT_EQ(held.range(random, 0, 10), 4);
    EXPECT_EQ(held.range(random, 1, 3), 1);
    held.endLookAhead();

    // The state moved: the reveal asks for another range and gets a fresh draw.
    EXPECT_EQ(held.range(random, 0, 3), 2);
    EXPECT_EQ(held.held(), 0U);

    // Looking ahead, a different draw replaces the held ones from there on.
    held.beginLookAhead();
    EXPECT_EQ(held.range(random, 0, 10), 5);
    held.endLookAhead();
    random.queue(7);
    held.beginLookAhead();
    EXPECT_EQ(held.range(random, 0, 20), 7);
    held.endLookAhead();
    EXPECT_EQ(held.held(), 1U);
    EXPECT_FALSE(random.fault().has_value());
}

}  // namespace
}  // namespace ww::testing
