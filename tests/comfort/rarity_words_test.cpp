// Every result's rarity is said in words, in the player's language: beside the star line
// on the result panel and on each cell of the ten-pull grid; the star line stays as it is.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "headless/headless_game.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww {
namespace {

struct LanguageCase {
    const char* firstLaunchButton;
    std::array<const char*, 3> words;  // three, four, five stars
};

const LanguageCase kLanguages[] = {
    {"FirstLaunchRu", {"Три звезды", "Четыре звезды", "Пять звёзд"}},
    {"FirstLaunchEn", {"Three stars", "Four stars", "Five stars"}},
    {"FirstLaunchZh", {"三星", "四星", "五星"}},
};

std::string text(HeadlessGame& game, const std::string& name) {
    return game.object(name).get<TextLabel>()->text();
}

TEST(RarityWords, ThePanelAndEveryGridCellSayTheRarityInThePlayersLanguage) {
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        const LanguageCase& c = kLanguages[language];
        SCOPED_TRACE(c.firstLaunchButton);
        HeadlessGame game;
        game.frames(1);
        ASSERT_EQ(game.click(c.firstLaunchButton), ClickResult::Clicked);
        game.menu().ChangeWish(1);
        game.frames(1);
        // No roll at or below 6 and one of 10: the batch jumps to the cap, so the roll of
        // 10 comes out a five-star; the tenth becomes the four-star guarantee.
        for (int roll : {500, 600, 10, 700, 800, 900, 999, 300, 400, 450, 17}) {
            game.random().queue(roll);
        }
        ASSERT_EQ(game.click("PullTen_2"), ClickResult::Clicked);
        const std::array<int, 10> stars{3, 3, 5, 3, 3, 3, 3, 3, 3, 4};
        for (int frame = 0; frame < 600 && !game.object("BgLoot").isVisible(); ++frame) {
            game.frames(1);
        }
        for (std::size_t step = 0; step < stars.size(); ++step) {
            game.frames(1);
            const std::string expected = c.words[static_cast<std::size_t>(stars[step] - 3)];
            EXPECT_EQ(text(game, "RarityWordsText"), expected) << "result " << step + 1;
            EXPECT_EQ(text(game, "StarsLoot"), starLine(stars[step])) << "result " << step + 1;
            game.menu().CloseOneSummon();
        }
        game.menu().CloseOneSummon();
        game.frames(1);
        ASSERT_TRUE(game.object("GetLootBgEndx10").isVisible());
        for (std::size_t s = 0; s < stars.size(); ++s) {
            EXPECT_EQ(text(game, "CellRarityWords[" + std::to_string(s) + "]"),
                      c.words[static_cast<std::size_t>(stars[s] - 3)])
                << "cell " << s;
        }
        // A switch while the grid is up reaches every cell by the next frame.
        const std::size_t next = (language + 1) % std::size(kLanguages);
        game.menu().SetLanguage(static_cast<int>(next) + 1);
        game.frames(1);
        ASSERT_TRUE(game.object("GetLootBgEndx10").isVisible());
        for (std::size_t s = 0; s < stars.size(); ++s) {
            EXPECT_EQ(text(game, "CellRarityWords[" + std::to_string(s) + "]"),
                      kLanguages[next].words[static_cast<std::size_t>(stars[s] - 3)])
                << "cell " << s << " after the switch";
        }
    }
}

// A cell's words are written again only when the cell changed; every way a cell changes
// must still reach its words by the next frame.
struct CellChange {
    const char* what;
    void (*change)(MenuScript& menu, std::size_t cell);
    const char* words;  // in English
};

const CellChange kCellChanges[] = {
    {"the card gets the four-star frame",
     [](MenuScript& m, std::size_t s) {
         m.LootBookObjxten_Image[s]->setSprite(m.LootBookObjxten_Sprites[1]);
     },
     "Four stars"},
    {"the card gets the five-star frame",
     [](MenuScript& m, std::size_t s) {
         m.LootBookObjxten_Image[s]->setSprite(m.LootBookObjxten_Sprites[2]);
     },
     "Five stars"},
    {"a hero in the five-star frame takes the card's place",
     [](MenuScript& m, std::size_t s) {
         m.LootBookObjxten[s]->setShown(false);
         m.LootHeroObjxten[s]->setShown(true);
         m.LootHeroObjxten_Image[s]->setSprite(m.LootHeroObjxten_Sprites[1]);
     },
     "Five stars"},
    {"the cell shows nothing",
     [](MenuScript& m, std::size_t s) {
         m.LootBookObjxten[s]->setShown(false);
         m.LootHeroObjxten[s]->setShown(false);
     },
     ""},
    {"the card has no frame",
     [](MenuScript& m, std::size_t s) { m.LootBookObjxten_Image[s]->setSprite(nullptr); }, ""},
    {"the words' label was written by someone else",
     [](MenuScript& m, std::size_t s) {
         m.owner()
             .scene()
             .find("CellRarityWords[" + std::to_string(s) + "]")
             ->get<TextLabel>()
             ->setText("stale");
     },
     "Three stars"},
};

TEST(RarityWords, AGridCellThatChangesGetsItsWordsByTheNextFrame) {
    for (const CellChange& c : kCellChanges) {
        SCOPED_TRACE(c.what);
        HeadlessGame game;
        game.frames(1);
        ASSERT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
        MenuScript& menu = game.menu();
        // The grid as a ten-pull of three-star cards leaves it.
        for (std::size_t s = 0; s < 10; ++s) {
            menu.LootBookObjxten[s]->setShown(true);
            menu.LootHeroObjxten[s]->setShown(false);
            menu.LootBookObjxten_Image[s]->setSprite(menu.LootBookObjxten_Sprites[0]);
        }
        menu.GetLootBgEndx10->setShown(true);
        game.frames(2);
        const std::size_t changed = 6;
        const std::string label = "CellRarityWords[" + std::to_string(changed) + "]";
        ASSERT_EQ(text(game, label), "Three stars");
        c.change(menu, changed);
        game.frames(1);
        EXPECT_EQ(text(game, label), c.words);
        EXPECT_EQ(text(game, "CellRarityWords[5]"), "Three stars");
        // The grid closed, the cell changed meanwhile, and the grid up again.
        menu.GetLootBgEndx10->setShown(false);
        game.frames(1);
        menu.LootBookObjxten[changed]->setShown(true);
        menu.LootHeroObjxten[changed]->setShown(false);
        menu.LootBookObjxten_Image[changed]->setSprite(menu.LootBookObjxten_Sprites[0]);
        menu.GetLootBgEndx10->setShown(true);
        game.frames(1);
        EXPECT_EQ(text(game, label), "Three stars") << "the grid shown again";
    }
}

}  // namespace
}  // namespace ww
