// The progress screen on the real scene: reset and clear behind a modal confirmation,
// their undo until the next pull, and backup files written into a folder of documents,
// listed newest first and restored behind a confirmation that shows what they replace.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "history/backup_file.h"
#include "history/history_script.h"
#include "os/documents_folder.h"
#include "platform/hit_test.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/slider.h"
#include "progress_fixture.h"
#include "scene/layout.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(ProgressScreen, ResetAndClearAskFirstInADialogThatTakesEveryTapAndUndoUntilTheNextPull) {
    pulls(2, 5);
    // The menu's field and the slider both get 0.3, so the two agree before the reset; the check
    // afterwards reads the field.
    game.menu().soundValue = 0.3F;
    game.object("SoundSlider").get<Slider>()->setValue(0.3F);
    // Read after the five pulls, since this is the count that a closed dialog must leave alone and
    // that the undo must bring back.
    const int passes = game.menu().countBillets;
    open();
    EXPECT_FALSE(shown("WriteBackupButton")) << "no backup folder on this platform";
    EXPECT_EQ(text("BackupListTitle"), "Backup files are not available here");

    tap("ResetProgressButton");
    ASSERT_TRUE(shown("ConfirmBg"));
    EXPECT_FLOAT_EQ(game.object("ConfirmBg").get<Image>()->color().a, kScrimOpacity);
    // Each control is looked up at its middle, the very point tap() would use, and something else
    // must be on top there. The button that opened the dialog is in the list too, so a second tap
    // cannot start the reset again.
    for (const char* under : {"ClearHistoryButton", "ProgressClose", "ResetProgressButton"}) {
        const Rect r = game.object(under).rect();
        EXPECT_NE(topmostTapTarget(game.scene(), r.x + r.w / 2, r.y + r.h / 2), &game.object(under))
            << under << " is reachable through the dialog";
    }
    escape();
    EXPECT_FALSE(shown("ConfirmBg")) << "Escape answers the dialog, not the screen under it";
    EXPECT_TRUE(shown("ProgressBg"));
    EXPECT_EQ(game.menu().countBillets, passes) << "a dialog closed changes nothing";

    tap("ResetProgressButton");
    tap("ConfirmYes");
    EXPECT_FALSE(shown("ConfirmBg"));
    // The reset puts the passes back to 160 and the pulls of wish 2 to none, while the language
    // set by the fixture and the volume set above stay as they were.
    EXPECT_EQ(game.menu().countBillets, 160);
    EXPECT_EQ(game.menu().countWarp_2, 0);
    EXPECT_EQ(game.menu().language, 2);
    EXPECT_FLOAT_EQ(game.menu().soundValue, 0.3F);
    EXPECT_EQ(text("ProgressStatus"), "Progress reset. You can undo it until your next pull.");
    ASSERT_TRUE(shown("UndoResetButton"));
    tap("UndoResetButton");
    // The undo restores the passes and the wish counter together, and it is spent by one use: the
    // button goes with it.
    EXPECT_EQ(game.menu().countBillets, passes);
    EXPECT_EQ(game.menu().countWarp_2, 5);
    EXPECT_FALSE(shown("UndoResetButton"));

    tap("ClearHistoryButton");
    // The five results of the opening pulls are still there after the reset and its undo, so the
    // dialog counts all of them.
    EXPECT_NE(text("ConfirmText").find("All 5 results"), std::string::npos) << text("ConfirmText");
    tap("ConfirmYes");
    EXPECT_EQ(history().history().total(), 0);
    EXPECT_EQ(game.menu().countWarp_2, 5) << "the game's own state stays";
    EXPECT_TRUE(shown("UndoResetButton"));
    // The next pull ends the offer.
    escape();
    // open() went through two screens, so it takes two Escapes to get back to where SettingsButton
    // can take a tap again.
    escape();
    pulls(3, 1);
    open();
    EXPECT_FALSE(shown("UndoResetButton"));
    // The count starts over after the clearing: the one result is the pull on wish 3, and none of
    // the earlier five has come back.
    EXPECT_EQ(history().history().total(), 1);
}

