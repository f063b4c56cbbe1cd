// The pity line and the odds screen on the real scene: what they say for the wish on show
// and its pity (hand-worked figures where the rules give them plainly, the odds module's
// everywhere else), that they follow the pulls and the language, the calculator, and that
// looking at the odds changes nothing of the game.
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "content/item_names.h"
#include "headless/script_runner.h"
#include "odds/pity_outlook.h"
#include "odds/wish_odds.h"
#include "presentation/item_catalogue.h"
#include "screens/odds_script.h"
#include "screens/odds_words.h"
#include "view/input_mapper.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// Words of some language: Latin or Cyrillic letters, or Chinese characters.
bool hasWords(const std::string& text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalpha(c) != 0 || c == 0xD0 || c == 0xD1 || (c >= 0xE3 && c <= 0xE9)) {
            return true;
        }
    }
    return false;
}

class OddsFixture : public MenuFixture {
  protected:
    OddsScript& odds() { return *game.object("Odds_Bg").get<OddsScript>(); }

    odds::PityState stateOf(int wish) {
        return {.garantFiveStar = menu().garantFiveStar,
                .garantFoStar = menu().garantFoStar,
                .wishPulls = menu().*wishRow(wish).pulls};
    }
    // The odds as the module works them out for the game's state now, far enough for the
    // most the calculator buys.
    odds::WishOdds expected(int wish) { return odds::wishOdds(wish, stateOf(wish), 2000); }

    void setPity(int five) {
        menu().garantFiveStar = five;
        menu().garantFoStar = five + 1;
    }

    // A single pull on the wish on show, played to its result and closed.
    void singlePull(int wish, int roll) {
        game.random().queue(roll);
        tap("PullOne_" + std::to_string(wish));
        game.wait(6.5);
        ASSERT_TRUE(visible("BgLoot"));
        tap("BgLootTap");
        frame(2);
        ASSERT_FALSE(visible("BgLoot"));
    }
    // A ten-pull on the wish on show with these rolls, played to its grid and closed.
    void tenPull(int wish, const std::vector<int>& rolls) {
        for (int r : rolls) {
            game.random().queue(r);
        }
        tap("PullTen_" + std::to_string(wish));
        game.wait(6.5);
        menu().SkipCloseSummonCheck();
        frame(3);
        ASSERT_TRUE(visible("GetLootBgEndx10"));
        tap("GridClose");
        frame(2);
    }

    int fiveStarsCounted() {
        int n = 0;
        for (catalogue::ItemClass cls :
             {catalogue::ItemClass::Hero5, catalogue::ItemClass::Card5}) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
                n += menu().*catalogue::counterField(cls, k);
            }
        }
        return n;
    }

    void openOdds() {
        tap("OddsButton");
        frame();
        ASSERT_TRUE(visible("Odds_Bg"));
    }
    void escape() {
        InputMapper mapper(game.scene(), game.engine());
        DriverEvent e;
        e.type = DriverEvent::Type::Key;
        e.key = DriverKey::Back;
        game.engine().frame(game.now(), [&] { mapper.handle(e); });
        frame();
    }
};

// ---------------------------------------------------------------------------------------
// The pity line on the menu.

struct LineCase {
    const char* name;
    int language;
    int wish;
    int five;  // garantFiveStar; garantFoStar is one above unless `four` says otherwise
    int four;
    int wishPulls;
    const char* text;
};

class PityLineFixture : public OddsFixture {
  protected:
    // The case's wish on show with its pity and pull counter, and a frame to write the line.
    void showCase(const LineCase& c) {
        pickWish(c.wish);
        setPity(c.five);
        if (c.four != 0) {
            menu().garantFoStar = c.four;
        }
        menu().*wishRow(c.wish).pulls = c.wishPulls;
        frame();
    }
};

class PityLineCases : public PityLineFixture, public ::testing::WithParamInterface<LineCase> {};

