// Reset progress and clear history: what each keeps and clears, and the undo that lasts
// until the next result, across a restart too.
#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "history/history_script.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

// Looked up at each call, so that no test holds on to a reference across game.restart().
HistoryScript& historyOf(HeadlessGame& game) {
    return *game.object("History").get<HistoryScript>();
}

// Leaves a state that differs from a new one in each thing the reset is checked for: a ten-pull on
// wish 3 with its ten results closed one by one, a volume of 0.4 and a rating field of 2.
void play(HeadlessGame& game) {
    game.frames(2);
    MenuScript& m = game.menu();
    m.SetLanguage(2);
    m.soundValue = 0.4F;
    m.Summon_x10_3();
    for (int i = 0; i < 10; ++i) {
        m.CloseOneSummon();
    }
    m.pullGameIsOcenena = 2;
}

TEST(Reset, ResetProgressKeepsLanguageVolumeAndHistoryAndIsUndoneUntilTheNextResult) {
    HeadlessGame game;
    play(game);
    game.pause();
    // The saved text of the whole record, so the comparison at the end covers each field in it and
    // not just those checked by name.
    const std::string played = game.store().getString("QQXD");
    MenuScript& m = game.menu();
    const int billets = m.countBillets;

    historyOf(game).resetProgress();
    EXPECT_EQ(m.countBillets, 160);
    EXPECT_EQ(m.countWarp_3, 0);
    EXPECT_EQ(m.pullGameIsOcenena, 0);
    EXPECT_EQ(m.garantFiveStar, 6);
    EXPECT_EQ(m.language, 2);
    EXPECT_FLOAT_EQ(m.soundValue, 0.4F);
    EXPECT_EQ(historyOf(game).history().results().size(), 10U);
    ASSERT_TRUE(historyOf(game).canUndo());

    // The undo survives a pause and a restart.
    game.pause();
    game.restart();
    ASSERT_TRUE(historyOf(game).canUndo());
    ASSERT_TRUE(historyOf(game).undoReset());
    // Asked from the game again, since m was taken before the restart.
    EXPECT_EQ(game.menu().countBillets, billets);
    game.pause();
    EXPECT_EQ(game.store().getString("QQXD"), played) << "the very state before the reset";
    EXPECT_FALSE(historyOf(game).canUndo());
}

TEST(Reset, ClearHistoryForgetsEveryResultAndTheNextPullEndsItsUndo) {
    HeadlessGame game;
    play(game);
    const int collected = game.menu().countWarp_3;
    historyOf(game).clearHistory();
    EXPECT_EQ(historyOf(game).history().total(), 0);
    EXPECT_EQ(game.menu().countWarp_3, collected) << "the game's state stays";
    ASSERT_TRUE(historyOf(game).canUndo());

    game.menu().Summon(wishRow(2).singleStep());
    // The pull itself ends the offer: no frame has run and the result has not been closed yet.
    EXPECT_FALSE(historyOf(game).canUndo());
    // With nothing to undo the call reports false, and the total of 1 below shows that the old ten
    // results stayed away.
    EXPECT_FALSE(historyOf(game).undoReset());
    game.pause();
    game.restart();
    EXPECT_FALSE(historyOf(game).canUndo());
    EXPECT_EQ(historyOf(game).history().total(), 1);
}

}  // namespace
}  // namespace ww::testing
