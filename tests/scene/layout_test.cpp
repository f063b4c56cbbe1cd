// The layout as a player meets it, screen by screen: every button on show lies on the
// screen, no two buttons a player can reach overlap, and the banner strip at the bottom
// never covers one of them.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../reliability/temp_folder.h"
#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "os/documents_folder.h"
#include "platform/button.h"
#include "platform/hit_test.h"
#include "platform/local_ad_service.h"
#include "platform/scene.h"

namespace ww {
namespace {

// Each case plays a script in a game of its own and then measures the buttons left on show. The
// named buttons are tested first, by asking the scene what a tap on their middle would hit. After
// that every object in the scene is walked: visible buttons must fit the screen, and those in
// reach are compared with the banner and with one another. The named list only shows that the
// script arrived at the intended screen, while the geometry checks take in buttons that no list
// mentions.
struct ScreenState {
    // Serves as the printed value and, stripped to letters and digits, as the test's name, so two
    // cases must still differ after the stripping.
    const char* name;
    const char* script;  // played after the first frame
    // Buttons the player must be able to reach here, so the case shows what it claims to.
    std::vector<std::string> reachable;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScreenState. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ScreenState& state, std::ostream* os) {
    *os << state.name;
}

// The banner loads 6 seconds after the start, so every case waits past that.
const std::vector<ScreenState>& screenStates() {
    // Built once, on the first call; ValuesIn takes copies of the cases. Indexes in brackets count
    // from 0 while the pull buttons carry the wish number, so a click on WishButtons[2] goes with
    // PullOne_3. The backup case writes several backups in a row because it needs rows 0 to 4
    // filled and the button to a further page on show.
    static const std::vector<ScreenState> states{
        {"first launch", "wait 7", {"FirstLaunchRu", "FirstLaunchEn", "FirstLaunchZh"}},
        {"menu, wish 1",
         "click FirstLaunchEn\nwait 7",
         {"PullOne_1", "PullTen_1", "InventoryButton", "SettingsButton", "nextPage",
          "WishButtons[0]", "WishButtons[1]", "WishButtons[2]", "WishButtons[3]", "HistoryButton"}},
        {"menu, wish 3",
         "click FirstLaunchEn\nwait 7\nclick WishButtons[2]\nframes 2",
         {"PullOne_3", "PullTen_3", "InventoryButton", "SettingsButton"}},
        {"menu, page 2",
         "click FirstLaunchZh\nwait 7\nclick nextPage\nframes 2",
         {"PullOne_5", "PullTen_5", "prevPage", "nextPage_2", "WishButtons[4]", "WishButtons[5]",
          "InventoryButton"}},
        {"menu, page 3",
         "click FirstLaunchRu\nwait 7\nclick nextPage\nframes 2\nclick nextPage_2\nframes 2",
         {"PullOne_7", "PullTen_7", "prevPage_2", "WishButtons[6]", "WishButtons[7]",
          "SettingsButton", "HistoryButton"}},
        {"no attempts",
         "click FirstLaunchEn\nwait 7\nset pullGameIsOcenena 2\nset countStartWarp 0\n"
         "click PullOne_1\nframes 2",
         {"AttemptsAdButton", "NoPopitkiClose"}},
        {"no passes, kitten offer",
         "click FirstLaunchEn\nwait 7\nads nofill\ncall butda3x2.ShowAd\nframes 2\n"
         "ads complete\nwait 2\nclick WishButtons[1]\nframes 2\nset countBillets 0\n"
         "set IsWatchingCat false\nclick PullOne_2\nframes 2",
         {"WatchKittensButton", "NoBilletsClose"}},
        {"kitten slideshow", "click FirstLaunchEn\nwait 7\nshow CatBg\nframes 2", {"CatClose"}},
        {"rating prompt",
         "click FirstLaunchEn\nwait 7\nset countStartWarp 10\nframes 2",
         {"RateButton", "RateClose"}},
        {"community prompt",
         "click FirstLaunchRu\nwait 7\nset countWarp_1 70\nframes 2",
         {"CommunityButton", "CommunityClose"}},
        {"pull clip",
         "click FirstLaunchEn\nwait 7\nclick WishButtons[1]\nframes 2\nclick PullOne_2\nwait 1.5",
         {"SkipBg"}},
        {"result panel",
         "click FirstLaunchEn\nwait 7\nclick WishButtons[1]\nframes 2\nrolls 3\n"
         "click PullOne_2\nwait 6.5",
         {"BgLootTap", "RevealSkip"}},
        {"ten-pull grid",
         "click FirstLaunchEn\nwait 7\nclick PullTen_1\nwait 6.5\ncall SkipCloseSummonCheck\n"
         "frames 3",
         {"GridClose"}},
        {"inventory, cards",
         "click FirstLaunchEn\nwait 7\nclick InventoryButton\nframes 2",
         {"InventoryScript.BT_Konusi", "InventoryScript.BT_Heroes", "InventoryClose"}},
        {"inventory, heroes",
         "click FirstLaunchEn\nwait 7\nclick InventoryButton\nclick InventoryScript.BT_Heroes\n"
         "click HeroRow[22]\nframes 2",
         {"InventoryClose", "HeroRow[0]", "HeroRow[12]", "HeroRow[22]"}},
        {"settings, sound",
         "click FirstLaunchEn\nwait 7\nclick SettingsButton\nframes 2",
         {"SettingsScript.BT_Konusi", "SettingsScript.BT_Heroes", "SettingsClose",
          "ProgressButton"}},
        {"settings, language",
         "click FirstLaunchEn\nwait 7\nclick SettingsButton\nclick SettingsScript.BT_Heroes\n"
         "frames 2",
         {"SettingsRu", "SettingsEn", "SettingsZh", "SettingsClose", "ProgressButton"}},
        {"history, results",
         "click FirstLaunchEn\nwait 7\nclick PullTen_1\nwait 6.5\ncall SkipCloseSummonCheck\n"
         "frames 3\nclick GridClose\nclick HistoryButton\nframes 2",
         {"HistoryResultsTab", "HistoryStatsTab", "HistoryWishPrev", "HistoryWishNext",
          "HistoryRarity[0]", "HistoryRarity[1]", "HistoryRarity[2]", "HistoryRarity[3]",
          "HistoryPageNext", "HistoryClose"}},
        {"history, statistics",
         "click FirstLaunchEn\nwait 7\nclick HistoryButton\nclick HistoryStatsTab\nframes 2",
         {"HistoryResultsTab", "HistoryStatsTab", "HistoryStatsWishPrev", "HistoryStatsWishNext",
          "HistoryClose"}},
        {"progress, undo and backups",
         "click FirstLaunchEn\nwait 7\nclick SettingsButton\nclick ProgressButton\nframes 2\n"
         "click ResetProgressButton\nclick ConfirmYes\nclick WriteBackupButton\n"
         "click WriteBackupButton\nclick WriteBackupButton\nclick WriteBackupButton\n"
         "click WriteBackupButton\nclick WriteBackupButton\nframes 2",
         {"ResetProgressButton", "ClearHistoryButton", "UndoResetButton", "WriteBackupButton",
          "BackupRow[0]", "BackupRow[4]", "BackupPageNext", "ProgressClose"}},
        {"progress, confirmation",
         "click FirstLaunchEn\nwait 7\nclick SettingsButton\nclick ProgressButton\n"
         "click ClearHistoryButton\nframes 2",
         {"ConfirmYes", "ConfirmClose"}},
        {"house ad",
         "click FirstLaunchEn\nwait 7\ncall butda3x2.ShowAd\nframes 2",
         {std::string(ad_view::kHouseAd), std::string(ad_view::kClose)}},
    };
    return states;
}

// The comparisons are strict, so buttons that merely share an edge do not overlap: with x 0 and
// width 10 beside x 10, the test 10 < 10 fails. Swapping a and b gives the same answer, which lets
// the caller test each pair once.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The far edges may equal the reference size, so a button that fills the screen exactly passes. A
// width or height of zero or less fails even when the corner is on the screen.
bool onScreen(const Rect& r) {
    return r.x >= 0.0F && r.y >= 0.0F && r.x + r.w <= kReferenceWidth &&
           r.y + r.h <= kReferenceHeight && r.w > 0.0F && r.h > 0.0F;
}

// A tap anywhere on a result moves on: such a button is the backdrop the others lie on.
bool isBackdropTap(const SceneObject& o) {
    // The match is with the whole reference rectangle. A button that covers only most of the
    // screen stays an ordinary one and is reported for each reachable button it overlaps.
    return o.rect() == Rect{0.0F, 0.0F, kReferenceWidth, kReferenceHeight};
}

// Gives the name and then x, y, width and height, so a failure message shows the numbers that were
// compared.
std::string describe(const SceneObject& o) {
    const Rect& r = o.rect();
    std::ostringstream s;
    s << o.name() << " {" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
    return s.str();
}

// GoogleTest builds a new fixture for each case, so no script sees the progress or backups of
// another. The members depend on one another in the order they are declared.
class Layout : public ::testing::TestWithParam<ScreenState> {
  protected:
    // Hands the script over one line at a time, in order; the last line needs no newline after it.
    void play(const std::string& script) {
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            runner.execute(line);
        }
    }

