// The ad service's own texts (house ad, countdown, close control, test line, banner) read
// in the player's language, also when it changes while an ad is on screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/text_label.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Plays a rewarded ad in the headless game once per language and compares the labels on the ad and
// the banner with a table of expected texts. Commands go through the script runner, and the labels
// are read straight from the scene objects. The second test changes the language while an ad is
// running and expects the new words one frame later, with the countdown carrying on.
struct Expected {
    int language;
    const char* houseAdCall;
    const char* countdown;  // with five seconds left
    const char* close;
    const char* testLineStart;
    const char* bannerEnd;
};

// The order matters: languages 1 and 3 each follow an English row, so their house ad line can be
// compared with the one before it.
const Expected kLanguages[] = {
    {0, "PLAY FREE", "5 s", "✕ Close", "TEST AD", "PULL FOR FREE"},  // not chosen yet
    {1, "ИГРАТЬ", "5 с", "✕ Закрыть", "ТЕСТОВАЯ РЕКЛАМА", "ТЯНИ БЕСПЛАТНО"},
    {2, "PLAY FREE", "5 s", "✕ Close", "TEST AD", "PULL FOR FREE"},
    {3, "免费玩", "5 秒", "✕ 关闭", "测试广告", "免费抽取"},
};

class AdTexts : public ::testing::Test {
  protected:
    AdTexts() { installAdCommands(runner, game); }
    void play(const std::string& script) {
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            runner.execute(line);
        }
    }
    std::string text(const char* name) { return game.object(name).get<TextLabel>()->text(); }
    void expectLanguage(const Expected& e) {
        SCOPED_TRACE(e.language);
        EXPECT_EQ(text("AdHouseAdCall"), e.houseAdCall);
        EXPECT_EQ(text("AdCountdown"), e.countdown);
        EXPECT_EQ(text("AdCloseCaption"), e.close);
        // Only the start of the test line is compared; rfind with position 0 is a prefix test.
        EXPECT_EQ(text("AdTestLine").rfind(e.testLineStart, 0), 0U) << text("AdTestLine");
        const std::string banner = text("AdBannerText");
        EXPECT_TRUE(banner.ends_with(e.bannerEnd)) << banner;
        EXPECT_FALSE(text("AdHouseAdText").empty());
    }

    // The runner is built from references to the game and the stream, so both must be declared
    // before it.
    HeadlessGame game;
    std::ostringstream out;
    ScriptRunner runner{game, out};
};

TEST_F(AdTexts, EveryTextOfTheAdIsInThePlayersLanguage) {
    std::string lastLine;
    for (const Expected& e : kLanguages) {
        game.restart();
        // Eight seconds cover both ads: the rewarded one is asked for at 3 s and the banner at 6
        // s, and each is answered about a second later.
        play("set language " + std::to_string(e.language) +
             "\nhide FirstLaunchBg\nwait 8\nshow NoBilletsBg\nclick PassesAdButton\nframes 1");
        ASSERT_TRUE(game.object("AdOverlay").isVisible());
        ASSERT_TRUE(game.object("AdBanner").isVisible());
        expectLanguage(e);
        // Languages 0 and 2 both read in English, so only the translated rows are held against the
        // previous line.
        if (e.language != 0 && e.language != 2) {
            EXPECT_NE(text("AdHouseAdText"), lastLine) << "the line is translated too";
        }
        lastLine = text("AdHouseAdText");
        play("ads complete\nframes 1");
    }
}

TEST_F(AdTexts, ALanguageChangedWhileTheAdIsUpRewordsItAtOnce) {
    play(
        "set language 2\nhide FirstLaunchBg\nwait 8\nshow NoBilletsBg\nclick PassesAdButton\n"
        "wait 1");
    // One of the five seconds has passed, so four are left.
    EXPECT_EQ(text("AdCountdown"), "4 s");
    game.menu().SetLanguage(1);
    play("frames 1");
    // The number stays at 4 and only the unit changes, to the Cyrillic letter, which means the
    // countdown was reworded and not restarted.
    EXPECT_EQ(text("AdCountdown"), "4 с");
    EXPECT_EQ(text("AdCloseCaption"), "✕ Закрыть");
    play("wait 1");
    EXPECT_EQ(text("AdCountdown"), "3 с");
}

}  // namespace
}  // namespace ww
