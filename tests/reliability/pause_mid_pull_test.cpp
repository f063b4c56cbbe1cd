// A pause while a pull is still being shown saves the pull as it will have ended: every
// result paid for counted once, the thresholds as the end of the pull leaves them. The
// screen and the state the player plays on do not move, and the reveal that goes on after
// the pause ends exactly where the saved record says.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless/headless_game.h"
#include "headless/state_dump.h"
#include "platform/animation.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "state/menu_script.h"
#include "state/save_record.h"
#include "temp_folder.h"

namespace ww::testing {
namespace {

using Record = MenuScript::QQXDave;

Record live(const MenuScript& m) {
    Record r{};
#define WW_COPY_FIELD(type, name) r.name = m.name;
    WW_SAVE_RECORD_FIELDS(WW_COPY_FIELD)
#undef WW_COPY_FIELD
    return r;
}

std::string text(const Record& r) {
    return serialiseRecord(r);
}

// The ten rarity rolls of every ten-pull below: a five-star at step 7, four-stars at
// steps 3 and 5, three-stars elsewhere (wish 1's guarantee replaces the tenth).
constexpr std::array<int, 10> kTenRolls{400, 700, 30, 900, 45, 600, 3, 800, 999, 120};

// One player on one wish, the seed and the rolls the same in every run of a case.
class Player {
  public:
    explicit Player(int wish, HeadlessOptions options = {}) : wish_(wish) {
        options.seed = 20 + static_cast<std::uint64_t>(wish);
        game_ = std::make_unique<HeadlessGame>(options);
        game_->frames(1);
        EXPECT_EQ(game_->click("FirstLaunchEn"), ClickResult::Clicked);
        game_->menu().ChangeWish(wish - 1);
        game_->frames(2);
        // Wish 1's five-star guarantee falls due with this ten-pull.
        game_->menu().countWarp_1 = 40;
    }

    HeadlessGame& game() { return *game_; }
    MenuScript& menu() { return game_->menu(); }
    [[nodiscard]] std::string saved() const {
        return game_->store().getString(std::string(kSaveKey), {});
    }

    void pressTen() {
        for (int roll : kTenRolls) {
            game_->random().queue(roll);
        }
        ASSERT_EQ(game_->click("PullTen_" + std::to_string(wish_)), ClickResult::Clicked);
        game_->frames(1);
    }
    // A single pull with this rarity roll; 0 is a five-star, whose close resets the
    // thresholds.
    void pressOne(int roll) {
        game_->random().queue(roll);
        ASSERT_EQ(game_->click("PullOne_" + std::to_string(wish_)), ClickResult::Clicked);
        game_->frames(1);
    }
    void skipTheClip() {
        ASSERT_EQ(game_->click("SkipBg"), ClickResult::Clicked);
        for (int f = 0; f < 60 && !game_->object("BgLoot").isVisible(); ++f) {
            game_->frames(1);
        }
        ASSERT_TRUE(game_->object("BgLoot").isVisible());
    }
    // The player's tap on the result, once its name block has come in.
    void tap() {
        for (int f = 0; f < 120 && menu().BlockNameLootAnimation->isPlaying(); ++f) {
            game_->frames(1);
        }
        ASSERT_EQ(game_->click("BgLootTap"), ClickResult::Clicked);
    }
    // Taps until the pull is over: the menu after a single pull, the grid after a ten-pull.
    void finish() {
        if (game_->object("BgSummonObj").isShown() && !game_->object("BgLoot").isVisible()) {
            skipTheClip();
        }
        for (int k = 0; k < 11 && game_->object("BgSummonObj").isShown(); ++k) {
            tap();
        }
        ASSERT_FALSE(game_->object("BgSummonObj").isShown());
    }

    // The pause, and the proof that it changed nothing the player plays on or sees.
    void pauseAndLookAtTheScreen() {
        const nlohmann::json before = screen();
        game_->pause();
        const nlohmann::json changed = nlohmann::json::diff(before, screen());
        EXPECT_TRUE(changed.empty()) << "the pause changed " << changed.dump();
    }

  private:
    // The whole dump, fields included, but the record the save keeps, the store and the
    // log (a dump takes the lines that are new).
    nlohmann::json screen() {
        auto dump = nlohmann::json::parse(dumpState(*game_));
        dump["fields"].erase("qqxd");
        dump.erase("store");
        dump.erase("log");
        return dump;
    }