    // A button is within reach when a tap on its middle lands on it.
    bool reachable(const SceneObject& o) const {
        // The pointer is null for an object without a Button, so it is tested below before
        // interactable() is called on it.
        const Button* b = o.get<Button>();
        const Rect& r = o.rect();
        // Compares addresses, so the tap has to land on this very object. A rectangle {100, 40,
        // 60, 20} is tapped at (130, 50). A button whose middle is covered by an open panel fails
        // here and so drops out of the overlap checks.
        return o.isVisible() && b != nullptr && b->interactable() &&
               topmostTapTarget(game.scene(), r.x + r.w / 2.0F, r.y + r.h / 2.0F) == &o;
    }

    // A documents folder of its own, so the backup list can fill up.
    testing::TempFolder documents;
    // Has to follow documents, whose path it is built from; being destroyed in reverse order, it
    // also goes before that folder does.
    DocumentsBackupFolder backups{documents.path()};
    // The options hold a plain pointer to backups, so that member must be declared earlier and
    // outlive the game. The lambda is there to set this one option inside a member initializer.
    HeadlessGame game{[this] {
        HeadlessOptions o;
        o.backups = &backups;
        return o;
    }()};
    // Declared ahead of the runner, which is constructed with it. The test reads nothing from it.
    std::ostringstream out;
    ScriptRunner runner{game, out};
};

TEST_P(Layout, ButtonsLieOnScreenApartAndClearOfTheBanner) {
    // Has to come before the script is played, as one of the cases uses lines that begin with
    // "ads".
    installAdCommands(runner, game);
    game.frames(1);
    play(GetParam().script);

    const SceneObject& banner = game.object(ad_view::kBanner);
    // Stops the case here, because comparing buttons with a banner that is not on show would prove
    // nothing.
    ASSERT_TRUE(banner.isVisible()) << "the banner is up in every case";
    // EXPECT rather than ASSERT, so one run names every button that cannot be tapped.
    for (const std::string& name : GetParam().reachable) {
        EXPECT_TRUE(reachable(game.object(name))) << name << " cannot be tapped";
    }

    // Borrowed pointers into the scene. No frame or command runs after they are gathered, so they
    // stay valid to the end of the test.
    std::vector<const SceneObject*> inReach;
    for (const SceneObject* o : game.scene().objects()) {
        if (o->get<Button>() == nullptr || !o->isVisible()) {
            continue;
        }
        // Asked of every visible button, even one that is disabled or lies under a panel; the
        // overlap checks take only those in reach.
        EXPECT_TRUE(onScreen(o->rect())) << describe(*o) << " leaves the screen";
        // A full-screen backdrop would overlap every other button, so it is left out of the
        // comparisons though it still had to fit the screen.
        if (reachable(*o) && !isBackdropTap(*o)) {
            inReach.push_back(o);
        }
    }
    // With nothing gathered these loops would pass without a word; the check of the named buttons
    // above is what catches a screen that failed to open.
    for (std::size_t i = 0; i < inReach.size(); ++i) {
        EXPECT_FALSE(overlap(inReach[i]->rect(), banner.rect()))
            << describe(*inReach[i]) << " lies under the banner " << describe(banner);
        // Starting at i + 1 skips comparing a button with itself and takes each pair once: three
        // buttons give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < inReach.size(); ++j) {
            EXPECT_FALSE(overlap(inReach[i]->rect(), inReach[j]->rect()))
                << describe(*inReach[i]) << " overlaps " << describe(*inReach[j]);
        }
    }
}

// Makes one test per case, named by the function below instead of by a running index.
INSTANTIATE_TEST_SUITE_P(EveryScreen, Layout, ::testing::ValuesIn(screenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             // GoogleTest does not accept spaces or punctuation in a test name, so
                             // they are dropped: "menu, wish 1" becomes "menuwish1".
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // value, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace ww
