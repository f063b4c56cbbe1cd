// The menu frame loop: the grid reset of the pity, the count and passes labels, the
// kitten offer and its reward, and the end of the pull video.
#include <array>
#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "menu_fixture.h"
#include "platform/audio_source.h"
#include "platform/video_player.h"

namespace ww::testing {
namespace {

using FrameLoop = MenuFixture;

// One state of the ten-pull grid and the two values expected one frame later. fiveStar and
// fourStar go into garantFiveStar and garantFoStar. A roll at or below garantFiveStar puts the
// pair back to 6 and 7; with no such roll, or with the grid hidden, both keep their values.
struct GridCase {
    const char* what;
    bool gridShown;
    int fiveStar;
    int fourStar;
    std::array<int, 10> rolls;
    int fiveStarAfter;
    int fourStarAfter;
};
// In the first row 10 is below 16, so 16 and 17 become 6 and 7. In the raised-threshold row the
// lowest roll is 17: it equals garantFoStar but lies above garantFiveStar, so nothing resets. The
// hidden row is full of zeros, which would reset the pair if the grid were up.
const GridCase kGridCases[] = {
    {"a five-star roll resets at once",
     true,
     16,
     17,
     {500, 10, 700, 900, 950, 300, 400, 600, 800, 999},
     6,
     7},
    {"a roll equal to the threshold counts",
     true,
     12,
     13,
     {500, 12, 700, 900, 950, 300, 400, 600, 800, 999},
     6,
     7},
    {"the last roll is looked at too",
     true,
     9,
     10,
     {500, 700, 700, 900, 950, 300, 400, 600, 800, 3},
     6,
     7},
    {"no roll at the threshold",
     true,
     6,
     7,
     {500, 7, 700, 900, 950, 300, 400, 600, 800, 999},
     6,
     7},
    {"no roll at a raised threshold",
     true,
     16,
     17,
     {500, 17, 700, 900, 950, 300, 400, 600, 800, 999},
     16,
     17},
    {"the grid is hidden", false, 16, 17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16, 17},
};

TEST_F(FrameLoop, TheGridOfATenPullWithAFiveStarResetsThePity) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.what);
        // chooseLanguage needs the first-launch buttons, so each case begins with a restart. It
        // also runs two frames of its own, which is why the grid and the counters are set after
        // it: the single frame below is then the first to see them together.
        game.restart();
        chooseLanguage(2);
        setShown("GetLootBgEndx10", c.gridShown);
        menu().garantFiveStar = c.fiveStar;
        menu().garantFoStar = c.fourStar;
        menu().randomDrop_First = c.rolls;
        frame();
        EXPECT_EQ(menu().garantFiveStar, c.fiveStarAfter);
        EXPECT_EQ(menu().garantFoStar, c.fourStarAfter);
        // However long the grid stays, the next frames hold the rolls against 6.
        frame(30);
        EXPECT_EQ(menu().garantFiveStar, c.fiveStarAfter);
        EXPECT_EQ(menu().garantFoStar, c.fourStarAfter);
    }
}

// The count labels against the counters, by name: "CountCards_4Star[4]" shows
// counCards_4star_5.
struct CountColumn {
    // Labels are numbered from 0 and counters from 1, so item k pairs labels[k - 1] with the
    // counter whose name ends in k. items is the length of the column for both.
    const char* labels;
    const char* counters;
    int items;
};
const CountColumn kCountColumns[] = {
    {"CountCards_3Star", "counCards_3star_", 21},   {"CountCards_4Star", "counCards_4star_", 21},
    {"CountHeroes_4Star", "counHeroes_4star_", 13}, {"CountHeroes_5Star", "counHeroes_5star_", 10},
    {"CountCards_5Star", "counCards_5star_", 10},
};

// Finds the member through MenuScript's own field table and returns a reference, so a test can
// write the counter by its name. The field has to be an int: std::get throws for a field of
// another type.
int& counter(MenuScript& menu, const std::string& name) {
    for (const auto& field : MenuScript::stateFields()) {
        if (field.name == name) {
            return menu.*std::get<int MenuScript::*>(field.ref);
        }
    }
    ADD_FAILURE() << "no counter " << name;
    // An unknown name has already failed the test here; the static gives the caller something
    // valid to write to, so the loop can go on and report further names.
    static int none = 0;
    return none;
}

