// The screens whose controllers sleep while the screen is hidden: what changed meanwhile
// reaches the screen on the very frame that first finds it shown again, however long it
// was away.
#include <string>

#include "../menu/menu_fixture.h"
#include "content/item_names.h"
#include "platform/slider.h"

namespace ww::testing {
namespace {

class SleepingScreens : public MenuFixture {
  public:
    using MenuFixture::game;
    using MenuFixture::menu;
    using MenuFixture::spriteOf;
    using MenuFixture::text;
    // What a screen showed before it went away, where a case needs it.
    std::string before;
};

struct SleepCase {
    const char* screen;
    // With the screen closed after it was shown once.
    void (*whileAway)(SleepingScreens& f);
    // What the first frame with the screen back must show.
    void (*expectBack)(SleepingScreens& f);
};

const SleepCase kCases[] = {
    {"Settings_Bg",
     [](SleepingScreens& f) { f.game.object("SoundSlider").get<Slider>()->setValue(0.0F); },
     [](SleepingScreens& f) {
         EXPECT_EQ(f.menu().soundValue, 0.0F);
         EXPECT_EQ(f.spriteOf("SoundImage"), "sound_off");
     }},
    {"Inventory_Bg", [](SleepingScreens& f) { f.menu().SetLanguage(3); },
     [](SleepingScreens& f) {
         EXPECT_EQ(f.text("NickNames_Konusi_3[0]"),
                   content::itemName(content::ItemClass::Card3, 1, 3));
     }},
    {"Odds_Bg",
     [](SleepingScreens& f) {
         f.before = f.text("OddsTitle");
         f.menu().SetLanguage(1);
     },
     [](SleepingScreens& f) {
         EXPECT_NE(f.text("OddsTitle"), f.before) << "still the title in English";
         EXPECT_NE(f.text("OddsTitle"), "");
     }},
    {"CatBg",
     [](SleepingScreens& f) { f.game.object("KittenPhoto").get<Image>()->setSprite(nullptr); },
     [](SleepingScreens& f) { EXPECT_EQ(f.spriteOf("KittenPhoto"), "kitten_1"); }},
};

TEST_F(SleepingScreens, WhatChangedWhileAwayIsOnTheFirstFrameBack) {
    chooseLanguage(2);
    for (const SleepCase& c : kCases) {
        SCOPED_TRACE(c.screen);
        menu().SetLanguage(2);
        setShown(c.screen, true);
        frame(2);
        setShown(c.screen, false);
        frame(30);
        c.whileAway(*this);
        frame(30);
        setShown(c.screen, true);
        frame();
        c.expectBack(*this);
        setShown(c.screen, false);
        frame();
    }
}

}  // namespace
}  // namespace ww::testing
