// The progress screen where backups cannot be listed (the browser): a backup written is
// handed over as a download under the game's own name, and one picked from a file goes
// through the same check, confirmation and keeping of the current state (a download of it)
// as a file of the folder. A pick the player cancels brings nothing and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/backup_file.h"
#include "platform/backup_exchange.h"
#include "progress_fixture.h"

namespace ww::testing {
namespace {

// The exchange as the page is to the game, in memory: what was handed over, the picks
// asked for, and the player's answer put in by the test.
class MemoryExchange final : public BackupExchange {
  public:
    struct Offer {
        std::string name;
        std::string bytes;
    };
    std::vector<Offer> offers;
    std::vector<std::size_t> picks;  // the limit of each pick asked for
    bool refuseOffers = false;

    BackupFolder::Written offer(const std::string& name, const std::string& bytes,
                                std::string& problem) override {
        if (refuseOffers) {
            problem = "the browser did not take the download";
            return BackupFolder::Written::No;
        }
        for (const Offer& o : offers) {
            if (o.name == name) {
                return BackupFolder::Written::NameTaken;
            }
        }
        offers.push_back({name, bytes});
        return BackupFolder::Written::Yes;
    }
    void pick(std::size_t limit) override { picks.push_back(limit); }
    std::optional<Picked> takePicked() override {
        std::optional<Picked> out = std::move(chosen);
        chosen.reset();
        return out;
    }
    std::optional<Picked> chosen;
};

class ProgressDownloads : public ProgressScreen {
  protected:
    ProgressDownloads() : ProgressScreen(nullptr, &exchange) {}
    // The player picks a file (its bytes as the page read them) and the next frame sees it.
    void choose(std::optional<std::string> bytes, std::string problem = {}) {
        exchange.chosen = BackupExchange::Picked{std::move(bytes), std::move(problem)};
        game.frames(1);
    }
    MemoryExchange exchange;
};

TEST_F(ProgressDownloads,
       AreOfferedUnderTheGamesNamesAndAPickedOneIsRestoredAfterTheCurrentIsKept) {
    pulls(2, 3);
    open();
    EXPECT_EQ(text("BackupListTitle"),
              "Backups go to the browser's downloads. To restore one, pick its file.");
    EXPECT_TRUE(shown("PickBackupButton"));
    EXPECT_FALSE(shown("BackupRow[0]")) << "nothing can be listed";
    tap("WriteBackupButton");
    tap("WriteBackupButton");
    ASSERT_EQ(exchange.offers.size(), 2U);
    EXPECT_EQ(exchange.offers[0].name, "wishwell-backup-20270101-000000.json");
    EXPECT_EQ(exchange.offers[1].name, "wishwell-backup-20270101-000000-2.json")
        << "two in one second are two names";
    EXPECT_EQ(text("ProgressStatus"),
              "Backup sent to your downloads: wishwell-backup-20270101-000000-2.json");
    const std::string first = exchange.offers[0].bytes;
    ASSERT_TRUE(history::readBackup(first).backup) << history::readBackup(first).problem;

    escape();
    escape();
    game.wait(90.0);
    pulls(4, 4);
    const int laterPasses = game.menu().countBillets;
    open();
    // The picker opened and the player cancelled: nothing arrives, nothing is asked.
    tap("PickBackupButton");
    ASSERT_EQ(exchange.picks, std::vector<std::size_t>{history::kMaxBackupSize});
    game.frames(3);
    EXPECT_FALSE(shown("ConfirmBg"));
    EXPECT_EQ(game.menu().countWarp_4, 4);

    tap("PickBackupButton");
    choose(first);
    ASSERT_TRUE(shown("ConfirmYes"));
    EXPECT_EQ(
        text("ConfirmText"),
        "Restore the backup of 2027-01-01 00:00 (UTC)?\n\nNow: " + std::to_string(laterPasses) +
            " passes, 50 attempts, 7 pulls, 7 items collected, 7 results in the "
            "history\n\nIn the backup: 157 passes, 50 attempts, 3 pulls, 3 items collected, "
            "3 results in the history\n\nThe current state is downloaded as a new backup "
            "first.");
    tap("ConfirmYes");
    EXPECT_EQ(game.menu().countWarp_2, 3);
    EXPECT_EQ(game.menu().countWarp_4, 0);
    EXPECT_EQ(history().history().total(), 3);
    ASSERT_EQ(exchange.offers.size(), 3U) << "the replaced state is downloaded first";
    const history::BackupRead kept = history::readBackup(exchange.offers[2].bytes);
    ASSERT_TRUE(kept.backup) << kept.problem;
    EXPECT_EQ(kept.backup->record.countWarp_4, 4);
    EXPECT_EQ(kept.backup->history.total(), 7);
    EXPECT_EQ(text("ProgressStatus"),
              "Restored the backup of 2027-01-01 00:00 (UTC). The state it replaced was sent to "
              "your downloads: " +
                  exchange.offers[2].name + ".");

    game.pause();
    game.restart();
    game.frames(2);
    EXPECT_EQ(game.menu().countWarp_2, 3) << "what was restored is what the pause saved";
}

TEST_F(ProgressDownloads, APickedFileThatCannotBeRestoredIsRefusedPlainlyAndChangesNothing) {
    pulls(2, 2);
    open();
    tap("WriteBackupButton");
    const std::string good = exchange.offers.front().bytes;

    struct Bad {
        const char* name;
        std::optional<std::string> bytes;
        std::string problem;  // the words the player reads
    };
    const Bad bads[] = {
        {"empty", std::string(), "the file is not JSON (it may be cut short or damaged)"},
        {"cut short", good.substr(0, good.size() / 2),
         "the file is not JSON (it may be cut short or damaged)"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8),
         "the file is not JSON (it may be cut short or damaged)"},
        // The page reads one byte past the limit, so a file too big is told as such.
        {"too big", std::string(history::kMaxBackupSize + 1, ' '),
         "the file is larger than any backup of ours (over 8 MB)"},
        {"unreadable", std::nullopt, "the browser could not read the file"},
    };
    game.pause();
    const std::string savedRecord = game.store().getString("QQXD");
    const std::string savedHistory = game.store().getString("History");
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.name);
        tap("PickBackupButton");
        choose(bad.bytes, bad.bytes ? "" : "the browser could not read the file");
        ASSERT_TRUE(shown("ConfirmBg"));
        EXPECT_FALSE(shown("ConfirmYes")) << "nothing to confirm";
        EXPECT_EQ(text("ConfirmText"),
                  "This file cannot be restored: " + bad.problem + ".\nNothing was changed.");
        tap("ConfirmClose");
        game.pause();
        EXPECT_EQ(game.store().getString("QQXD"), savedRecord);
        EXPECT_EQ(game.store().getString("History"), savedHistory);
    }
    EXPECT_EQ(exchange.offers.size(), 1U) << "a refused file downloads nothing";

    // A good file, but the current state cannot be handed over first: nothing changes.
    pulls(3, 1);
    game.pause();
    const std::string afterPull = game.store().getString("QQXD");
    tap("PickBackupButton");
    choose(good);
    exchange.refuseOffers = true;
    tap("ConfirmYes");
    EXPECT_EQ(text("ProgressStatus"),
              "Not restored: the current state could not be kept (the browser did not take the "
              "download). Nothing was changed.");
    game.pause();
    EXPECT_EQ(game.store().getString("QQXD"), afterPull);
}

}  // namespace
}  // namespace ww::testing