TEST_F(FrameLoop, EveryCountLabelShowsItsOwnCounter) {
    frame();  // no language yet: the counts are written all the same
    // First every counter alike, then each one its own value, so a label reading its
    // neighbour shows up.
    for (int pass = 0; pass < 3; ++pass) {
        int serial = 0;
        for (const CountColumn& column : kCountColumns) {
            for (int k = 1; k <= column.items; ++k, ++serial) {
                // The columns hold 75 items, so serial runs from 0 to 74 and the last pass gives
                // -40, -33 and so on up to 478. The values are all different and none equals the 3
                // of the pass before, so a label that was not rewritten fails as well. The
                // checking loop below must repeat this formula and the same order.
                const int value = pass == 0 ? 0 : pass == 1 ? 3 : serial * 7 - 40;
                counter(menu(), column.counters + std::to_string(k)) = value;
            }
        }
        frame();
        serial = 0;
        for (const CountColumn& column : kCountColumns) {
            for (int k = 1; k <= column.items; ++k, ++serial) {
                const int value = pass == 0 ? 0 : pass == 1 ? 3 : serial * 7 - 40;
                EXPECT_EQ(text(std::string(column.labels) + "[" + std::to_string(k - 1) + "]"),
                          "x" + std::to_string(value))
                    << column.counters << k;
            }
        }
    }
}

TEST_F(FrameLoop, ACounterThatMovesAloneReachesItsLabel) {
    // The frame compares the counters a few at a time: one moving while its neighbours
    // stand must still show, wherever it sits among them.
    chooseLanguage(2);
    // Draws the starting counts first, so that each later frame has exactly one counter that
    // differs from what was drawn.
    frame();
    for (const CountColumn& column : kCountColumns) {
        for (int k = 1; k <= column.items; ++k) {
            const std::string label =
                std::string(column.labels) + "[" + std::to_string(k - 1) + "]";
            // The values start at 101 and go up to 121 in the longest columns. Counters moved
            // earlier stay moved, so a frame has a single new difference to find: item 13 of
            // CountHeroes_4Star must turn its label [12] into "x113".
            counter(menu(), column.counters + std::to_string(k)) = k + 100;
            frame();
            EXPECT_EQ(text(label), "x" + std::to_string(k + 100)) << column.counters << k;
        }
    }
}

TEST_F(FrameLoop, CountsAndPassesShowAnyIntAsItIs) {
    chooseLanguage(1);
    // The pass count is shown bare and the card count behind an "x", both without clamping or
    // grouping: INT_MIN reads "-2147483648" and "x-2147483648".
    for (int value : {160, 0, -1, 12, INT_MAX, INT_MIN}) {
        menu().countBillets = value;
        menu().counHeroes_5star_10 = value;
        frame();
        EXPECT_EQ(text("countBilletText"), std::to_string(value));
        EXPECT_EQ(text("CountHeroes_5Star[9]"), "x" + std::to_string(value));
    }
}

// What the frame reads to decide on the kitten offer, with the offer's flag before and after.
// While the panel is up, the flag becomes true if there is neither a ready ad nor an earlier
// viewing, and false otherwise. While it is hidden, the flag is left alone.
struct OfferCase {
    const char* what;
    bool panelShown;
    bool watched;
    bool adReady;
    bool offerBefore;
    bool offerAfter;
};
const OfferCase kOfferCases[] = {
    {"no ad ready, not watched", true, false, false, false, true},
    {"an ad is ready", true, false, true, true, false},
    {"already watched", true, true, false, true, false},
    {"panel hidden keeps a shown offer", false, false, true, true, true},
    {"panel hidden keeps a hidden offer", false, false, false, false, false},
};

