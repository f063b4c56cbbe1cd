// The interface language: the first-launch choice, a later change from the settings, and
// every menu text in each of the three languages.
#include <array>
#include <functional>
#include <string>

#include "menu_fixture.h"
#include "platform/scene_checkpoint.h"

namespace ww::testing {
namespace {

// Every label the menu writes, with its text in Russian, English and Chinese, as the
// player reads them with the 50 attempts of a fresh game.
struct TextRow {
    // label is the scene object's name. The texts stand in the order of the language numbers, so
    // language n reads text[n - 1].
    const char* label;
    std::array<const char*, 3> text;
};
// clang-format off
const TextRow kTexts[] = {
    {"SkipText", {"Пропустить", "Skip", "跳过"}},
    {"countStartWarptext_RU", {"ДОСТУПНО: 50/50", "AVAILABLE: 50/50", "可用的: 50/50"}},
    {"NoBilletsBgTexts[0]", {"У ВАС НЕДОСТАТОЧНО ПОПЫТОК!", "YOU HAVE NOT ENOUGH ATTEMPT!", "你还没有足够的尝试！"}},
    {"NoBilletsBgTexts[1]", {"ВЫ МОЖЕТЕ ПОЛУЧИТЬ ИХ, ПОСМОТРЕВ РЕКЛАМУ", "YOU CAN GET THEM BY WATCHING ADVERTISEMENTS", "您可以通过观看广告获得它们"}},
    {"NoBilletsBgTexts[2]", {"СМОТРЕТЬ РЕКЛАМУ", "WATCH AD", "看广告"}},
    {"NoBilletsBgTexts[3]", {"ПОПЫТКИ 50/50", "ATTEMPTS 50/50", "尝试次数 50/50"}},
    {"NoCrystallsBgTexts[0]", {"У ВАС НЕДОСТАТОЧНО ЗВЁЗДНЫХ ПРОПУСКОВ!", "YOU HAVE NOT ENOUGH STAR PASSES!", "您没有足够的星级通行证！"}},
    {"NoCrystallsBgTexts[1]", {"ВЫ МОЖЕТЕ ПОЛУЧИТЬ ИХ, ПОСМОТРЕВ РЕКЛАМУ", "YOU CAN GET THEM BY WATCHING ADVERTISEMENTS", "您可以通过观看广告获得它们"}},
    {"NoCrystallsBgTexts[2]", {"СМОТРЕТЬ РЕКЛАМУ", "WATCH AD", "看广告"}},
    {"SoonBlockText", {"ПОЯВИТСЯ В БЛИЖАЙШЕМ ОБНОВЛЕНИИ. ВРЕМЕННО НЕДОСТУПНО!", "WILL APPEAR IN THE NEXT UPDATE. TEMPORARY UNAVAILABLE!", "将出现在下一次更新中。暂时不可用！"}},
    {"OceniteText", {"ОЦЕНИТЕ ПРИЛОЖЕНИЕ И ПОЛУЧИТЕ +100 ПОПЫТОК И +160 ЗВЕЗДНЫХ ПРОПУСКОВ", "RATE THE APP AND GET +100 ATTS AND +160 STAR PASSES", "评价应用程序并获得 +100 ATTS 和 +160 星级通行证"}},
    {"OcenitThisText", {"ОЦЕНИТЬ", "RATE", "估计"}},
    {"M_InventoryText", {"ИНВЕНТАРЬ", "INVENTORY", "存貨"}},
    {"InventoryText", {"ИНВЕНТАРЬ", "INVENTORY", "存貨"}},
    {"Inventory_SwetKonusi_Text", {"Световые конусы", "Light cones", "光錐"}},
    {"Inventory_Heroes_Text", {"Персонажи", "Characters", "人物"}},
    {"MenuSettingsText", {"НАСТРОЙКИ", "SETTINGS", "设置"}},
    {"SettingsBgText", {"НАСТРОЙКИ", "SETTINGS", "设置"}},
    {"MusicText", {"Музыка", "Music", "音乐"}},
    {"YasicText", {"Язык", "Language", "语言"}},
    {"ChoseLangText", {"ВЫБЕРИТЕ ЯЗЫК", "CHOOSE LANGUAGE", "选择语言"}},
    {"IliPosmotrewText", {"ИЛИ ПОСМОТРЕВ СЛАЙДШОУ С КОТЯТАМИ", "OR WATCHING THE SLIDESHOW WITH KITTENS", "或与小猫一起观看幻灯片"}},
    {"SeeKotyataText", {"СМОТРЕТЬ", "WATCH", "手表"}},
    {"textPage", {"СЛЕДУЮЩАЯ", "NEXT", "下一个"}},
    {"textPage_1", {"СТРАНИЦА", "PAGE", "页"}},
    {"textPage_2", {"ПРЕДЫДУЩАЯ", "PREV", "以前的"}},
    {"textPage_3", {"СТРАНИЦА", "PAGE", "页"}},
    {"textPage_4", {"СЛЕДУЮЩАЯ", "NEXT", "下一个"}},
    {"textPage_5", {"СТРАНИЦА", "PAGE", "页"}},
    {"textPage_6", {"ПРЕДЫДУЩАЯ", "PREV", "以前的"}},
    {"textPage_7", {"СТРАНИЦА", "PAGE", "页"}},
};
// clang-format on

using InterfaceTexts = MenuFixture;

// The restart brings back the first-launch choice that chooseLanguage taps. Its closing frame
// matters too: the tap alone does not fill the whole table, the frame after it does.
TEST_F(InterfaceTexts, EveryLabelReadsItsTextInTheChosenLanguage) {
    for (int language = 1; language <= 3; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        game.restart();
        chooseLanguage(language);
        for (const TextRow& row : kTexts) {
            EXPECT_EQ(text(row.label), row.text[language - 1]) << row.label;
        }
    }
}

// The table stands in Russian when the settings are opened, so each row has an old text to lose. A
// single frame after the tap on SettingsEn must be enough for labels on the settings screen and
// for those outside it alike.
TEST_F(InterfaceTexts, AChangeOfLanguageShowsEverywhereWithinOneFrame) {
    chooseLanguage(1);
    tap("SettingsButton");
    tap("SettingsScript.BT_Heroes");
    tap("SettingsEn");
    frame();
    for (const TextRow& row : kTexts) {
        EXPECT_EQ(text(row.label), row.text[1]) << row.label;
    }
    EXPECT_EQ(text("SettingsBgText"), "SETTINGS");
    EXPECT_EQ(text("MusicText"), "Music");
    EXPECT_EQ(text("YasicText"), "Language");
}

TEST_F(InterfaceTexts, TheAttemptsLabelCountsAgainstFiftyWhateverItHolds) {
    chooseLanguage(2);
    // The number is printed as it is, above fifty, at zero or below it, and the "/50" is fixed
    // text rather than a limit: 115 gives "AVAILABLE: 115/50" and -1 gives "AVAILABLE: -1/50".
    for (int attempts : {115, 0, -1, 2147483647}) {
        menu().countStartWarp = attempts;
        frame();
        EXPECT_EQ(text("countStartWarptext_RU"), "AVAILABLE: " + std::to_string(attempts) + "/50");
    }
}

// The frame loop leaves the table alone while nothing it reads has moved; each of these,
// made after the texts stood in English, must still reach every label by the next frame.
struct TextsChange {
    // change runs on a scene already drawn in English with 50 attempts. language and attempts
    // describe the state it must end in. language picks a column of kTexts, so it has to be 1 to 3
    // even when the change passes through another value on its way.
    const char* what;
    std::function<void(HeadlessGame&)> change;
    int language;
    int attempts;
};
const TextsChange kTextsChanges[] = {
    {"a switch from the settings", [](HeadlessGame& g) { g.menu().SetLanguage(1); }, 1, 50},
    {"the field written, as a restore of the save does",
     [](HeadlessGame& g) { g.menu().language = 3; }, 3, 50},
    {"a switch away and back before the frame",
     [](HeadlessGame& g) {
         // At the next frame the language is 2, just as at the last one, so comparing the two
         // values shows no move. Whatever the first call wrote in Chinese must still be back in
         // English.
         g.menu().SetLanguage(3);
         g.menu().SetLanguage(2);
     },
     2, 50},
    {"the attempts moving", [](HeadlessGame& g) { g.menu().countStartWarp = 7; }, 2, 7},
    {"a switch with the attempts moving",
     [](HeadlessGame& g) {
         // Both inputs move before one frame, so the label needs the new words and the new number
         // together: "ДОСТУПНО: 9/50".
         g.menu().countStartWarp = 9;
         g.menu().SetLanguage(1);
     },
     1, 9},
    {"a frame outside the three, then back to another",
     [](HeadlessGame& g) {
         // The frame with 7 leaves the English texts standing. The switch to 3 must still be
         // noticed after it, although the frame just before drew no text at all.
         g.menu().SetLanguage(7);
         g.frames(1);
         g.menu().SetLanguage(3);
     },
     3, 50},
    {"the scene put back to a checkpoint taken in Chinese",
     [](HeadlessGame& g) {
         // The frame draws Chinese with 4 attempts before the checkpoint is taken; then Russian
         // with 5 is drawn over it. After the restore the next frame must show Chinese and 4, so
         // what the loop remembers of its last drawing must not hold it back.
         g.menu().SetLanguage(3);
         g.menu().countStartWarp = 4;
         g.frames(1);
         const SceneCheckpoint chinese = SceneCheckpoint::take(g.scene());
         g.menu().SetLanguage(1);
         g.menu().countStartWarp = 5;
         g.frames(1);
         // A failed ASSERT leaves just this lambda. The test then goes on to the label checks and
         // reports those as well.
         ASSERT_TRUE(chinese.restore(g.scene()));
     },
     3, 4},
};

TEST_F(InterfaceTexts, EveryChangeOfWhatTheTextsReadReachesThemByTheNextFrame) {
    for (const TextsChange& c : kTextsChanges) {
        SCOPED_TRACE(c.what);
        game.restart();
        chooseLanguage(2);
        // One more quiet frame after the texts were drawn, so that the change meets a loop with
        // nothing left to do.
        frame();
        c.change(game);
        frame();
        for (const TextRow& row : kTexts) {
            const std::string label = row.label;
            // This is the one row whose number follows countStartWarp. NoBilletsBgTexts[3] keeps
            // its "50/50" whatever the attempts are, so it is compared unchanged in the other
            // branch.
            if (label == "countStartWarptext_RU") {
                const std::string fifty = row.text[c.language - 1];
                // Keeps the words before "50/50" and puts the case's number there: with 7 attempts
                // "AVAILABLE: 50/50" becomes "AVAILABLE: 7/50". find and substr both count bytes,
                // so the cut is right for the Russian and Chinese texts too.
                EXPECT_EQ(text(label), fifty.substr(0, fifty.find("50/50")) +
                                           std::to_string(c.attempts) + "/50");
            } else {
                EXPECT_EQ(text(label), row.text[c.language - 1]) << label;
            }
        }
    }
}

TEST_F(InterfaceTexts, FirstLaunchWritesNoTextUntilALanguageIsChosen) {
    // Several frames run, so a text written late would show up as well. The comparison covers the
    // whole table, the attempts label included.
    frame(3);
    ASSERT_TRUE(visible("FirstLaunchBg"));
    for (const TextRow& row : kTexts) {
        EXPECT_EQ(text(row.label), "") << row.label;
    }

    // The tap itself closes the choice, draws wish 1 in English, which is background 4, and writes
    // the attempts label. The checks up to SkipText therefore come before a frame has run.
    tap("FirstLaunchEn");
    EXPECT_FALSE(shown("FirstLaunchBg"));
    EXPECT_EQ(menuBackground(), backgroundName(4));
    EXPECT_EQ(text("countStartWarptext_RU"), "AVAILABLE: 50/50");
    EXPECT_EQ(text("SkipText"), "");  // the rest comes with the next frame
    frame();
    EXPECT_EQ(text("SkipText"), "Skip");
}

TEST_F(InterfaceTexts, ALanguageOutsideTheThreeFreezesTheTextsAndIsSaved) {
    chooseLanguage(1);
    tap("SettingsButton");
    // Moves the language, the attempts and the page in one go. The texts must stay Russian and the
    // attempts label must still say 50, not 12, because with language 7 the frame writes none of
    // them.
    menu().SetLanguage(7);
    menu().countStartWarp = 12;
    menu().NextPageBanners(0);
    frame();
    EXPECT_FALSE(shown("FirstLaunchBg"));
    for (const TextRow& row : kTexts) {
        EXPECT_EQ(text(row.label), row.text[0]) << row.label;
    }
    // The selectors follow the page, the arrows belong to the texts and stay.
    EXPECT_EQ(menu().page(), 1);
    EXPECT_TRUE(shown("WishButtons[4]"));
    // On page 1 in one of the three languages nextPage would be hidden and prevPage shown; here
    // both still stand as on page 0.
    EXPECT_TRUE(shown("nextPage"));
    EXPECT_FALSE(shown("prevPage"));

    game.pause();
    // pause writes the state to the store, with language as the first key of the saved object. The
    // 7 goes in as it is, without being brought back into 1 to 3.
    EXPECT_NE(game.store().getString("QQXD", "").find("{\"language\":7,"), std::string::npos);
    game.restart();
    // The restart takes 7 as a language already chosen, so the first-launch choice stays closed.
    EXPECT_EQ(menu().language, 7);
    EXPECT_FALSE(shown("FirstLaunchBg"));
}

}  // namespace
}  // namespace ww::testing
