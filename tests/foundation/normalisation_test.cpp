// What the scene start makes of a restored state.
#include <gtest/gtest.h>

#include <string>

#include "headless/headless_game.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The record must be in the store before the restart, which is when it is read. The menu is
// fetched after the restart, so the caller looks at the restored state.
MenuScript& restoreWith(HeadlessGame& game, const std::string& text) {
    game.store().setString("QQXD", text);
    game.restart();
    return game.menu();
}

TEST(Normalisation, OnlyThresholdsOfZeroOrOneAreReset) {
    struct Row {
        int five, four, wantFive, wantFour;
    };
    // Each threshold is judged by itself: 0 or 1 becomes 6 for the first and 7 for the second, and
    // anything else stays, negatives included. So {1, 2} gives 6 and 2, while {99, 1} gives 99 and
    // 7.
    const Row rows[] = {
        {0, 0, 6, 7},   {1, 2, 6, 2},     {2, 3, 2, 3},     {0, 1, 6, 7},   {1, 1, 6, 7},
        {-1, 0, -1, 7}, {-1, -1, -1, -1}, {16, 17, 16, 17}, {99, 1, 99, 7},
    };
    for (const Row& row : rows) {
        HeadlessGame game;
        const MenuScript& m =
            restoreWith(game, R"({"language":1,"garantFiveStar":)" + std::to_string(row.five) +
                                  R"(,"garantFoStar":)" + std::to_string(row.four) + "}");
        EXPECT_EQ(m.garantFiveStar, row.wantFive) << row.five << "," << row.four;
        EXPECT_EQ(m.garantFoStar, row.wantFour) << row.five << "," << row.four;
    }
}

TEST(Normalisation, RecordWithoutThresholdsStartsAtSixAndSeven) {
    HeadlessGame game;
    // With both fields absent the outcome is the same as for a record holding zeros.
    const MenuScript& m = restoreWith(game, R"({"language":2})");
    EXPECT_EQ(m.garantFiveStar, 6);
    EXPECT_EQ(m.garantFoStar, 7);
}

TEST(Normalisation, FirstLaunchPanelFollowsTheLanguage) {
    const struct {
        const char* text;
        bool shown;
    } rows[] = {{nullptr, true},
                {R"({"language":0})", true},
                {R"({"language":2})", false},
                {R"({"language":7})", false}};
    for (const auto& row : rows) {
        HeadlessGame game;
        // The row without text skips the restore, so it checks a new game that has no record.
        if (row.text != nullptr) {
            restoreWith(game, row.text);
        }
        EXPECT_EQ(game.object("FirstLaunchBg").isShown(), row.shown)
            << (row.text ? row.text : "fresh");
    }
}

TEST(Normalisation, ClearsOnlyWishOnesFlagsAndHidesTheCover) {
    HeadlessGame game;
    MenuScript& m = game.menu();
    m.isSumOdinochni = true;
    m.isSumTen = true;
    m.isSumTen_2 = true;
    m.isSumOdinochni_5 = true;
    m.FakeBg_1->setShown(true);
    // The scene start is called directly on the live menu, with no restart, so it meets the flags
    // and the cover exactly as set above.
    m.onSceneStart();
    EXPECT_FALSE(m.isSumOdinochni);
    EXPECT_FALSE(m.isSumTen);
    EXPECT_TRUE(m.isSumTen_2);
    EXPECT_TRUE(m.isSumOdinochni_5);
    EXPECT_FALSE(m.FakeBg_1->isShown());
}

TEST(Normalisation, ValuesOutOfTheirUsualRangeAreTakenAsTheyAre) {
    HeadlessGame game;
    const MenuScript& m = restoreWith(
        game, R"({"language":9,"countBillets":-5,"garantFiveStar":40,"garantFoStar":41})");
    // Nothing is clamped: an unlisted language, a negative count and thresholds far above the
    // usual 6 and 7 come back unchanged.
    EXPECT_EQ(m.language, 9);
    EXPECT_EQ(m.countBillets, -5);
    EXPECT_EQ(m.garantFiveStar, 40);
    EXPECT_EQ(m.garantFoStar, 41);
}

TEST(Normalisation, ProgressAfterTheLastPauseIsLostWithoutAPause) {
    HeadlessGame game;
    game.menu().countBillets = 99;
    // The pause saves 99. The 3 set afterwards lives only in memory, so the restart brings back
    // 99.
    game.pause();
    game.menu().countBillets = 3;  // e.g. a pull, then the app ends without a pause
    game.restart();
    EXPECT_EQ(game.menu().countBillets, 99);
}

}  // namespace
}  // namespace ww
