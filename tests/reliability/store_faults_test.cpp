// Saves on a failing disk: every call of a save is made to fail in turn, once and for
// good, and the store must keep the previous file, clean up after itself, tell the debug
// log, and save again once the disk is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "headless/headless_game.h"
#include "platform/debug_log.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "temp_folder.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::namesStartingWith;
using testing::readBytes;
using testing::TempFolder;
using WriteFault = FaultyFileOps::WriteFault;

std::string savedValue(const fs::path& file) {
    const auto values = FileStore::decode(readBytes(file));
    return values ? values->at("QQXD") : "(not an intact store file)";
}

// The calls of one save in the steady state (a previous file to keep as the backup).
std::vector<std::string> callsOfASave() {
    TempFolder tmp;
    DebugLog log;
    FaultyFileOps ops;
    FileStore store(tmp.path(), log, &ops);
    store.setString("QQXD", "first");
    ops.arm(0, false);
    store.setString("QQXD", "second");
    return ops.journal();
}

TEST(StoreFaults, AFailingCallLeavesThePreviousFileAndTheNextSaveLands) {
    const std::vector<std::string> calls = callsOfASave();
    ASSERT_GE(calls.size(), 7U);
    int tried = 0;
    for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
        const bool isWrite = calls[k - 1] == "write";
        for (const bool persistent : {false, true}) {
            for (const WriteFault wf : {WriteFault::Enospc, WriteFault::Short}) {
                if (wf == WriteFault::Short && !isWrite) {
                    continue;
                }
                ++tried;
                SCOPED_TRACE("call " + std::to_string(k) + " (" + calls[k - 1] + ")" +
                             (persistent ? ", for good" : ", once") +
                             (wf == WriteFault::Short ? ", short" : ""));
                TempFolder tmp;
                const fs::path primary = tmp / FileStore::kFileName;
                DebugLog log;
                FaultyFileOps ops;
                FileStore store(tmp.path(), log, &ops);
                store.setString("QQXD", "older");
                store.setString("QQXD", "previous");
                const std::string previous = readBytes(primary);
                log.takeNew();

                ops.arm(k, persistent, wf);
                store.setString("QQXD", "new");
                ASSERT_GE(ops.failures(), 1);
                const std::vector<std::string> lines = log.takeNew();
                const auto tempFiles = namesStartingWith(tmp.path(), FileStore::kTempName);
                EXPECT_LE(tempFiles.size(), 1U);

                if (store.lastWriteOk()) {
                    // Only a write that comes up short once may still end in a good save.
                    EXPECT_TRUE(wf == WriteFault::Short && !persistent);
                    EXPECT_EQ(savedValue(primary), "new");
                    EXPECT_TRUE(lines.empty());
                    continue;
                }
                ASSERT_EQ(lines.size(), 1U);
                EXPECT_EQ(lines[0].rfind("Store: could not save (", 0), 0U) << lines[0];
                std::string atNextStart = "previous";
                if (lines[0].find("the new save is in place") != std::string::npos) {
                    // The rename had landed and the disk then refused even to undo it:
                    // the new file is whole, the previous one is the backup.
                    EXPECT_TRUE(persistent && calls[k - 1] == "folder sync");
                    EXPECT_EQ(savedValue(primary), "new");
                    EXPECT_EQ(readBytes(tmp / FileStore::kBackupName), previous);
                    atNextStart = "new";
                } else {
                    EXPECT_EQ(readBytes(primary), previous);
                }

                {
                    // The next start cleans up and finds what the disk holds.
                    DebugLog nextLog;
                    FileStore nextStart(tmp.path(), nextLog);
                    EXPECT_EQ(nextStart.getString("QQXD", {}), atNextStart);
                    EXPECT_TRUE(namesStartingWith(tmp.path(), FileStore::kTempName).empty());
                }

                ops.disarm();
                store.setString("QQXD", "after");
                EXPECT_TRUE(store.lastWriteOk());
                EXPECT_EQ(savedValue(primary), "after");
                EXPECT_TRUE(namesStartingWith(tmp.path(), FileStore::kTempName).empty());
                EXPECT_TRUE(namesStartingWith(tmp.path(), "store.json.damaged").empty());
            }
        }
    }
    std::printf("fault points tried: %d (calls in a save: %zu)\n", tried, calls.size());
}

TEST(StoreFaults, AfterAFailedFsyncTheNextSaveWritesAFreshFile) {
    TempFolder tmp;
    DebugLog log;
    FaultyFileOps ops;
    FileStore store(tmp.path(), log, &ops);
    store.setString("QQXD", "previous");
    const auto calls = callsOfASave();
    const auto fsyncAt = std::find(calls.begin(), calls.end(), "fsync") - calls.begin() + 1;

    ops.arm(static_cast<int>(fsyncAt), false);
    store.setString("QQXD", "new");
    ASSERT_FALSE(store.lastWriteOk());
    // The file whose fsync failed is dropped, never synced a second time.
    const auto& failed = ops.journal();
    EXPECT_EQ(std::count(failed.begin(), failed.end(), "fsync"), 1);
    EXPECT_EQ(std::vector<std::string>(failed.begin() + fsyncAt, failed.end()),
              (std::vector<std::string>{"close", "unlink"}));

    ops.arm(0, false);
    store.setString("QQXD", "new");
    ASSERT_TRUE(store.lastWriteOk());
    const auto& next = ops.journal();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "open");
    const auto firstFsync = std::find(next.begin(), next.end(), "fsync");
    EXPECT_NE(std::find(next.begin(), firstFsync, "write"), firstFsync);
    EXPECT_EQ(savedValue(tmp / FileStore::kFileName), "new");
}

TEST(StoreFaults, TheGamePlaysOnThroughAFailingDiskAndSavesOnceItIsBack) {
    TempFolder tmp;
    FaultyFileOps ops;
    HeadlessOptions options;
    options.dataDir = tmp.path();
    options.fileOps = &ops;
    HeadlessGame game(options);
    game.frames(2);
    game.pause();
    game.log().takeNew();

    ops.arm(1, true);
    game.menu().countBillets = 321;
    game.pause();
    game.frames(120);
    game.pause();
    int storeLines = 0;
    for (const auto& line : game.log().takeNew()) {
        EXPECT_EQ(line.find("Exception"), std::string::npos) << line;
        if (line.rfind("Store:", 0) == 0) {
            ++storeLines;
            EXPECT_EQ(line.rfind("Store: could not save (open: ", 0), 0U) << line;
        }
    }
    EXPECT_EQ(storeLines, 2);
    EXPECT_EQ(game.menu().countBillets, 321);

    ops.disarm();
    game.pause();
    for (const auto& line : game.log().takeNew()) {
        EXPECT_EQ(line.rfind("Store:", 0), std::string::npos) << line;
    }
    game.restart();
    EXPECT_EQ(game.menu().countBillets, 321);
}

}  // namespace
}  // namespace ww
