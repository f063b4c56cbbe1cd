// The history screen on the real scene: newest first, the wish and rarity filters, the
// pages and their ends, what a row shows in each language, the statistics tab with and
// without exact odds, and Escape reaching its close control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/item_names.h"
#include "escape_key.h"
#include "headless/headless_game.h"
#include "history/exact_luck_odds.h"
#include "history/history_script.h"
#include "history/luck.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "presentation/item_catalogue.h"
#include "screens/history_screen_script.h"
#include "screens/phrase.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

// Plays pulls with chosen rarity rolls in a headless game, then reads the history screen back
// through the names of its scene objects. Pulls go straight to the menu script, while the screen
// is mostly worked by taps on its controls, so the tests cover the wiring between buttons, history
// and labels. A frame runs after nearly every action, because labels and rows are checked as they
// stand after an update. The luck lines are tested twice: against simple odds that can be worked
// out by hand, and against the exact odds the scene supplies.
constexpr int kFiveStarRoll = 0;
// The two rolls sit at opposite ends: 0 gives a five-star and 999 a three-star, and the first test
// asserts the five-star before it relies on it.
constexpr int kThreeStarRoll = 999;

// GoogleTest builds a new fixture object for each test, so every test begins with its own game and
// an empty history, and the counts and pities below start from nothing.
class HistoryScreen : public ::testing::Test {
  protected:
    // Sets language 2, whose texts are the English ones expected below, and runs a frame so that
    // the labels have followed before a test reads them.
    void SetUp() override {
        game.frames(2);
        game.menu().SetLanguage(2);
        game.frames(1);
    }

    // One single pull on `wish` whose rarity roll is `roll`, revealed and closed.
    void pull(int wish, int roll) {
        // Both counters are refilled on every call, so a long series of pulls cannot stop for want
        // of passes or attempts.
        MenuScript& m = game.menu();
        m.countBillets = 1000;
        m.countStartWarp = 1000;
        // The roll has to be queued before Summon, which is where the pull draws it; queued later
        // it would be left for the next pull.
        game.random().queue(roll);
        m.Summon(wishRow(wish).singleStep());
        game.frames(1);
        m.CloseOneSummon();
        game.frames(1);
    }

    // Clicks by object name and fails unless the click was accepted. An ASSERT in a helper returns
    // from the helper alone, so after a failed tap the calling test still runs on and may report
    // further failures.
    void tap(const std::string& name) {
        ASSERT_EQ(game.click(name), ClickResult::Clicked) << name;
        game.frames(1);
    }
    void open() { tap("HistoryButton"); }

    // Looked up by name at every call rather than kept in a field, so the fixture holds no pointer
    // into the scene.
    HistoryScreenScript& screen() { return *game.object("HistoryBg").get<HistoryScreenScript>(); }
    const HistoryScript& history() { return *game.object("History").get<HistoryScript>(); }
    std::string text(const std::string& name) { return game.object(name).get<TextLabel>()->text(); }
    bool shown(const std::string& name) { return game.object(name).isVisible(); }

    HeadlessGame game;
};

// Three pulls on wishes 2, 3 and 2, with the five-star last. Row 0 is the newest and row 2 the
// oldest. The five-star shows pity 3 although it is just the second pull on wish 2, so the pull on
// wish 3 counts towards the same pity.
TEST_F(HistoryScreen, ListsTheNewestFirstWithPictureNameRarityAndPityInTheLanguage) {
    pull(2, kThreeStarRoll);
    pull(3, kThreeStarRoll);
    pull(2, kFiveStarRoll);
    open();
    const auto& results = history().history().results();
    ASSERT_EQ(results.size(), 3U);
    // Results are stored oldest first, the reverse of the screen, so the last stored result
    // belongs in row 0.
    const history::PullResult& newest = results.back();
    ASSERT_EQ(history::starsOf(newest.itemClass), 5);

    EXPECT_EQ(text("HistoryRowName[0]"), content::itemName(newest.itemClass, newest.item, 2));
    EXPECT_EQ(text("HistoryRowRarity[0]"), "Five stars ✦✦✦✦✦");
    EXPECT_EQ(text("HistoryRowPity[0]"), "pity 3");
    const Sprite* picture = game.object("HistoryRowPicture[0]").get<Image>()->sprite();
    ASSERT_NE(picture, nullptr);
    char number[8];
    // Sprite names end in an item number of at least two digits: item 7 of a class gives the class
    // key followed by "_07".
    std::snprintf(number, sizeof number, "_%02d", newest.item);
    EXPECT_EQ(picture->name(), std::string(catalogue::classKey(newest.itemClass)) + number);
    EXPECT_EQ(text("HistoryRowRarity[2]"), "Three stars ✦✦✦");
    EXPECT_EQ(text("HistoryRowPity[2]"), "pity 1");
    EXPECT_FALSE(shown("HistoryRow[3]")) << "three results fill three rows";
    EXPECT_FALSE(shown("HistoryEmpty"));

    // The settings change the language; the open list follows at the next frame.
    game.menu().SetLanguage(3);
    game.frames(1);
    EXPECT_EQ(text("HistoryRowName[0]"), content::itemName(newest.itemClass, newest.item, 3));
    EXPECT_EQ(text("HistoryRowRarity[0]"), "五星 ✦✦✦✦✦");
    EXPECT_EQ(text("HistoryRowPity[0]"), "保底 3");
    game.menu().SetLanguage(1);
    game.frames(1);
    EXPECT_EQ(text("HistoryRowRarity[0]"), "Пять звёзд ✦✦✦✦✦");
    EXPECT_EQ(text("M_HistoryText"), "ИСТОРИЯ");
}