// A single pull raises the threshold before it rolls: from rest (6) it takes rolls 0..7,
// 0.8 %; each miss adds a roll, up to 0..16 at the cap, 1.7 %. Wish 1's counter brings its
// sure five-star with the ten-pull that takes it to 50.
TEST_P(PityLineCases, SaysThePityOfTheWishOnShow) {
    const LineCase& c = GetParam();
    chooseLanguage(c.language);
    showCase(c);
    ASSERT_TRUE(visible("PityPanel"));
    EXPECT_EQ(text("PityText"), c.text);
}

const LineCase kLineCases[] = {
    {"RestOnWish2", 2, 2, 6, 0, 0,
     "Next pull: 0.8\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up to "
     "1.7\u00A0%"},
    {"OneBelowTheTop", 2, 3, 14, 0, 0,
     "Next pull: 1.6\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up to "
     "1.7\u00A0%"},
    // One below the cap the pull's own raise already takes it to the top.
    {"AtTheTopAfterTheRaise", 2, 3, 15, 0, 0,
     "Next pull: 1.7\u00A0% for a five-star, as high as it climbs"},
    {"AtTheCap", 2, 8, 16, 0, 0, "Next pull: 1.7\u00A0% for a five-star, as high as it climbs"},
    {"Wish1Fresh", 2, 1, 6, 0, 0,
     "Next pull: 0.8\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up to "
     "1.7\u00A0%\nTen-pulls to a sure five-star: 5"},
    {"Wish1AfterSingles", 2, 1, 6, 0, 9,
     "Next pull: 0.8\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up to "
     "1.7\u00A0%\nTen-pulls to a sure five-star: 5"},
    {"Wish1NextTenPull", 2, 1, 16, 0, 40,
     "Next pull: 1.7\u00A0% for a five-star, as high as it climbs\n"
     "The next ten-pull brings a sure five-star"},
    {"Russian", 1, 1, 6, 0, 20,
     "Следующий призыв: 0,8\u00A0% на пять звёзд, +0,1\u00A0% за каждый призыв без них, до "
     "1,7\u00A0%\nДесятикратных призывов до верных пяти звёзд: 3"},
    {"Chinese", 3, 5, 10, 0, 0, "下一抽出五星：1.2%，每次未出五星 +0.1%，最高 1.7%"},
    // A hand-edited save: the game then plays rules the odds do not model.
    {"NotAPairPlayMakes", 2, 2, 6, 20, 0, "The odds show again after the next five-star"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PityLineCases, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

// One game through every case twice, in turn: the line keeps the words of the last few
// readings, and they must answer only for the reading they were worked out for (the same
// pity on another wish, in another language or with another counter on wish 1).
TEST_F(PityLineFixture, TheLineIsRightWhenThePityComesBack) {
    for (int round = 0; round < 2; ++round) {
        for (const LineCase& c : kLineCases) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            if (menu().language == 0) {
                chooseLanguage(c.language);
            } else {
                menu().SetLanguage(c.language);
            }
            showCase(c);
            EXPECT_EQ(text("PityText"), c.text);
        }
    }
}

// The line's first wish is not wish 1: once the menu moves to wish 1, its pull counter
// still reaches the line, frame by frame (the wish's row is kept between frames).
TEST_F(PityLineFixture, TheGuaranteeCounterReachesTheLineAfterAnotherWish) {
    frame();
    tap("FirstLaunchEn");
    menu().ChangeWish(1);  // wish 2 before the line's first frame
    frame();
    ASSERT_TRUE(startsWith(text("PityText"), "Next pull: 0.8"));
    const std::string rest =
        "Next pull: 0.8\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up to "
        "1.7\u00A0%\n";
    pickWish(1);
    const std::pair<int, const char*> kCounters[] = {
        {0, "Ten-pulls to a sure five-star: 5"},
        {20, "Ten-pulls to a sure five-star: 3"},
        {40, "The next ten-pull brings a sure five-star"},
        {0, "Ten-pulls to a sure five-star: 5"},
    };
    for (const auto& [pulls, guarantee] : kCounters) {
        menu().countWarp_1 = pulls;
        frame();
        EXPECT_EQ(text("PityText"), rest + guarantee) << "countWarp_1 " << pulls;
    }
}

// The outlook's count of ten-pulls against the game itself: ten-pulls that roll no
// five-star, until the guarantee brings one.
TEST_F(OddsFixture, TheGuaranteeComesWithTheTenPullTheLineNames) {
    chooseLanguage(2);
    for (const int start : {0, 9, 10, 39, 40, 49, 55, -15}) {
        SCOPED_TRACE("countWarp_1 " + std::to_string(start));
        menu().countWarp_1 = start;
        menu().countBillets = 1'000'000;
        menu().countStartWarp = 1'000'000;
        menu().maxDropRare = 0;
        setPity(6);
        const auto said = odds::pityOutlook(1, stateOf(1)).tenPullsToGuarantee;
        ASSERT_TRUE(said.has_value());
        int came = 0;
        for (int tenPull = 1; tenPull <= 10 && came == 0; ++tenPull) {
            const int fivesBefore = fiveStarsCounted();
            for (int i = 0; i < kTenPullResults; ++i) {
                game.random().queue(999);
            }
            menu().Summon_x10();
            for (int i = 0; i < kTenPullResults; ++i) {
                menu().CloseOneSummon();
            }
            menu().GetLootBgEndx10->setShown(false);
            if (fiveStarsCounted() > fivesBefore) {
                came = tenPull;
            }
        }
        EXPECT_EQ(came, *said);
    }
    // A counter no play makes, so far below that the count would mean nothing: not said.
    menu().countWarp_1 = -100'000;
    EXPECT_FALSE(odds::pityOutlook(1, stateOf(1)).tenPullsToGuarantee.has_value());
    EXPECT_FALSE(odds::pityOutlook(2, stateOf(2)).tenPullsToGuarantee.has_value());
}

TEST_F(OddsFixture, TheLineFollowsThePulls) {
    chooseLanguage(2);
    pickWish(1);
    frame();
    const std::string fresh = text("PityText");
    EXPECT_NE(fresh.find("Next pull: 0.8\u00A0%"), std::string::npos) << fresh;

    // A three-star single pull: one more roll next time; the single pull counts towards the
    // guarantee too (1, then 11 .. 51 takes five ten-pulls).
    singlePull(1, 999);
    EXPECT_EQ(text("PityText"),
              "Next pull: 0.9\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up "
              "to 1.7\u00A0%\nTen-pulls to a sure five-star: 5");

    // A ten-pull without a five-star sends the threshold to its cap.
    tenPull(1, std::vector<int>(kTenPullResults, 999));
    EXPECT_EQ(text("PityText"),
              "Next pull: 1.7\u00A0% for a five-star, as high as it climbs\n"
              "Ten-pulls to a sure five-star: 4");

    // A five-star sets it back to rest.
    singlePull(1, 0);
    EXPECT_EQ(text("PityText"),
              "Next pull: 0.8\u00A0% for a five-star, +0.1\u00A0% with each pull that misses, up "
              "to 1.7\u00A0%\nTen-pulls to a sure five-star: 4");

    // Another wish, another line: wish 2 has no guarantee.
    pickWish(2);
    frame();
    EXPECT_EQ(text("PityText").find('\n'), std::string::npos);
}

TEST_F(OddsFixture, NoLineBeforeALanguageIsChosen) {
    frame(2);
    EXPECT_FALSE(shown("PityPanel"));
    chooseLanguage(3);
    EXPECT_TRUE(visible("PityPanel"));
    EXPECT_EQ(text("OddsButtonText"), "概率");
}

// ---------------------------------------------------------------------------------------
// The odds screen.

// Every figure on the screen against the odds module, for every wish in both modes.
TEST_F(OddsFixture, ShowsTheModulesOddsForEveryWishInBothModes) {
    chooseLanguage(2);
    for (int wish = 1; wish <= kWishCount; ++wish) {
        SCOPED_TRACE("wish " + std::to_string(wish));
        pickWish(wish);
        setPity(6 + wish);  // a different pity on each
        menu().*wishRow(wish).pulls = 10 * wish;
        openOdds();
        const odds::WishOdds o = expected(wish);
        ASSERT_TRUE(odds().shownOdds().has_value());
        EXPECT_EQ(odds().shownOdds()->wish, wish);
        EXPECT_EQ(text("OddsWishText"), content::wishTitle(wish, 2));
        EXPECT_EQ(text("OddsNextSingle"), "Next single pull: 5✦ " +
                                              percentText(o.nextSingle.five, 2, 2) + " · 4✦ " +
                                              percentText(o.nextSingle.four, 2, 2) + " · 3✦ " +
                                              percentText(o.nextSingle.three, 2, 2));
        EXPECT_EQ(text("OddsNextTen"),
                  "Next ten-pull: a five-star " + percentText(o.nextTenFive, 2, 2) +
                      " · four-star or better " + percentText(o.nextTenFourOrMore, 2, 2));
        const WishRow& row = wishRow(wish);
        for (int mode : {OddsScript::kSingle, OddsScript::kTen}) {
            tap(mode == OddsScript::kSingle ? "OddsSingleTab" : "OddsTenTab");
            frame();
            const odds::ModeOdds& m = mode == OddsScript::kSingle ? o.single : o.ten;
            for (std::size_t r = 0; r < OddsScript::kTableRows.size(); ++r) {
                const auto n = static_cast<std::size_t>(OddsScript::kTableRows[r]);
                const std::string cell = "OddsTableCells[" + std::to_string(r * 3);
                EXPECT_EQ(text(cell + "]"), std::to_string(n));
                EXPECT_EQ(text("OddsTableCells[" + std::to_string(r * 3 + 1) + "]"),
                          percentText(m.fiveStar.within[n - 1], 2, 2));
                EXPECT_EQ(text("OddsTableCells[" + std::to_string(r * 3 + 2) + "]"),
                          m.featured ? percentText(m.featured->within[n - 1], 2, 2) : "—");
            }
            // The columns stand as tall as their chances on the chart's floor.
            const Rect area = odds().ChartArea;
            for (int i : {0, 9, OddsScript::kChartColumns - 1}) {
                const auto n = static_cast<std::size_t>((i + 1) * OddsScript::kChartStep);
                const Rect five = game.object("OddsFiveBars[" + std::to_string(i) + "]").rect();
                EXPECT_FLOAT_EQ(five.h, static_cast<float>(m.fiveStar.within[n - 1]) * area.h);
                EXPECT_FLOAT_EQ(five.y + five.h, area.y + area.h);
                const SceneObject& featured =
                    game.object("OddsFeaturedBars[" + std::to_string(i) + "]");
                EXPECT_EQ(featured.isVisible(), m.featured.has_value());
                if (m.featured) {
                    EXPECT_FLOAT_EQ(featured.rect().h,
                                    static_cast<float>(m.featured->within[n - 1]) * area.h);
                }
            }
            if (m.featuredShare) {
                EXPECT_EQ(
                    text("OddsFeaturedText"),
                    "Featured: " +
                        std::string(content::itemName(row.featuredClass, row.featuredItem, 2)) +
                        ", " + percentText(*m.featuredShare, 2, 2) + " of the five-stars");
            } else {
                EXPECT_EQ(text("OddsFeaturedText"), "This wish has no featured item");
            }
            const RateUp& rateUp = row.heroRateUp.show != nullptr ? row.heroRateUp : row.cardRateUp;
            for (std::size_t k = 0; k < OddsScript::kRateUps; ++k) {
                const std::string name = "OddsRateUpTexts[" + std::to_string(k) + "]";
                ASSERT_EQ(visible(name), rateUp.show != nullptr) << name;
                if (rateUp.show == nullptr) {
                    continue;
                }
                const content::ItemClass cls = rateUp.show->itemClass;
                double share = 0.0;
                for (const odds::ItemShare& s : m.items.four) {
                    if (s.itemClass == cls && s.item == rateUp.items[k]) {
                        share = s.share;
                    }
                }
                EXPECT_GT(share, 0.0) << name;
                EXPECT_EQ(text(name), std::string(content::itemName(cls, rateUp.items[k], 2)) +
                                          ": " + percentText(share, 2, 2));
            }
            EXPECT_EQ(text("OddsCalcFiveText"),
                      "A five-star among them: " +
                          percentText(m.fiveStar.within[OddsScript::kFirstCount - 1], 2, 2));
        }
        tap("OddsSingleTab");
        tap("OddsClose");
        frame();
    }
}

// The rules give the first figures plainly: a single pull from rest takes rolls 0..7 for a
// five-star, 8..51 for a four-star and the 948 others for a three-star; a ten-pull always
// holds a four-star or better.
TEST_F(OddsFixture, SpeaksEveryLanguage) {
    struct Words {
        int language;
        const char* title;
        const char* next;
        const char* ten;
    };
    const Words words[] = {
        {1, "ШАНСЫ",
         "Следующий одиночный призыв: 5✦ 0,80\u00A0% · 4✦ 4,40\u00A0% · 3✦ 94,80\u00A0%",
         "четыре и выше 100\u00A0%"},
        {2, "ODDS", "Next single pull: 5✦ 0.80\u00A0% · 4✦ 4.40\u00A0% · 3✦ 94.80\u00A0%",
         "four-star or better 100\u00A0%"},
        {3, "概率", "下一次单抽：5✦ 0.80% · 4✦ 4.40% · 3✦ 94.80%", "四星及以上 100%"},
    };
    chooseLanguage(2);
    pickWish(2);
    openOdds();
    std::map<std::string, std::string> before;
    for (const Words& w : words) {
        SCOPED_TRACE(w.language);
        menu().SetLanguage(w.language);
        frame();
        EXPECT_EQ(text("OddsTitle"), w.title);
        // A new language puts the menu back on wish 1, and the odds follow it there.
        EXPECT_EQ(text("OddsWishText"), content::wishTitle(1, w.language));
        EXPECT_EQ(text("OddsNextSingle"), w.next);
        EXPECT_NE(text("OddsNextTen").find(w.ten), std::string::npos) << text("OddsNextTen");
        // Every word on the screen is written, and none stays from the language before.
        std::map<std::string, std::string> now;
        for (const SceneObject* o : game.scene().objects()) {
            const auto* label = o->get<TextLabel>();
            if (label != nullptr && o->isVisible() && startsWith(o->name(), "Odds")) {
                EXPECT_FALSE(label->text().empty()) << o->name();
                now[o->name()] = label->text();
            }
        }
        for (const auto& [name, earlier] : before) {
            if (hasWords(earlier)) {
                EXPECT_NE(now[name], earlier) << name << " stayed in the language before";
            }
        }
        before = now;
    }
}

TEST_F(OddsFixture, FollowsThePullsAndClosesWithEscape) {
    chooseLanguage(2);
    pickWish(5);
    openOdds();
    const std::string fresh = text("OddsNextSingle");
    const std::string freshTable = text("OddsTableCells[10]");
    escape();
    ASSERT_FALSE(visible("Odds_Bg")) << "Escape reaches the close control";

    singlePull(5, 999);
    singlePull(5, 999);
    openOdds();
    const odds::WishOdds o = expected(5);
    EXPECT_EQ(o.state.garantFiveStar, 8);
    EXPECT_NE(text("OddsNextSingle"), fresh);
    EXPECT_TRUE(startsWith(text("OddsNextSingle"), "Next single pull: 5✦ 1.00\u00A0%"))
        << text("OddsNextSingle");
    EXPECT_NE(text("OddsTableCells[10]"), freshTable);
    EXPECT_EQ(text("OddsTableCells[10]"), percentText(o.single.fiveStar.within[99], 2, 2));

    // Changed while the screen is up (a script, a restored state): it follows at once.
    setPity(16);
    frame();
    EXPECT_TRUE(startsWith(text("OddsNextSingle"), "Next single pull: 5✦ 1.70\u00A0%"))
        << text("OddsNextSingle");
    // A pair play never makes: no figures, a word instead.
    menu().garantFoStar = 30;
    frame();
    EXPECT_FALSE(visible("OddsBody"));
    EXPECT_EQ(text("OddsNotModelledText"), "The odds show again after the next five-star");
    EXPECT_FALSE(odds().shownOdds().has_value());
    menu().garantFoStar = 17;
    frame();
    EXPECT_TRUE(visible("OddsBody"));
    EXPECT_FALSE(visible("OddsNotModelledText"));
}

// ---------------------------------------------------------------------------------------
// The calculator.

struct CalcCase {
    const char* name;
    int wish;
    int mode;
    int unit;
    std::vector<int> steps;  // the stepper buttons pressed, from the first count of 10
    int count;
    const char* spend;
    int pulls;  // whose chance it shows
};

class Calculator : public OddsFixture, public ::testing::WithParamInterface<CalcCase> {};

std::string stepButton(int by) {
    return by == -10  ? "OddsMinus10"
           : by == -1 ? "OddsMinus1"
           : by == 1  ? "OddsPlus1"
                      : "OddsPlus10";
}

// Wish 1 takes 8 passes and 10 attempts for a ten-pull, one of each for a single pull;
// wish 2 takes 10 passes and no attempts.
TEST_P(Calculator, ReadsTheChanceOfWhatTheCountBuys) {
    const CalcCase& c = GetParam();
    chooseLanguage(2);
    pickWish(c.wish);
    setPity(9);
    openOdds();
    tap(c.mode == OddsScript::kTen ? "OddsTenTab" : "OddsSingleTab");
    tap(c.unit == OddsScript::kPasses ? "OddsUnitPasses" : "OddsUnitPulls");
    for (int by : c.steps) {
        tap(stepButton(by));
    }
    frame();
    EXPECT_EQ(text("OddsCountText"), std::to_string(c.count));
    EXPECT_EQ(text("OddsSpendText"), c.spend);
    const odds::WishOdds o = expected(c.wish);
    const odds::ModeOdds& m = c.mode == OddsScript::kTen ? o.ten : o.single;
    const auto at = static_cast<std::size_t>(c.pulls - 1);
    EXPECT_EQ(
        text("OddsCalcFiveText"),
        "A five-star among them: " +
            (c.pulls == 0 ? percentText(0.0, 2, 2) : percentText(m.fiveStar.within[at], 2, 2)));
    if (m.featured) {
        EXPECT_EQ(text("OddsCalcFeaturedText"),
                  "The featured item among them: " +
                      (c.pulls == 0 ? percentText(0.0, 2, 2)
                                    : percentText(m.featured->within[at], 2, 2)));
    } else {
        EXPECT_EQ(text("OddsCalcFeaturedText"), "This wish has no featured item");
    }
    // The chart's marker stands at those pulls while they are on it.
    const SceneObject& marker = game.object("OddsChartMarker");
    EXPECT_EQ(marker.isVisible(), c.pulls >= 1 && c.pulls <= OddsScript::kChartPulls);
    if (marker.isVisible()) {
        const Rect area = odds().ChartArea;
        EXPECT_FLOAT_EQ(marker.rect().x + marker.rect().w / 2.0F,
                        area.x + area.w * static_cast<float>(c.pulls) / OddsScript::kChartPulls);
    }
}

const std::vector<int> kManyUp(110, 10);

const CalcCase kCalcCases[] = {
    {"SinglePulls",
     1,
     OddsScript::kSingle,
     OddsScript::kPulls,
     {10, 1},
     21,
     "Single pulls: 21 · passes: 21 · attempts: 21",
     21},
    {"PullsInTenPulls",
     1,
     OddsScript::kTen,
     OddsScript::kPulls,
     {10, 1},
     21,
     "Ten-pulls: 3 · pulls: 21 · passes: 24 · attempts: 30",
     21},
    {"PassesInTenPulls",
     1,
     OddsScript::kTen,
     OddsScript::kPasses,
     {10, 1},
     21,
     "Ten-pulls: 2 · pulls: 20 · passes: 16 · attempts: 20",
     20},
    {"PassesShortOfATenPull",
     2,
     OddsScript::kTen,
     OddsScript::kPasses,
     {-1},
     9,
     "Ten-pulls: 0 · pulls: 0 · passes: 0",
     0},
    {"PassesInSinglePulls",
     2,
     OddsScript::kSingle,
     OddsScript::kPasses,
     {-10, 1, 1},
     3,
     "Single pulls: 3 · passes: 3",
     3},
    {"NeverBelowOne",
     3,
     OddsScript::kSingle,
     OddsScript::kPulls,
     {-10, -10, -1},
     1,
     "Single pulls: 1 · passes: 1",
     1},
    {"NeverAboveTheMost", 3, OddsScript::kSingle, OddsScript::kPulls, kManyUp,
     OddsScript::kMostCount, "Single pulls: 1000 · passes: 1000", 1000},
    // The most passes on wish 1 buy 125 ten-pulls: past the thousand pulls of the table.
    {"TheMostPassesOnWish1", 1, OddsScript::kTen, OddsScript::kPasses, kManyUp,
     OddsScript::kMostCount, "Ten-pulls: 125 · pulls: 1250 · passes: 1000 · attempts: 1250", 1250},
};

INSTANTIATE_TEST_SUITE_P(Cases, Calculator, ::testing::ValuesIn(kCalcCases),
                         [](const ::testing::TestParamInfo<CalcCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------
// Looking at the odds changes nothing.

std::string playedRecord(bool lookAtTheOdds) {
    HeadlessGame game;
    std::ostringstream out;
    ScriptRunner runner(game, out);
    std::string script =
        "frames 1\nclick FirstLaunchRu\nframes 1\n"
        "click PullOne_1\nwait 6.5\nclick BgLootTap\nframes 2\n"
        "click PullTen_1\nwait 6.5\ncall SkipCloseSummonCheck\nframes 3\nclick GridClose\n"
        "frames 2\nclick WishButtons[1]\nframes 1\n";
    if (lookAtTheOdds) {
        script +=
            "click OddsButton\nframes 2\nclick OddsTenTab\nclick OddsUnitPasses\n"
            "click OddsPlus10\nclick OddsMinus1\nframes 2\nclick OddsSingleTab\n"
            "call OddsScript.ChangeCount 500\nframes 2\nclick OddsClose\nframes 1\n";
    }
    script +=
        "click PullTen_2\nwait 6.5\ncall SkipCloseSummonCheck\nframes 3\nclick GridClose\n"
        "frames 2\nclick PullOne_2\nwait 6.5\nclick BgLootTap\nframes 2\npause\n";
    std::istringstream in(script);
    std::ostringstream errors;
    EXPECT_EQ(runner.run(in, "session", errors), 0) << errors.str();
    return game.store().getString("QQXD", "") + "\n" + game.store().getString("History", "");
}

TEST(OddsMustNotChange, TheSameScriptSavesTheSameRecordWithOrWithoutTheOdds) {
    const std::string without = playedRecord(false);
    const std::string with = playedRecord(true);
    ASSERT_GT(without.size(), 100U);
    EXPECT_EQ(with, without);
}

}  // namespace
}  // namespace ww::testing
