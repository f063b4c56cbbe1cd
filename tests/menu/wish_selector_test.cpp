// The wish selector: the background and pull controls follow the chosen wish and the
// language, the selectors and arrows follow the page.
#include <array>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace ww::testing {
namespace {

// The controls that picking a wish switches, at index wish - 1. Wish 1 has none here: its controls
// are the SumOneBt entries, one per language, and MaskStartWarp[0], so loops over this table start
// at wish 2.
const std::array<const char*, 8> kSelectionGroups{
    "", "SumTwoBt", "SumThreeBt", "SumFoBt", "SumFiveBt", "SumSixBt", "SumSevenBt", "SumAteBt"};

// These groups follow the picture that is on screen and are set by the frame, whereas the groups
// above change in the pick itself. Tests therefore run a frame before looking at them. wish counts
// from 1.
std::string backgroundGroup(int wish) {
    return "SumButton_" + std::to_string(wish);
}

// The background of every wish in Russian, English and Chinese.
struct WishBackgrounds {
    // index holds places in MenuBgSprites, one per language; the same number is in the sprite's
    // name. Tests look a row up as kBackgrounds[wish - 1], so the rows must stay in the order of
    // the wishes.
    int wish;
    std::array<int, 3> index;
};
// Wishes 1 to 4 step by 4 from one language to the next; the pairs 5 and 6, and 7 and 8, step by 2
// from 12 and from 18. Wish 6 in Chinese is 12 + 1 + 2 * 2 = 17.
const WishBackgrounds kBackgrounds[] = {
    {1, {0, 4, 8}},    {2, {1, 5, 9}},    {3, {2, 6, 10}},   {4, {3, 7, 11}},
    {5, {12, 14, 16}}, {6, {13, 15, 17}}, {7, {18, 20, 22}}, {8, {19, 21, 23}},
};

using WishSelector = MenuFixture;

TEST_F(WishSelector, EveryWishInEveryLanguageShowsItsBackgroundAndOnlyItsControls) {
    for (int language = 1; language <= 3; ++language) {
        for (const WishBackgrounds& row : kBackgrounds) {
            SCOPED_TRACE("language " + std::to_string(language) + ", wish " +
                         std::to_string(row.wish));
            game.restart();
            chooseLanguage(language);
            // Put up beforehand so that the pick has something to hide; pickWish must leave it
            // off.
            setShown("SoonBlock", true);
            pickWish(row.wish);

            // pickWish ends on the tap without a frame, so the checks down to SoonBlock see what
            // the pick does by itself.
            EXPECT_EQ(menuBackground(), backgroundName(row.index[language - 1]));
            EXPECT_EQ(shown("MaskStartWarp[0]"), row.wish == 1);
            for (int entry = 0; entry < 3; ++entry) {
                // Wish 1 shows the one entry that belongs to the language, for example SumOneBt[2]
                // in Chinese. For the other wishes all three entries are off.
                EXPECT_EQ(shown("SumOneBt[" + std::to_string(entry) + "]"),
                          row.wish == 1 && entry == language - 1)
                    << "SumOneBt entry " << entry;
            }
            for (int other = 2; other <= 8; ++other) {
                EXPECT_EQ(shown(kSelectionGroups[other - 1]), other == row.wish)
                    << kSelectionGroups[other - 1];
            }
            EXPECT_FALSE(shown("SoonBlock"));

            // The SumButton groups catch up with the new background in this frame.
            frame();
            for (int other = 1; other <= 8; ++other) {
                EXPECT_EQ(visible(backgroundGroup(other)), other == row.wish)
                    << backgroundGroup(other);
            }
        }
    }
}

TEST_F(WishSelector, TheBackgroundGroupFollowsWhicheverOfTheTwentyFourSpritesIsShown) {
    chooseLanguage(2);
    for (const WishBackgrounds& row : kBackgrounds) {
        for (int index : row.index) {
            // Sets the picture directly, without picking a wish, so that nothing but the sprite
            // can tell the frame which group to show.
            menu().MenuBgPhone->setSprite(menu().MenuBgSprites.at(index));
            frame();
            for (int other = 1; other <= 8; ++other) {
                EXPECT_EQ(shown(backgroundGroup(other)), other == row.wish)
                    << "background " << index << ", " << backgroundGroup(other);
            }
            // The same background again: a group's flag changed by anything else is put
            // back by the next frame.
            const int other = row.wish % 8 + 1;
            setShown(backgroundGroup(row.wish), false);
            setShown(backgroundGroup(other), true);
            frame();
            EXPECT_TRUE(shown(backgroundGroup(row.wish))) << "background " << index;
            EXPECT_FALSE(shown(backgroundGroup(other))) << "background " << index;
        }
    }
    // A picture that is none of the wish backgrounds hides every pull control, also
    // when it carries the same name: identity is what counts.
    menu().MenuBgPhone->setSprite(&game.scene().sprite("star_field"));
    frame();
    for (int other = 1; other <= 8; ++other) {
        EXPECT_FALSE(shown(backgroundGroup(other))) << backgroundGroup(other);
    }
}

// The frame tells the wishes apart by sprite identity. If two places held the same sprite, one
// picture would stand for two wishes or languages, so each pair is compared by pointer.
TEST_F(WishSelector, TheTwentyFourBackgroundsAreDistinctSprites) {
    const std::vector<Sprite*>& sprites = menu().MenuBgSprites;
    ASSERT_EQ(sprites.size(), 24U);
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            EXPECT_NE(sprites[a], sprites[b]) << a << " and " << b;
        }
    }
}