// The documents folder of the test, made before the game that writes into it.
struct DocumentsPlace {
    // The order of the members matters: docs is built from temp and folder from docs. They are
    // destroyed in reverse, so the temporary folder goes last.
    TempFolder temp;
    fs::path docs = temp / "Documents";  // made by the first backup written
    DocumentsBackupFolder folder{docs};
};

// DocumentsPlace has to stay the first base. Bases are built in the order they are listed and
// destroyed in reverse, so the folder exists before ProgressScreen hands its address to the game,
// and it outlives the game as well.
class ProgressBackups : protected DocumentsPlace, public ProgressScreen {
  protected:
    ProgressBackups() : ProgressScreen(&folder) {}
    // Call this only once a backup has been written, because directory_iterator throws when docs
    // does not exist. The iteration order is unspecified, so the names are sorted; callers rely on
    // that order. Plain byte order puts "...-000000-2.json" before "...-000000.json", as '-' sorts
    // before '.', which is not the order of the screen's list.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(docs)) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ProgressBackups, AreWrittenListedNewestFirstAndRestoredAfterShowingWhatTheyReplace) {
    pulls(2, 3);
    open();
    EXPECT_EQ(text("BackupListTitle"), "No backups in " + docs.string() + " yet");
    tap("WriteBackupButton");
    ASSERT_EQ(files(), std::vector<std::string>{"wishwell-backup-20270101-000000.json"});
    EXPECT_EQ(text("ProgressStatus"), "Backup written: wishwell-backup-20270101-000000.json");
    // A second in the same second gets a name of its own; nothing is replaced.
    tap("WriteBackupButton");
    EXPECT_EQ(files().size(), 2U);
    // Both files carry the same second, so the number at the end of the name decides: the second
    // one written is listed above the first and shows its 2.
    EXPECT_EQ(text("BackupRow[0]Text"), "2027-01-01 00:00 (UTC) · 2");

    escape();
    escape();
    // Ninety seconds carry the clock from 00:00 into 00:01, so the next backup differs in the
    // minute its row shows.
    game.wait(90.0);
    pulls(4, 4);
    const int laterPasses = game.menu().countBillets;
    open();
    tap("WriteBackupButton");
    // Three rows now: the 00:01 backup, then number 2 of 00:00, then the very first one at index
    // 2, which is the one restored below.
    EXPECT_EQ(text("BackupRow[0]Text"), "2027-01-01 00:01 (UTC)") << "the newest first";
    EXPECT_EQ(text("BackupRow[2]Text"), "2027-01-01 00:00 (UTC)");

    // Back to the first backup: 3 pulls on wish 2, none on wish 4.
    tap("BackupRow[2]");
    ASSERT_TRUE(shown("ConfirmYes"));
    const std::string ask = text("ConfirmText");
    // The 157 passes of the backup are the 160 of a new game less one for each of its three single
    // pulls. The present state has 3 + 4 = 7 pulls and results.
    EXPECT_EQ(ask, "Restore the backup of 2027-01-01 00:00 (UTC)?\n\nNow: " +
                       std::to_string(laterPasses) +
                       " passes, 50 attempts, 7 pulls, 7 items collected, 7 results in the "
                       "history\n\nIn the backup: 157 passes, 50 attempts, 3 pulls, 3 items "
                       "collected, 3 results in the history\n\nThe current state is kept as a new "
                       "backup first.");
    // Listed before the confirmation, so that whatever the restore writes stands out as the
    // difference.
    const std::vector<std::string> before = files();
    tap("ConfirmYes");
    EXPECT_EQ(game.menu().countWarp_2, 3);
    EXPECT_EQ(game.menu().countWarp_4, 0);
    EXPECT_EQ(history().history().total(), 3);
    std::vector<std::string> added;
    // set_difference needs both ranges sorted, which files() sees to. Exactly one new name may
    // come out: a restore that kept nothing, or wrote twice, fails here.
    std::ranges::set_difference(files(), before, std::back_inserter(added));
    ASSERT_EQ(added.size(), 1U) << "the replaced state is kept as a backup first";
    const std::string kept = added.front();
    EXPECT_EQ(text("ProgressStatus"),
              "Restored from wishwell-backup-20270101-000000.json. The state it replaced is kept "
              "in " +
                  kept + ".");
    // The kept file is read back from the disk and put through the backup check, so it must be
    // restorable itself: it holds the four pulls on wish 4 and all seven results that the restore
    // took out of the game.
    std::ifstream in(docs / kept);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const history::BackupRead keptRead = history::readBackup(bytes);
    ASSERT_TRUE(keptRead.backup) << keptRead.problem;
    EXPECT_EQ(keptRead.backup->record.countWarp_4, 4);
    EXPECT_EQ(keptRead.backup->history.total(), 7);

