// The history on the real file store: it survives restarts, leaves each pause in the same
// single file write as the record, and a history text that cannot be read is kept aside.
#include <gtest/gtest.h>

#include <algorithm>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "history/history_script.h"
#include "history_play.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

const HistoryScript& historyOf(HeadlessGame& game) {
    return *game.object("History").get<HistoryScript>();
}

long renames(const FaultyFileOps& ops) {
    return std::count(ops.journal().begin(), ops.journal().end(), "rename");
}

// A game on a real data folder whose file calls are counted.
struct CountedFolder {
    TempFolder folder;
    FaultyFileOps ops;
    HeadlessOptions options() {
        HeadlessOptions o;
        o.dataDir = folder.path();
        o.fileOps = &ops;
        return o;
    }
};

TEST(HistoryStore, APauseWritesTheRecordAndTheHistoryInOneFileAndARestartReadsBoth) {
    CountedFolder counted;
    FaultyFileOps& ops = counted.ops;
    const HeadlessOptions o = counted.options();
    {
        HeadlessGame game(o);
        game.frames(2);
        // One result of the ten on show: the pause saves the pull as it will end.
        game.menu().Summon_x10_4();
        ops.arm(1000000, false);  // counts the calls only
        game.pause();
        EXPECT_EQ(renames(ops), 1) << "one file replaced per pause";
        ops.disarm();
    }
    FileStore reopened(counted.folder.path(), *std::make_unique<DebugLog>());
    ASSERT_TRUE(reopened.hasKey("QQXD"));
    ASSERT_TRUE(reopened.hasKey("History"));

    HeadlessGame again(o);
    const auto& rs = historyOf(again).history().results();
    ASSERT_EQ(rs.size(), 10U) << "the whole pull, as the record counts it";
    EXPECT_EQ(static_cast<long>(rs.size()), collectionSize(again.menu()));
    for (std::size_t i = 0; i < rs.size(); ++i) {
        EXPECT_EQ(rs[i].wish, 4) << i;
        EXPECT_TRUE(rs[i].tenPull) << i;
        EXPECT_EQ(rs[i].pullStart, i == 0) << i;
    }
}

TEST(HistoryStore, TheEndOfAPullWritesTheRecordAndTheHistoryInOneFileAndACrashKeepsBoth) {
    CountedFolder counted;
    FaultyFileOps& ops = counted.ops;
    HeadlessGame game(counted.options());
    game.frames(2);
    MenuScript& m = game.menu();
    ops.arm(1000000, false);  // counts the calls only
    m.Summon(wishRow(2).singleStep());
    m.CloseOneSummon();
    EXPECT_EQ(renames(ops), 1) << "the single result closed";
    m.Summon_x10_5();
    for (int close = 0; close < 9; ++close) {
        m.CloseOneSummon();
    }
    EXPECT_EQ(renames(ops), 1) << "nothing saved while the reveal goes on";
    m.CloseOneSummon();
    EXPECT_EQ(renames(ops), 2) << "the grid shown";
    ops.disarm();

    // Gone without a pause.
    game.restart();
    EXPECT_EQ(historyOf(game).history().results().size(), 11U);
    EXPECT_EQ(collectionSize(game.menu()), 11);
}

TEST(HistoryStore, AHistoryThatCannotBeReadIsKeptAsideAndANewOneBegins) {
    MemoryStore seed;
    const std::string bad = R"({"version":7,"results":""})";
    {
        TempFolder folder;
        {
            DebugLog log;
            FileStore store(folder.path(), log);
            store.setString("History", bad);
        }
        HeadlessOptions o;
        o.dataDir = folder.path();
        HeadlessGame game(o);
        EXPECT_TRUE(game.log().contains(
            "History: the history was written by a newer version of the game; it was kept as "
            "History.damaged-1798761600 and a new history begins"));
        EXPECT_EQ(game.store().getString("History.damaged-1798761600"), bad);
        EXPECT_TRUE(historyOf(game).history().results().empty());
        game.frames(2);
        game.menu().Summon(wishRow(6).singleStep());
        game.pause();
        game.restart();
        EXPECT_EQ(historyOf(game).history().results().size(), 1U);
        EXPECT_EQ(game.store().getString("History.damaged-1798761600"), bad) << "never lost";
    }
}

}  // namespace
}  // namespace ww::testing