    int wish_;
    std::unique_ptr<HeadlessGame> game_;
};

// Where in a ten-pull the pause comes: during the clip, with result `revealed` on the
// panel (1 to 10), or with the grid just up (11), before the frame that resets the
// thresholds for it.
constexpr int kDuringTheClip = 0;
constexpr int kGridJustUp = 11;

void playTenTo(Player& p, int where) {
    p.pressTen();
    if (where == kDuringTheClip) {
        return;
    }
    p.skipTheClip();
    for (int shown = 1; shown < where; ++shown) {
        p.tap();
    }
}

class PauseMidTenPull : public ::testing::TestWithParam<int> {};

TEST_P(PauseMidTenPull, SavesThePullAsItEndsAndTheRevealEndsThere) {
    const int wish = GetParam();
    // The pull seen to its grid, and the pause after.
    Player reference(wish);
    reference.pressTen();
    reference.finish();
    reference.game().frames(1);
    reference.game().pause();
    const std::string finished = reference.saved();
    ASSERT_FALSE(finished.empty());

    for (int where = kDuringTheClip; where <= kGridJustUp; ++where) {
        SCOPED_TRACE("pause at " + std::to_string(where) + " of wish " + std::to_string(wish));
        Player paused(wish);
        playTenTo(paused, where);
        paused.pauseAndLookAtTheScreen();
        EXPECT_EQ(paused.saved(), finished);

        // The reveal goes on where it was and ends on the state the pause saved.
        const std::string savedMidway = paused.saved();
        paused.finish();
        paused.game().frames(1);
        EXPECT_EQ(text(live(paused.menu())), savedMidway) << "counted twice or not at all";
        paused.game().pause();
        EXPECT_EQ(paused.saved(), finished);
        EXPECT_EQ(paused.game().log().lines(), reference.game().log().lines());

        // A run that ends at the pause comes back to the finished pull.
        Player restarted(wish);
        playTenTo(restarted, where);
        restarted.game().pause();
        restarted.game().restart();
        EXPECT_EQ(text(live(restarted.menu())), finished);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWish, PauseMidTenPull, ::testing::Range(1, 9));

TEST(PauseMidTenPull, TwoPausesInOneRevealSaveTheSameFinishedPull) {
    Player reference(3);
    reference.pressTen();
    reference.finish();
    reference.game().frames(1);
    reference.game().pause();

    Player paused(3);
    playTenTo(paused, 2);
    paused.game().pause();
    const std::string first = paused.saved();
    paused.tap();
    paused.tap();
    paused.tap();
    paused.pauseAndLookAtTheScreen();
    EXPECT_EQ(paused.saved(), first);
    paused.finish();
    paused.game().frames(1);
    paused.game().pause();
    EXPECT_EQ(paused.saved(), reference.saved());
    EXPECT_EQ(paused.game().log().lines(), reference.game().log().lines());
}

TEST(PauseMidSinglePull, SavesWhatTheCloseLeaves) {
    // A five-star single resets the thresholds at its close; a three-star one leaves them
    // grown, whatever rolls the ten-pull before it left behind.
    for (int wish : {1, 4, 8}) {
        for (int roll : {0, 500}) {
            SCOPED_TRACE("wish " + std::to_string(wish) + ", roll " + std::to_string(roll));
            auto play = [&](Player& p) {
                p.pressTen();
                p.finish();
                p.game().frames(1);
                ASSERT_EQ(p.game().click("GridClose"), ClickResult::Clicked);
                p.game().frames(1);
                p.pressOne(roll);
            };
            Player reference(wish);
            play(reference);
            reference.finish();
            reference.game().pause();

            for (bool duringTheClip : {true, false}) {
                Player paused(wish);
                play(paused);
                if (!duringTheClip) {
                    paused.skipTheClip();
                }
                paused.pauseAndLookAtTheScreen();
                EXPECT_EQ(paused.saved(), reference.saved())
                    << "during the clip: " << duringTheClip;
                paused.finish();
                paused.game().pause();
                EXPECT_EQ(paused.saved(), reference.saved());
            }
        }
    }
}

// On a store that outlives the run, the end of every pull is saved as a pause there would
// save it, so a run that ends without a pause (a crash) loses at most the pull under way.
TEST(SaveAtPullEnd, TheClosedResultAndTheGridAreSavedAsAPauseWouldSaveThem) {
    TempFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.path();
    Player p(2, options);
    ASSERT_TRUE(p.game().savesToFile());

    p.pressOne(0);
    p.finish();
    const std::string afterSingle = p.saved();
    EXPECT_EQ(text(live(p.menu())), afterSingle);

    p.pressTen();
    p.skipTheClip();
    p.tap();
    EXPECT_EQ(p.saved(), afterSingle) << "a save before the pull has been seen to its end";
    p.finish();
    // Saved as the grid comes up, before the frame that resets the thresholds for it.
    const std::string atTheGrid = p.saved();
    EXPECT_NE(atTheGrid, afterSingle);
    p.game().pause();
    EXPECT_EQ(p.saved(), atTheGrid);
    p.game().frames(1);
    EXPECT_EQ(text(live(p.menu())), atTheGrid);

    // Gone without a pause: the next run starts from the grid.
    p.game().restart();
    EXPECT_EQ(text(live(p.menu())), atTheGrid);
}

TEST(SaveAtPullEnd, AStoreKeptInMemoryIsNotWrittenBeforeThePause) {
    // The pause writes the record, and the history beside it when the game keeps one.
    for (bool keepHistory : {false, true}) {
        SCOPED_TRACE("history kept: " + std::to_string(keepHistory));
        HeadlessOptions options;
        options.settings.keepHistory = keepHistory;
        Player p(2, options);
        const auto& store = dynamic_cast<const MemoryStore&>(p.game().store());
        const int writes = store.writes();
        p.pressOne(0);
        p.finish();
        p.pressTen();
        p.finish();
        EXPECT_EQ(store.writes(), writes);
        p.game().pause();
        EXPECT_EQ(store.writes(), writes + (keepHistory ? 2 : 1));
    }
}

// The whole story through the game binary on a real data folder: a pause after two
// reveals of a ten-pull whose five-star guarantee is due, a run that ends there, and a
// single pull that ends with the process gone before any pause.
TEST(PauseMidTenPull, ThroughTheBinaryTheNextRunHasTheWholePull) {
    TempFolder folder;
    const std::string script =
        "frames 1\nclick FirstLaunchEn\nframes 1\nset countWarp_1 40\n"
        "rolls 400 700 30 900 45 600 30 800 999 120\nclick PullTen_1\nframes 1\n"
        "click SkipBg\nwait 0.8\nclick BgLootTap\nwait 0.8\nclick BgLootTap\n"
        "pause\nrestart\ndump\n"
        "frames 1\nrolls 500\nclick PullOne_1\nframes 1\nclick SkipBg\nwait 0.8\n"
        "click BgLootTap\nrestart\ndump\n";
    std::ofstream(folder / "pulls.ws") << script;
    const std::string command = std::string(WISHWELL_BINARY) + " --headless --seed 3 --data-dir " +
                                (folder / "data").string() + " --script " +
                                (folder / "pulls.ws").string() + " 2>&1";
    std::vector<nlohmann::json> dumps;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // A dump is one line of any length: read it whole, not in buffer-sized pieces.
        std::array<char, 1 << 16> chunk{};
        std::string line;
        while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
            line += chunk.data();
            if (line.back() != '\n') {
                continue;
            }
            out += line;
            if (line[0] == '{') {
                dumps.push_back(nlohmann::json::parse(line));
            }
            line.clear();
        }
        EXPECT_EQ(pclose(pipe), 0) << out;
    }
    ASSERT_EQ(dumps.size(), 2U) << out;

    auto collection = [](const nlohmann::json& fields) {
        int all = 0;
        int fiveStars = 0;
        for (const auto& [name, value] : fields.items()) {
            if (name.rfind("coun", 0) == 0 && name.rfind("count", 0) != 0) {
                all += value.get<int>();
                if (name.find("5star") != std::string::npos) {
                    fiveStars += value.get<int>();
                }
            }
        }
        return std::pair{all, fiveStars};
    };
    const nlohmann::json& afterPause = dumps[0]["fields"];
    EXPECT_EQ(collection(afterPause), (std::pair{10, 1}));
    EXPECT_EQ(afterPause["countWarp_1"], 0);
    EXPECT_EQ(afterPause["garantFiveStar"], 6);
    EXPECT_EQ(afterPause["garantFoStar"], 7);
    EXPECT_EQ(afterPause["countBillets"], 160 - 8);
    EXPECT_EQ(afterPause["countStartWarp"], 50 - 10);

    const nlohmann::json& afterCrash = dumps[1]["fields"];
    EXPECT_EQ(collection(afterCrash).first, 11);
    EXPECT_EQ(afterCrash["countBillets"], 160 - 9);
}

}  // namespace
}  // namespace ww::testing
