// The history only listens: the game saves the same record with it as without it, and
// every result the game counts is in the history, told apart by wish and kind of pull.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "history/history_script.h"
#include "history/pull_history.h"
#include "history_play.h"
#include "platform/key_value_store.h"
#include "presentation/item_catalogue.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

HistoryScript* historyOf(HeadlessGame& game) {
    SceneObject* o = game.scene().find("History");
    return o != nullptr ? o->get<HistoryScript>() : nullptr;
}

long collectionSize(const MenuScript& m) {
    long n = 0;
    for (auto c : catalogue::kClasses) {
        for (int k = 1; k <= catalogue::itemCount(c); ++k) {
            n += m.*catalogue::counterField(c, k);
        }
    }
    return n;
}

TEST(HistoryListening, TheRecordSavedAtEveryPauseIsByteForByteTheSameWithoutTheHistory) {
    std::vector<std::string> with;
    std::vector<std::string> without;
    HeadlessOptions off;
    off.settings.keepHistory = false;
    HeadlessGame plain(off);
    ASSERT_EQ(historyOf(plain), nullptr);
    playLongSession(plain, 600, 11, [&] { without.push_back(plain.store().getString("QQXD")); });

    HeadlessGame kept;
    ASSERT_NE(historyOf(kept), nullptr);
    playLongSession(kept, 600, 11, [&] { with.push_back(kept.store().getString("QQXD")); });

    ASSERT_GT(with.size(), 50U);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
        ASSERT_EQ(with[i], without[i]) << "pause " << i;
    }
    // The history is under its own key, and every result the collection counted is in it.
    const auto saved = history::PullHistory::parse(kept.store().getString("History"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->total(), collectionSize(kept.menu()));
    EXPECT_EQ(*saved, historyOf(kept)->history());
}

TEST(HistoryListening, EachResultKnowsItsWishItsPullItsThresholdsAndItsTime) {
    HeadlessGame game;
    game.frames(2);
    MenuScript& m = game.menu();
    m.countBillets = 500;
    m.countStartWarp = 500;
    const HistoryScript& h = *historyOf(game);
    auto reveal = [&] {
        while (anyPullOnShow(game.menu())) {
            game.menu().CloseOneSummon();
            game.wait(2.0);
        }
    };

    m.Summon(wishRow(3).singleStep());
    const int fiveAtRoll = m.garantFiveStar;
    reveal();
    m.Summon_x10_5();
    reveal();
    m.Summon(wishRow(1).singleStep());
    reveal();

    const auto& rs = h.history().results();
    ASSERT_EQ(rs.size(), 12U);
    EXPECT_EQ(rs[0].wish, 3);
    EXPECT_FALSE(rs[0].tenPull);
    EXPECT_TRUE(rs[0].pullStart);
    EXPECT_EQ(rs[0].fiveStarThreshold, fiveAtRoll);
    EXPECT_EQ(rs[0].fourStarThreshold, fiveAtRoll + 1);
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(rs[i].wish, 5) << i;
        EXPECT_TRUE(rs[i].tenPull) << i;
        EXPECT_EQ(rs[i].pullStart, i == 1) << i;
        if (i >= 3) {
            EXPECT_GT(rs[i].time, rs[i - 1].time) << "the taps came two seconds apart";
        }
    }
    EXPECT_EQ(rs[11].wish, 1);
    EXPECT_FALSE(rs[11].tenPull);
    EXPECT_TRUE(rs[11].pullStart);
    EXPECT_EQ(rs[0].time, HeadlessOptions{}.wallStart) << "stamped from the virtual calendar";
    // The pity counts results since the last five-star, across wishes.
    int since = 0;
    for (const auto& r : rs) {
        EXPECT_EQ(r.pity, since + 1);
        since = history::starsOf(r.itemClass) == 5 ? 0 : r.pity;
    }
}

TEST(HistoryListening, TheHistoryAndTheRecordLeaveAPauseTogetherInOneFileWrite) {
    HeadlessGame game;
    game.frames(2);
    game.menu().Summon(wishRow(2).singleStep());
    auto& store = game.store();
    auto& memory = dynamic_cast<MemoryStore&>(store);
    const int before = memory.writes();
    game.pause();
    EXPECT_EQ(memory.writes(), before + 2) << "the record and the history";
    game.pause();
    EXPECT_EQ(memory.writes(), before + 3) << "an unchanged history is not written again";
    game.restart();
    ASSERT_EQ(historyOf(game)->history().results().size(), 1U);
    EXPECT_EQ(historyOf(game)->history().results()[0].wish, 2);
}

}  // namespace
}  // namespace ww::testing
