// The history on the real file store: it survives restarts, leaves each pause in the same
// single file write as the record, and a history text that cannot be read is kept aside.
#include <gtest/gtest.h>

#include <algorithm>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "history/history_script.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

const HistoryScript& historyOf(HeadlessGame& game) {
    return *game.object("History").get<HistoryScript>();
}

TEST(HistoryStore, APauseWritesTheRecordAndTheHistoryInOneFileAndARestartReadsBoth) {
    TempFolder folder;
    FaultyFileOps ops;
    HeadlessOptions o;
    o.dataDir = folder.path();
    o.fileOps = &ops;
    {
        HeadlessGame game(o);
        game.frames(2);
        game.menu().Summon_x10_4();
        ops.arm(1000000, false);  // counts the calls only
        game.pause();
        EXPECT_EQ(std::count(ops.journal().begin(), ops.journal().end(), "rename"), 1)
            << "one file replaced per pause";
        ops.disarm();
    }
    FileStore reopened(folder.path(), *std::make_unique<DebugLog>());
    ASSERT_TRUE(reopened.hasKey("QQXD"));
    ASSERT_TRUE(reopened.hasKey("History"));

    HeadlessGame again(o);
    ASSERT_EQ(historyOf(again).history().results().size(), 1U);
    EXPECT_EQ(historyOf(again).history().results()[0].wish, 4);
    EXPECT_TRUE(historyOf(again).history().results()[0].tenPull);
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