// What each page shows once a frame has run.
struct PageView {
    // page is also the row's index in kPages, and selectors[k] belongs to wish k + 1.
    int page;
    std::array<bool, 8> selectors;
    std::array<bool, 4> arrows;  // nextPage, prevPage, nextPage_2, prevPage_2
};
// The selectors of wishes 1 and 4 stay on all three pages. Page 0 adds 2 and 3, page 1 adds 5 and
// 6, page 2 adds 7 and 8. Page 1 is the one with two arrows, back to 0 and on to 2.
const PageView kPages[] = {
    {0, {true, true, true, true, false, false, false, false}, {true, false, false, false}},
    {1, {true, false, false, true, true, true, false, false}, {false, true, true, false}},
    {2, {true, false, false, true, false, false, true, true}, {false, false, false, true}},
};

// Call it after a frame: page() changes at once, but the selectors and arrows are brought in line
// by the frame loop. page has to be 0 to 2, as it indexes kPages.
void expectPage(HeadlessGame& game, int page) {
    const PageView& view = kPages[page];
    EXPECT_EQ(game.menu().page(), page);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(game.object("WishButtons[" + std::to_string(k) + "]").isShown(),
                  view.selectors[k])
            << "page " << page << ", selector of wish " << k + 1;
    }
    const char* arrows[] = {"nextPage", "prevPage", "nextPage_2", "prevPage_2"};
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(game.object(arrows[a]).isShown(), view.arrows[a])
            << "page " << page << ", " << arrows[a];
    }
}

// NextPageBanners from each page with each kind of argument: the page it opens and the
// wish it opens on (0 when nothing changes).
struct PageTurn {
    int fromPage;
    int argument;
    int toPage;
    int wishShown;
};
// From page 0 any of the tried arguments leads to page 1. On page 1 the argument decides: 1 goes
// on, 0 goes back, and 2 or -1 do nothing. From page 2 both 0 and 1 lead back to page 1, which
// opens on wish 5 again.
const PageTurn kPageTurns[] = {
    {0, 0, 1, 5}, {0, 1, 1, 5}, {0, 7, 1, 5},  {0, -1, 1, 5}, {1, 1, 2, 7},
    {1, 0, 0, 1}, {1, 2, 1, 0}, {1, -1, 1, 0}, {2, 0, 1, 5},  {2, 1, 1, 5},
};

TEST_F(WishSelector, PageArrowsOpenTheirPageOnItsFirstWish) {
    for (const PageTurn& turn : kPageTurns) {
        SCOPED_TRACE("from page " + std::to_string(turn.fromPage) + " with " +
                     std::to_string(turn.argument));
        game.restart();
        chooseLanguage(2);
        if (turn.fromPage >= 1) {
            tap("nextPage");
        }
        if (turn.fromPage == 2) {
            // nextPage_2 appears with the frame after the page has turned; without this frame the
            // second tap would find it hidden.
            frame();
            tap("nextPage_2");
        }
        frame();
        const std::string before = menuBackground();

        menu().NextPageBanners(turn.argument);
        EXPECT_EQ(menu().page(), turn.toPage);
        if (turn.wishShown == 0) {
            EXPECT_EQ(menuBackground(), before);
        } else {
            // The game is in English, hence index[1]: opening page 2 shows wish 7 with background
            // 20.
            EXPECT_EQ(menuBackground(), backgroundName(kBackgrounds[turn.wishShown - 1].index[1]));
        }
        frame();
        expectPage(game, turn.toPage);
    }
}

TEST_F(WishSelector, PickingWishFourOnTheLastPageFoldsTheSelectorBack) {
    chooseLanguage(1);
    pickWish(7);
    frame();
    expectPage(game, 2);

    // Wish 4 has its selector on page 2 too, but picking it there also returns the menu to page 0.
    // Its Russian background is number 3.
    tap("WishButtons[3]");
    EXPECT_EQ(menuBackground(), backgroundName(3));
    frame();
    expectPage(game, 0);
    EXPECT_TRUE(visible("SumButton_4"));
}

