// The history, statistics and progress screens and the confirmation dialog drawn by the
// game's own renderer through the script command `screenshot`, in all three languages:
// every picture must be more than a blank screen and show no missing-glyph box.
#ifdef WISHWELL_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../reliability/temp_folder.h"
#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "os/documents_folder.h"

namespace ww::testing {
namespace {

namespace fs = std::filesystem;

// Distinct colours over a sparse grid of the picture: a blank or single-colour frame has
// a handful.
std::size_t colours(const FramePixels& f) {
    // A set keeps each colour once, so its size is the number of distinct colours met; an empty
    // picture gives 0.
    std::set<std::uint32_t> seen;
    // Four bytes make a pixel, so the step moves on by 997 pixels; a picture of 1000 by 1000 gives
    // 1004 samples. The i + 3 in the condition keeps the whole pixel inside the buffer.
    for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4 * 997) {
        // Red, green and blue are packed into one number, so 255, 128, 0 becomes 0xFF8000. The
        // fourth byte is left out, so pixels that differ in it alone count as one colour.
        seen.insert(static_cast<std::uint32_t>(f.rgba[i]) << 16 |
                    static_cast<std::uint32_t>(f.rgba[i + 1]) << 8 | f.rgba[i + 2]);
    }
    return seen.size();
}

TEST(HistoryScreensShots, EveryScreenInEveryLanguageIsDrawnWithEveryGlyph) {
    TempFolder t;
    // With WISHWELL_SHOTS_DIR set, the pictures go to that folder, where they can be looked at
    // after the run; otherwise they go to the test's temporary folder.
    const fs::path shots = std::getenv("WISHWELL_SHOTS_DIR") != nullptr
                               ? fs::path(std::getenv("WISHWELL_SHOTS_DIR"))
                               : t.path();
    // One backup folder serves all three languages, while the game, runner and snapshot are made
    // anew for each.
    DocumentsBackupFolder documents(t / "Documents");
    for (const char* language : {"Ru", "En", "Zh"}) {
        SCOPED_TRACE(language);
        HeadlessOptions options;
        options.backups = &documents;
        HeadlessGame game(options);
        std::ostringstream out;
        ScriptRunner runner(game, out);
        Snapshot snapshot;
        // Has to come before the first shot, because it gives the runner the `screenshot` command
        // and ties it to the snapshot read below.
        installDesktopCommands(runner, game, snapshot, false);
        const std::string lang = language;
        auto shot = [&](const std::string& name) {
            // The language is part of the name, as in history_results_Ru.png, so the three rounds
            // do not overwrite each other's pictures.
            const fs::path file = shots / ("history_" + name + "_" + lang + ".png");
            runner.execute("screenshot " + file.string());
            // file_size throws when the file does not exist, so a picture that was never written
            // also fails the test.
            EXPECT_GT(fs::file_size(file), 5000U) << name;
            EXPECT_GT(colours(snapshot.pixels()), 40U) << name << " is (nearly) blank";
            EXPECT_EQ(snapshot.stats().missingGlyphs, 0) << name << " shows missing glyphs";
        };
        // Picks the language on the first launch, then makes a single pull and a ten-pull on wish
        // 2. The grid must be closed before the history button is clicked.
        const std::vector<std::string> script{"frames 1",
                                              "click FirstLaunch" + lang,
                                              "wait 7",
                                              "set countBillets 1000",
                                              "click WishButtons[1]",
                                              "frames 2",
                                              "rolls 0",
                                              "click PullOne_2",
                                              "wait 7",
                                              "click BgLootTap",
                                              "frames 2",
                                              "click PullTen_2",
                                              "wait 7",
                                              "call SkipCloseSummonCheck",
                                              "frames 3",
                                              "click GridClose",
                                              "click HistoryButton",
                                              "frames 2"};
        for (const std::string& line : script) {
            runner.execute(line);
        }
        shot("results");
        // Button 3 is the five-star filter, by the numbering of stars minus 2.
        runner.execute("click HistoryRarity[3]");
        runner.execute("frames 2");
        shot("five_stars");
        runner.execute("click HistoryStatsTab");
        runner.execute("frames 2");
        shot("statistics");
        for (const char* line : {"click HistoryClose", "click SettingsButton", "frames 2"}) {
            runner.execute(line);
        }
        shot("settings");
        // A backup is written first so that the list has a row for the click on BackupRow[0] that
        // opens the restore dialog.
        for (const char* line : {"click ProgressButton", "click WriteBackupButton", "frames 2"}) {
            runner.execute(line);
        }
        shot("progress");
        runner.execute("click BackupRow[0]");
        runner.execute("frames 2");
        shot("restore_confirmation");
        // The restore dialog is closed without confirming, which clears the way for the reset
        // button; the reset is not confirmed either, just drawn.
        runner.execute("click ConfirmClose");
        runner.execute("click ResetProgressButton");
        runner.execute("frames 2");
        shot("reset_confirmation");
    }
}

}  // namespace
}  // namespace ww::testing
#endif
