// A stored record can hold any 32-bit value. Every way the game adds to a count or a
// currency must stop at the int32 limit instead of overflowing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "headless/headless_game.h"
#include "platform/local_ad_service.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// Every stored count and currency at the limit, in English.
HeadlessGame& gameAtTheLimit(HeadlessGame& game) {
    std::string text = R"({"language":2,"countStartWarp":2147483647,"countBillets":2147483647,)";
    for (int k = 1; k <= 8; ++k) {
        text += "\"countWarp_" + std::to_string(k) + "\":2147483647,";
    }
#define WW_COUNTER_AT_LIMIT(type, name) text += "\"" #name "\":2147483647,";
    WW_COLLECTION_COUNTERS(WW_COUNTER_AT_LIMIT)
#undef WW_COUNTER_AT_LIMIT
    text += R"("garantFiveStar":6,"garantFoStar":7,"soundValue":1})";
    game.store().setString("QQXD", text);
    game.restart();
    game.frames(1);
    return game;
}

TEST(SaturationInPlay, RewardsStopAtTheLimit) {
    HeadlessGame game;
    MenuScript& m = gameAtTheLimit(game).menu();
    ASSERT_EQ(m.countBillets, kMax);

    m.NoBilletsBg->setShown(true);
    m.WatchSlideShowCats();
    EXPECT_EQ(m.countBillets, kMax) << "kitten slideshow +40";

    // The passes ad: loaded three seconds after the start, watched to the end.
    game.wait(5.0);
    m.NoBilletsBg->setShown(true);
    ASSERT_EQ(game.click("PassesAdButton"), ClickResult::Clicked);
    game.frames(2);
    ASSERT_TRUE(game.ads().completeShowing());
    game.frames(2);
    EXPECT_TRUE(game.log().contains("Complete +160"));
    EXPECT_EQ(m.countBillets, kMax) << "passes ad +160";

    // The rating reward adds to both currencies.
    m.OcenitGame();
    game.wait(3.0);
    EXPECT_EQ(m.pullGameIsOcenena, 2);
    EXPECT_EQ(m.countBillets, kMax);
    EXPECT_EQ(m.countStartWarp, kMax);
}

TEST(SaturationInPlay, PullsAndTheCollectionStopAtTheLimit) {
    HeadlessGame game;
    MenuScript& m = gameAtTheLimit(game).menu();
    // A single pull on every wish: its pull counter and the counter of what it gave.
    for (int wish = 1; wish <= 8; ++wish) {
        m.Summon(2 * wish - 2);
        m.CloseOneSummon();
    }
    const int warps[8] = {m.countWarp_1, m.countWarp_2, m.countWarp_3, m.countWarp_4,
                          m.countWarp_5, m.countWarp_6, m.countWarp_7, m.countWarp_8};
    for (int w : warps) {
        EXPECT_EQ(w, kMax);
    }
    // A ten-pull on wish 2 adds 10 to its counter and counts ten results.
    m.Summon_x10_2();
    for (int i = 0; i < 10; ++i) {
        m.CloseOneSummon();
    }
    EXPECT_EQ(m.countWarp_2, kMax);
    int notAtLimit = 0;
#define WW_COUNTER_CHECK(type, name) notAtLimit += m.name == kMax ? 0 : 1;
    WW_COLLECTION_COUNTERS(WW_COUNTER_CHECK)
#undef WW_COUNTER_CHECK
    EXPECT_EQ(notAtLimit, 0);
    // The state still saves as valid numbers.
    game.pause();
    EXPECT_NE(game.store().getString("QQXD", {}).find(R"("countWarp_2":2147483647)"),
              std::string::npos);
}

}  // namespace
}  // namespace ww