TEST_F(WishSelector, WithoutALanguageOnlyThePageRuleApplies) {
    frame();
    ASSERT_EQ(menu().language, 0);
    const std::string scenery = menuBackground();
    menu().NextPageBanners(0);  // page 1, but no wish can be drawn yet
    EXPECT_EQ(menu().page(), 1);
    EXPECT_EQ(menuBackground(), scenery);

    // ChangeWish counts from 0, so 1 is wish 2 and 3 is wish 4. With no language neither draws
    // anything, yet wish 4 still sends the page back to 0.
    menu().ChangeWish(1);
    EXPECT_EQ(menu().page(), 1);
    menu().ChangeWish(3);
    EXPECT_EQ(menu().page(), 0);
    EXPECT_EQ(menuBackground(), scenery);
    EXPECT_FALSE(shown("SumFoBt"));
    EXPECT_FALSE(shown("MaskStartWarp[0]"));
}

TEST_F(WishSelector, WishesOutsideTheEightChangeNothingNotEvenThePage) {
    chooseLanguage(3);
    pickWish(6);
    frame();
    ASSERT_EQ(menu().page(), 1);
    // 8 is the first value past the valid 0 to 7. Wish 6 in Chinese, background 17, must survive
    // each of the three calls along with its controls and page 1.
    for (int wrong : {8, -1, 100}) {
        menu().ChangeWish(wrong);
        EXPECT_EQ(menu().page(), 1) << wrong;
        EXPECT_EQ(menuBackground(), backgroundName(17)) << wrong;
        EXPECT_TRUE(shown("SumSixBt")) << wrong;
    }
}

TEST_F(WishSelector, ALanguageChangeBringsBackWishOneButLeavesThePage) {
    chooseLanguage(2);
    pickWish(6);
    frame();
    tap("SettingsButton");
    tap("SettingsScript.BT_Heroes");
    tap("SettingsRu");

    // The tap draws wish 1 in Russian at once and moves the SumOneBt entry from English to
    // Russian. It touches neither the page nor the flag of wish 6's own controls, so SumSixBt
    // still reads as shown. The SumButton groups follow the picture one frame later.
    EXPECT_EQ(menuBackground(), backgroundName(0));
    EXPECT_TRUE(shown("SumOneBt[0]"));
    EXPECT_FALSE(shown("SumOneBt[1]"));
    EXPECT_TRUE(shown("SumSixBt"));
    EXPECT_EQ(menu().page(), 1);
    frame();
    EXPECT_TRUE(shown("SumButton_1"));
    EXPECT_FALSE(shown("SumButton_6"));
}

// A returning player starts on wish 1 of the saved language, before the first frame.
struct StartView {
    int language;
    int attempts;
    int background;
    const char* attemptsLabel;
};
// Each background is wish 1's in that language. The attempts go above fifty and below zero to show
// that the label repeats the saved number unchanged.
const StartView kStarts[] = {
    {1, 50, 0, "ДОСТУПНО: 50/50"},
    {2, 115, 4, "AVAILABLE: 115/50"},
    {3, -3, 8, "可用的: -3/50"},
};

TEST_F(WishSelector, ARestartShowsWishOneInTheSavedLanguage) {
    for (const StartView& start : kStarts) {
        SCOPED_TRACE("language " + std::to_string(start.language));
        game.restart();
        // From the second case on, this restart loads what the case before saved, so both fields
        // are overwritten. pause stores them and the next restart reads them back. No frame runs
        // after that, so the checks see what the start itself draws.
        menu().language = start.language;
        menu().countStartWarp = start.attempts;
        game.pause();
        game.restart();

        EXPECT_FALSE(shown("FirstLaunchBg"));
        EXPECT_EQ(menuBackground(), backgroundName(start.background));
        EXPECT_TRUE(shown("MaskStartWarp[0]"));
        EXPECT_EQ(text("countStartWarptext_RU"), start.attemptsLabel);
        for (int entry = 0; entry < 3; ++entry) {
            EXPECT_EQ(shown("SumOneBt[" + std::to_string(entry) + "]"),
                      entry == start.language - 1);
        }
        EXPECT_EQ(menu().page(), 0);
    }
}

TEST_F(WishSelector, SetStartBgLeavesThePageTheOtherGroupsAndTheNotice) {
    chooseLanguage(2);
    pickWish(8);
    frame();
    setShown("SoonBlock", true);
    // Unlike picking wish 1, this leaves the SoonBlock notice up and the controls of wish 8 on. It
    // draws the background of wish 1, number 4 in English, and stays on page 2.
    menu().SetStartBg();
    EXPECT_EQ(menuBackground(), backgroundName(4));
    EXPECT_EQ(menu().page(), 2);
    EXPECT_TRUE(shown("SumAteBt"));
    EXPECT_TRUE(shown("SoonBlock"));
}

TEST_F(WishSelector, ALanguageOutsideTheThreeDrawsNoWish) {
    chooseLanguage(1);
    pickWish(3);
    // With 4 there is no column of backgrounds to draw from, so both calls must leave wish 3 in
    // Russian, background 2, and its controls in place.
    menu().language = 4;
    menu().SetStartBg();
    menu().ChangeWish(5);
    EXPECT_EQ(menuBackground(), backgroundName(2));
    EXPECT_TRUE(shown("SumThreeBt"));
}

}  // namespace
}  // namespace ww::testing
