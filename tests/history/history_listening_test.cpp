// The history only listens: the game saves the same record with it as without it, and
// every result the game counts is in the history, told apart by wish and kind of pull.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "history/history_script.h"
#include "history/pull_history.h"
#include "history_play.h"
#include "platform/key_value_store.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

HistoryScript* historyOf(HeadlessGame& game) {
    SceneObject* o = game.scene().find("History");
    return o != nullptr ? o->get<HistoryScript>() : nullptr;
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

// A pause during a ten-pull's reveal: the record counts the pull to its end, and so must
// the history written beside it; the reveal that goes on adds each result once.
class PlayedTenPull {
  public:
    // A single pull on wish 1, then a ten-pull on wish 3 revealed a close every two
    // seconds; `pauseAfter` closes (none: during the clip) it pauses, and if `again` it
    // pauses once more after the next close.
    PlayedTenPull(int pauseAfter, bool again) {
        game_.frames(2);
        MenuScript& m = game_.menu();
        m.countBillets = 500;
        m.countStartWarp = 500;
        m.Summon(wishRow(1).singleStep());
        closeAll();
        m.Summon_x10_3();
        game_.frames(1);
        for (int close = 0; anyPullOnShow(m); ++close) {
            if (close == pauseAfter || (again && close == pauseAfter + 1)) {
                game_.pause();
                atPauses_.push_back(game_.store().getString("History"));
                liveAtPause_.push_back(historyOf(game_)->history().results().size());
            }
            m.CloseOneSummon();
            game_.wait(2.0);
        }
        // The next pull, on another wish, is told apart as a single pull of its own.
        m.GetLootBgEndx10->setShown(false);
        m.MenuBg->setShown(true);
        game_.frames(2);
        m.Summon(wishRow(6).singleStep());
        closeAll();
        game_.pause();
    }

    HeadlessGame& game() { return game_; }
    [[nodiscard]] std::string atTheEnd() { return game_.store().getString("History"); }
    std::vector<std::string> atPauses_;
    std::vector<std::size_t> liveAtPause_;

  private:
    void closeAll() {
        while (anyPullOnShow(game_.menu())) {
            game_.menu().CloseOneSummon();
            game_.wait(2.0);
        }
    }
    HeadlessGame game_;
};

// The results without their times: a result read ahead keeps the time of the save that
// first wrote it, which is earlier than the tap that shows it.
std::vector<history::PullResult> untimed(const std::string& text) {
    auto h = history::PullHistory::parse(text);
    EXPECT_TRUE(h.has_value());
    std::vector<history::PullResult> out;
    if (h) {
        for (history::PullResult r : h->results()) {
            r.time = 0;
            out.push_back(r);
        }
    }
    return out;
}

TEST(HistoryListening, APauseMidTenPullWritesTheWholePullOnceAndTheRevealAddsEachResultOnce) {
    PlayedTenPull reference(-1, false);
    const auto finished = untimed(reference.atTheEnd());
    ASSERT_EQ(finished.size(), 12U);
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(finished[i].wish, 3) << i;
        EXPECT_TRUE(finished[i].tenPull) << i;
        EXPECT_EQ(finished[i].pullStart, i == 1) << i;
    }
    EXPECT_EQ(finished[11].wish, 6);
    EXPECT_FALSE(finished[11].tenPull);
    EXPECT_TRUE(finished[11].pullStart);

    // Closes before the pause: 0 is during the clip; after 8 the ninth result is on the
    // panel, and the second pause comes with the last one there.
    for (int where : {0, 1, 4, 8}) {
        for (bool again : {false, true}) {
            SCOPED_TRACE("pause after " + std::to_string(where) +
                         " closes, again: " + std::to_string(again));
            PlayedTenPull paused(where, again);
            ASSERT_EQ(paused.atPauses_.size(), again ? 2U : 1U);
            const auto atPause = untimed(paused.atPauses_[0]);
            // The whole ten-pull, though the player has seen only part of it.
            ASSERT_EQ(atPause.size(), 11U);
            EXPECT_EQ(atPause, std::vector(finished.begin(), finished.begin() + 11));
            EXPECT_EQ(paused.liveAtPause_[0], 2U + static_cast<std::size_t>(where))
                << "results read ahead are not in the live history";
            for (const std::string& text : paused.atPauses_) {
                EXPECT_EQ(text, paused.atPauses_[0]) << "a second pause in the same reveal";
            }
            // The reveal added every result once, and the later pause rewrote nothing the
            // first had written.
            EXPECT_EQ(untimed(paused.atTheEnd()), finished);
            const auto end = history::PullHistory::parse(paused.atTheEnd());
            const auto first = history::PullHistory::parse(paused.atPauses_[0]);
            ASSERT_TRUE(end && first);
            EXPECT_TRUE(std::equal(first->results().begin(), first->results().end(),
                                   end->results().begin()));
            EXPECT_EQ(*end, historyOf(paused.game())->history());
            EXPECT_EQ(end->total(), collectionSize(paused.game().menu()));
        }
    }
}

TEST(HistoryListening, ARunThatEndsAtAPauseMidTenPullComesBackWithRecordAndHistoryAgreeing) {
    for (int where : {0, 3}) {
        SCOPED_TRACE("pause after " + std::to_string(where) + " closes");
        HeadlessGame game;
        game.frames(2);
        MenuScript& m = game.menu();
        m.countBillets = 500;
        m.countStartWarp = 500;
        m.Summon_x10_7();
        game.frames(1);
        for (int close = 0; close < where; ++close) {
            m.CloseOneSummon();
            game.wait(2.0);
        }
        game.pause();
        game.restart();
        const auto& rs = historyOf(game)->history().results();
        ASSERT_EQ(rs.size(), 10U);
        for (const auto& r : rs) {
            EXPECT_EQ(r.wish, 7);
            EXPECT_TRUE(r.tenPull);
        }
        EXPECT_EQ(static_cast<long>(rs.size()), collectionSize(game.menu()));
    }
}

}  // namespace
}  // namespace ww::testing