// Checks both ends of the paging first, then runs a table of filter choices over the same 20
// results without making further pulls.
TEST_F(HistoryScreen, FiltersByWishAndRarityAndPagesToTheOldest) {
    // 20 results: wish 2 and wish 3 in turn, every fifth a five-star.
    for (int i = 0; i < 20; ++i) {
        // Even turns go to wish 2 and odd turns to wish 3, ten each. The five-stars fall on turns
        // 4, 9, 14 and 19, so each of the two wishes has two of them.
        pull(i % 2 == 0 ? 2 : 3, i % 5 == 4 ? kFiveStarRoll : kThreeStarRoll);
    }
    open();
    EXPECT_EQ(text("HistoryPageText"), "Page 1 of 3");
    // Page 1 holds the newest results, so there is nothing before it and the button back is
    // disabled; on page 3 the same holds for the button forward.
    EXPECT_FALSE(game.object("HistoryPagePrev").get<Button>()->interactable());
    tap("HistoryPageNext");
    tap("HistoryPageNext");
    game.frames(1);
    EXPECT_EQ(text("HistoryPageText"), "Page 3 of 3");
    EXPECT_FALSE(game.object("HistoryPageNext").get<Button>()->interactable());
    EXPECT_TRUE(shown("HistoryRow[3]"));
    EXPECT_FALSE(shown("HistoryRow[4]")) << "20 results leave 4 for the last page";
    EXPECT_EQ(text("HistoryRowPity[3]"), "pity 1") << "the very first result ends the list";

    // One filter choice and what the first page must then show. Negative wishSteps go backwards,
    // stars 0 means every rarity, and rows counts the visible rows of one page, not all matches.
    struct Case {
        int wishSteps;  // from every wish
        int stars;
        int rows;
        std::string wishText;
    };
    // Wish 2 has ten results, but a page holds 8 rows, hence 8 in the first case. One step back
    // from "All wishes" wraps round to wish 8, which has no results.
    const Case cases[] = {
        {2, 0, 8, std::string(content::wishTitle(2, 2))},
        {2, 5, 2, std::string(content::wishTitle(2, 2))},
        {3, 5, 2, std::string(content::wishTitle(3, 2))},
        {0, 5, 4, "All wishes"},
        {1, 3, 0, std::string(content::wishTitle(1, 2))},
        {-1, 0, 0, std::string(content::wishTitle(8, 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wishText + ", stars " + std::to_string(c.stars));
        // Steps forward until the filter is back at every wish, which works because the steps wrap
        // round after the last wish. The rarity is not reset here; each case sets its own below.
        while (screen().wishFilter() != 0) {
            screen().StepWishFilter(1);
        }
        for (int s = 0; s < std::abs(c.wishSteps); ++s) {
            tap(c.wishSteps > 0 ? "HistoryWishNext" : "HistoryWishPrev");
        }
        // The rarity buttons are numbered 0 for every rarity, then 1, 2 and 3 for three, four and
        // five stars, so 5 stars gives 5 - 2 = 3.
        tap("HistoryRarity[" + std::to_string(c.stars == 0 ? 0 : c.stars - 2) + "]");
        // The script counts pages from 0 while the label counts from 1, so page 0 is the one shown
        // as "Page 1".
        EXPECT_EQ(screen().page(), 0) << "a new filter starts on the newest page";
        EXPECT_EQ(text("HistoryWishText"), c.wishText);
        int rows = 0;
        for (int r = 0; r < HistoryScreenScript::kRowsPerPage; ++r) {
            rows += shown("HistoryRow[" + std::to_string(r) + "]") ? 1 : 0;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(shown("HistoryEmpty"), c.rows == 0);
    }
    // The last case matched nothing although results exist, and this text must differ from the one
    // for a history with no results at all.
    EXPECT_EQ(text("HistoryEmpty"), "No results for this choice");
}

// Nothing is pulled here, so the list has no rows, yet the page label still counts one page. After
// Escape the menu must be visible again, not just the history hidden.
TEST_F(HistoryScreen, EscapeClosesItAndAnEmptyHistorySaysSo) {
    open();
    EXPECT_TRUE(shown("HistoryEmpty"));
    EXPECT_EQ(text("HistoryEmpty"), "Nothing here yet: make a wish!");
    EXPECT_EQ(text("HistoryPageText"), "Page 1 of 1");
    pressEscape(game);
    EXPECT_FALSE(shown("HistoryBg"));
    EXPECT_TRUE(game.menu().MenuBg->isVisible());
}

// Odds of our own for the luck lines: every pull a five-star at one in four.
class EvenOdds final : public history::LuckOdds {
  public:
    // The wait is geometric: gap - 1 misses and then a hit. Gaps 1, 2 and 3 give 0.25, 0.1875 and
    // 0.140625. Wish and kind of pull are ignored, so the expected shares can be worked out by
    // hand.
    [[nodiscard]] double gapProbability(int, bool, int gap) const override {
        return std::pow(1.0 - kP, gap - 1) * kP;
    }
    [[nodiscard]] std::vector<double> fiveStarCountDistribution(int, bool,
                                                                int pulls) const override {
        // One entry for each possible count from 0 to pulls, hence the extra element. Before any
        // pull, a count of 0 is certain.
        std::vector<double> p(static_cast<std::size_t>(pulls) + 1, 0.0);
        p[0] = 1.0;
        for (int n = 0; n < pulls; ++n) {
            // Counts go downwards so that p[k - 1] still holds its value from before this pull;
            // going upwards would count one pull several times.
            for (std::size_t k = static_cast<std::size_t>(n) + 1; k > 0; --k) {
                p[k] = p[k] * (1.0 - kP) + p[k - 1] * kP;
            }
            // Updated last, since p[1] needs the old p[0]. After three pulls p holds 0.421875,
            // 0.421875, 0.140625 and 0.015625.
            p[0] *= 1.0 - kP;
        }
        return p;
    }
    static constexpr double kP = 0.25;
};

// Joins caption and value of each visible row as "caption = value", from top to bottom. Hidden
// rows are skipped, so an index into the result is a place among the shown lines, not a row
// number.
std::vector<std::string> statCaptions(HeadlessGame& game) {
    std::vector<std::string> out;
    for (int i = 0; i < HistoryScreenScript::kStatRows; ++i) {
        const SceneObject& row = game.object("HistoryStatRow[" + std::to_string(i) + "]");
        if (row.isVisible()) {
            out.push_back(game.object("HistoryStatCaption[" + std::to_string(i) + "]")
                              .get<TextLabel>()
                              ->text() +
                          " = " +
                          game.object("HistoryStatValue[" + std::to_string(i) + "]")
                              .get<TextLabel>()
                              ->text());
        }
    }
    return out;
}

bool anyStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& l : lines) {
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test that does not scan the whole line.
        if (l.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Reads the tab first over every wish without odds, then over wish 2 with EvenOdds. One five-star
// in four results gives 25.0%, and as it came third, the mean, shortest and longest gap are all 3.
TEST_F(HistoryScreen, TheStatisticsTabShowsTheFiguresTheCheckAndLuckOnlyWithOdds) {
    pull(2, kThreeStarRoll);
    pull(2, kThreeStarRoll);
    pull(2, kFiveStarRoll);
    pull(3, kThreeStarRoll);
    screen().Odds = nullptr;  // the page as it is without an odds module
    open();
    tap("HistoryStatsTab");
    game.frames(1);
    EXPECT_FALSE(shown("HistoryResultsPage"));
    std::vector<std::string> lines = statCaptions(game);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Results = 4");
    EXPECT_EQ(lines[2], "Star passes spent = 4");
    EXPECT_EQ(lines[4], "✦✦✦✦✦ · ✦✦✦✦ = 1 · 0");
    EXPECT_EQ(lines[5], "Between ✦✦✦✦✦: mean (shortest–longest) = 3.0 (3–3)");
    EXPECT_TRUE(anyStartsWith(lines, "Honest odds (single pulls at the usual pity: 4) = "));
    EXPECT_TRUE(anyStartsWith(lines, "✦✦✦✦✦: got 25.0%, published "))
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyStartsWith(lines, "Luck")) << "no odds, no luck lines";

    EvenOdds odds;
    // The screen keeps just this pointer, so the odds object has to live through every frame that
    // draws the tab.
    screen().Odds = &odds;
    tap("HistoryStatsWishNext");  // wish 1: nothing there
    tap("HistoryStatsWishNext");  // wish 2
    game.frames(1);
    EXPECT_EQ(text("HistoryStatsWishText"), content::wishTitle(2, 2));
    lines = statCaptions(game);
    EXPECT_EQ(lines[0], "Results = 3");
    // A gap of 3: 0.25 + 0.1875 of players wait less, 0.140625 the same (half counted).
    EXPECT_TRUE(anyStartsWith(lines, "Latest ✦✦✦✦✦ at pity 3 = luckier than 49.2% of players"))
        << ::testing::PrintToString(lines);
    // One in three: 0.421875 of players get none, as many one (half counted).
    EXPECT_TRUE(anyStartsWith(lines, "✦✦✦✦✦ in 3 single pulls = luckier than 63.3% of players"))
        << ::testing::PrintToString(lines);
}

// Compares the lines on screen with the same luck functions called directly on a separate
// ExactLuckOdds. The ten-pull's rolls are not queued, so its five-stars are read from the history
// instead of being written into the test.
TEST_F(HistoryScreen, TheLuckLinesAreTheSceneSExactOddsOfThisHistory) {
    pull(2, kThreeStarRoll);
    pull(2, kFiveStarRoll);
    pull(2, kThreeStarRoll);
    pull(2, kThreeStarRoll);
    MenuScript& m = game.menu();
    m.countBillets = 1000;
    m.Summon_x10_2();
    game.frames(1);
    // One close for each of the ten results, which ends the reveal at the grid; the grid is then
    // hidden before the history button is tapped.
    for (int step = 0; step < kTenPullResults; ++step) {
        m.CloseOneSummon();
        game.frames(1);
    }
    m.GetLootBgEndx10->setShown(false);
    game.frames(1);
    int tenFives = 0;
    const history::PullResult* latestFive = nullptr;
    // Results run from oldest to newest, so the last match is the latest five-star, whether it
    // came from a single pull or from the ten-pull. The single five-star makes sure there is one.
    for (const history::PullResult& r : history().history().results()) {
        if (history::starsOf(r.itemClass) == 5) {
            latestFive = &r;
            tenFives += r.tenPull ? 1 : 0;
        }
    }
    ASSERT_NE(latestFive, nullptr);

    ASSERT_NE(screen().Odds, nullptr) << "the scene gives the screen its exact odds";
    open();
    tap("HistoryStatsTab");
    tap("HistoryStatsWishNext");
    tap("HistoryStatsWishNext");  // wish 2
    game.frames(1);
    const std::vector<std::string> lines = statCaptions(game);

    const history::ExactLuckOdds exact;
    auto luckier = [](double share) {
        return "luckier than " + percentText(share, 2) + " of players";
    };
    const std::string gap =
        "Latest ✦✦✦✦✦ at pity " + std::to_string(latestFive->pity) + " = " +
        luckier(history::gapLuck(exact, 2, latestFive->tenPull, latestFive->pity));
    // Single pulls and ten-pull results are judged apart: here one five-star in 4 singles, and
    // below tenFives in the 10 results of the ten-pull.
    const std::string singles =
        "✦✦✦✦✦ in 4 single pulls = " + luckier(history::countLuck(exact, 2, false, 4, 1));
    const std::string tens = "✦✦✦✦✦ in 10 ten-pull results = " +
                             luckier(history::countLuck(exact, 2, true, 10, tenFives));
    for (const std::string& want : {gap, singles, tens}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end())
            << want << " in " << ::testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace ww::testing