TEST_F(FrameLoop, TheKittenOfferStandsInWhileNoAdCanBeWatched) {
    chooseLanguage(2);
    for (const OfferCase& c : kOfferCases) {
        SCOPED_TRACE(c.what);
        // The cases share one game without a restart, so each must write all four inputs. With the
        // panel up, offerBefore is the opposite of offerAfter, so a frame that wrote nothing would
        // fail.
        setShown("NoBilletsBg", c.panelShown);
        menu().IsWatchingCat = c.watched;
        menu().SeeBilletsButton->setInteractable(c.adReady);
        setShown("kotytaPredloshenie", c.offerBefore);
        frame();
        EXPECT_EQ(shown("kotytaPredloshenie"), c.offerAfter);
    }
}

TEST_F(FrameLoop, TheOfferGoesAsSoonAsAnAdIsReady) {
    chooseLanguage(2);
    setShown("NoBilletsBg", true);
    menu().SeeBilletsButton->setInteractable(false);
    frame();
    // Without an offer on screen first, the check that it goes away would prove nothing, hence the
    // ASSERT.
    ASSERT_TRUE(visible("WatchKittensButton"));
    menu().SeeBilletsButton->setInteractable(true);
    frame();
    EXPECT_FALSE(visible("kotytaPredloshenie"));
}

TEST_F(FrameLoop, WatchingTheKittensPaysFortyPassesOnce) {
    chooseLanguage(3);
    setShown("NoBilletsBg", true);
    menu().SeeBilletsButton->setInteractable(false);
    frame();
    tap("WatchKittensButton");
    EXPECT_FALSE(shown("NoBilletsBg"));
    EXPECT_TRUE(shown("CatBg"));
    EXPECT_TRUE(menu().IsWatchingCat);
    // The fresh game holds 160 passes, and the viewing adds 40.
    EXPECT_EQ(menu().countBillets, 200);

    // A second call finds IsWatchingCat already set and must not pay again.
    menu().WatchSlideShowCats();
    EXPECT_EQ(menu().countBillets, 200);
    frame();
    tap("CatClose");
    EXPECT_FALSE(visible("CatBg"));

    // The reward is kept with the state: after a restart the offer stays away.
    game.pause();
    game.restart();
    setShown("NoBilletsBg", true);
    // Panel up and no ad ready would bring the offer back, so the restored IsWatchingCat is what
    // keeps it hidden here.
    menu().SeeBilletsButton->setInteractable(false);
    frame();
    EXPECT_FALSE(shown("kotytaPredloshenie"));
    EXPECT_EQ(menu().countBillets, 200);
}

TEST_F(FrameLoop, TheKittenRewardStopsAtTheLargestCount) {
    chooseLanguage(1);
    // Adding 40 to INT_MAX - 10 would overflow an int, so the reward has to stop at INT_MAX
    // instead of wrapping to a negative count.
    menu().countBillets = INT_MAX - 10;
    menu().WatchSlideShowCats();
    EXPECT_EQ(menu().countBillets, INT_MAX);
}

TEST_F(FrameLoop, TheKittenSlideshowTurnsItsPhotosWhileOpen) {
    chooseLanguage(1);
    menu().WatchSlideShowCats();
    frame();
    // Looked at in the middle of each photo's time on screen.
    std::vector<std::string> seen;
    // Each photo stays 2.5 seconds and is read 1.25 seconds in, so a frame more or less at a
    // change does not matter. Six photos take 15 seconds; the seventh reading, at about 16.25, is
    // kitten_1 again.
    for (int i = 0; i < 8; ++i) {
        game.wait(1.25);
        seen.push_back(spriteOf("KittenPhoto"));
        game.wait(1.25);
    }
    const std::vector<std::string> expected{"kitten_1", "kitten_2", "kitten_3", "kitten_4",
                                            "kitten_5", "kitten_6", "kitten_1", "kitten_2"};
    EXPECT_EQ(seen, expected);
    // Opened again, it starts from the first photo.
    tap("CatClose");
    // About 20 seconds have passed, the turn of kitten_3, so seeing kitten_1 after reopening shows
    // a real restart of the sequence. One frame runs with the panel closed before it is shown
    // again.
    frame();
    setShown("CatBg", true);
    frame();
    EXPECT_EQ(spriteOf("KittenPhoto"), "kitten_1");
}

}  // namespace
}  // namespace ww::testing
