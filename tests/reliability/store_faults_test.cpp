// Saves on a failing disk: every call of a save is made to fail in turn, once and for
// good, and the store must keep the previous file, clean up after itself, tell the debug
// log, and save again once the disk is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "headless/headless_game.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "os/store_setup.h"
#include "platform/debug_log.h"
#include "platform/store_report.h"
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

// The calls of opening the store (folder check, clean-up, reading the file) fail in turn,
// once and for good, on a new folder and on one that holds a save. Whatever fails, a good
// file is never called damaged nor moved aside, the player is told when the progress
// will not be kept, and the save that follows once the disk is back never loses the file
// that was there: it becomes the backup, or it stays as it was.
TEST(StoreFaults, AFailureWhileOpeningNeverCallsAGoodFileDamagedNorLosesIt) {
    for (const bool withSave : {false, true}) {
        const auto prepare = [&](const TempFolder& tmp) {
            const fs::path folder = tmp / "data";
            if (withSave) {
                DebugLog log;
                ASSERT_TRUE(FileStore::prepareFolder(folder).canWrite);
                FileStore(folder, log).setString("QQXD", "kept");
            }
        };
        std::vector<std::string> calls;
        {
            TempFolder tmp;
            prepare(tmp);
            DebugLog log;
            FaultyFileOps ops;
            ops.arm(0, false);
            openGameStore({tmp / "data", false, &ops, {}}, log);
            calls = ops.journal();
        }
        // A new folder is made; a save in one is looked at.
        for (const char* needed : {"stat", "open", withSave ? "fstat" : "mkdir"}) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), needed), calls.end()) << needed;
        }
        for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
            for (const bool persistent : {false, true}) {
                SCOPED_TRACE(std::string(withSave ? "a folder with a save" : "a new folder") +
                             ", call " + std::to_string(k) + " (" + calls[k - 1] + ")" +
                             (persistent ? ", for good" : ", once"));
                TempFolder tmp;
                prepare(tmp);
                const fs::path folder = tmp / "data";
                const std::string before = readBytes(folder / FileStore::kFileName);
                DebugLog log;
                FaultyFileOps ops;
                ops.arm(k, persistent);
                GameStore opened = openGameStore({folder, false, &ops, {}}, log);
                ASSERT_GE(ops.failures(), 1);
                for (const auto& line : log.lines()) {
                    EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
                }
                const auto& told = opened.report->notices();
                EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                        [](const StoreNotice& n) {
                                            return n.kind == StoreNoticeKind::NotSaving;
                                        }),
                          opened.report->keeping() ? 0 : 1);

                ops.disarm();
                opened.store->setString("QQXD", "after");
                if (fs::exists(folder)) {
                    EXPECT_TRUE(namesStartingWith(folder, "store.json.damaged").empty());
                }
                if (withSave) {
                    const bool replaced = savedValue(folder / FileStore::kFileName) == "after";
                    EXPECT_EQ(readBytes(folder /
                                        (replaced ? FileStore::kBackupName : FileStore::kFileName)),
                              before);
                }
            }
        }
    }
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
    // The player is told once, whatever the number of failed saves.
    EXPECT_FALSE(game.keepingProgress());
    ASSERT_EQ(game.storeReport().notices().size(), 1U);
    EXPECT_EQ(game.storeReport().notices()[0].reason, StoreReason::DiskFull);

    ops.disarm();
    game.pause();
    for (const auto& line : game.log().takeNew()) {
        EXPECT_EQ(line.rfind("Store:", 0), std::string::npos) << line;
    }
    EXPECT_TRUE(game.keepingProgress());
    // A save that fails after one has landed is told again.
    ops.arm(1, false);
    game.pause();
    EXPECT_FALSE(game.keepingProgress());
    EXPECT_EQ(game.storeReport().notices().size(), 2U);
    ops.disarm();
    game.restart();
    EXPECT_EQ(game.menu().countBillets, 321);
}

}  // namespace
}  // namespace ww