    // What was restored is what the next pause saves.
    game.pause();
    game.restart();
    game.frames(2);
    EXPECT_EQ(game.menu().countWarp_2, 3);
    EXPECT_EQ(history().history().total(), 3);
}

TEST_F(ProgressBackups, AFileThatIsNotAGoodBackupIsRefusedWithTheCheckersWordsAndChangesNothing) {
    pulls(2, 2);
    open();
    tap("WriteBackupButton");
    const std::string good = files().front();
    std::ifstream in(docs / good);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string changedCount = bytes;
    // The 16 characters replaced are the quoted name, the colon and the space; the same text goes
    // back with a 9 behind it, so 158 becomes 9158. The file is still well-formed JSON, so the
    // refusal cannot come from the syntax. If the name were not found, replace() would throw.
    changedCount.replace(changedCount.find("\"countBillets\": "), 16, "\"countBillets\": 9");

    struct Bad {
        const char* name;
        std::string text;
    };
    const Bad bads[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"not json", "hello"},
        {"another version", "{\"format\": \"wishwell backup\", \"version\": 99}"},
        {"changed by hand", changedCount},
    };
    game.pause();
    // Read after a pause, which has just saved the state. Each round pauses again, and the strings
    // must come out identical.
    const std::string savedRecord = game.store().getString("QQXD");
    const std::string savedHistory = game.store().getString("History");
    const int passes = game.menu().countBillets;
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.name);
        // files() returns a list of its own, so removing files does not disturb a running
        // directory iteration. An emptied folder makes the bad file the only one, and therefore
        // row 0.
        for (const std::string& f : files()) {
            fs::remove(docs / f);
        }
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // whole text is on disk before the screen looks. The name has the form of a real backup's,
        // which gets the file listed.
        std::ofstream(docs / "wishwell-backup-20260505-101010.json") << bad.text;
        // One Escape goes back to the settings, where ProgressButton is, so the screen is entered
        // anew after the folder has changed.
        escape();
        tap("ProgressButton");
        ASSERT_TRUE(shown("BackupRow[0]"));
        tap("BackupRow[0]");
        ASSERT_TRUE(shown("ConfirmBg"));
        EXPECT_FALSE(shown("ConfirmYes")) << "nothing to confirm";
        // The reason is taken from readBackup() itself, so a change of its wording does not break
        // this test; only the words around it are fixed here.
        EXPECT_EQ(text("ConfirmText"),
                  "This file cannot be restored: " + history::readBackup(bad.text).problem +
                      ".\nNothing was changed.");
        EXPECT_EQ(text("ConfirmCloseText"), "OK");
        tap("ConfirmClose");
        EXPECT_EQ(game.menu().countBillets, passes);
        game.pause();
        EXPECT_EQ(game.store().getString("QQXD"), savedRecord);
        EXPECT_EQ(game.store().getString("History"), savedHistory);
    }

    // Something that wears a backup's name but is no plain file is not read at all.
    fs::remove(docs / "wishwell-backup-20260505-101010.json");
    // Opening a pipe for reading waits until someone opens it for writing, and here nobody does: a
    // screen that simply opened the file would hang. The old file is removed first because mkfifo
    // fails on a name that exists.
    ASSERT_EQ(::mkfifo((docs / "wishwell-backup-20260505-101010.json").c_str(), 0600), 0);
    escape();
    tap("ProgressButton");
    tap("BackupRow[0]");
    EXPECT_EQ(text("ConfirmText"),
              "This file cannot be restored: it is not a plain file.\nNothing was changed.");
}

}  // namespace
}  // namespace ww::testing
