// The menu as a player meets it: the real scene on virtual time with an in-memory store,
// and small helpers to look at what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "headless/headless_game.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "state/menu_script.h"

namespace ww::testing {

class MenuFixture : public ::testing::Test {
  protected:
    HeadlessGame game;

    MenuScript& menu() { return game.menu(); }
    void frame(long count = 1) { game.frames(count); }

    bool shown(std::string_view name) { return game.object(name).isShown(); }
    bool visible(std::string_view name) { return game.object(name).isVisible(); }
    void setShown(std::string_view name, bool value) { game.object(name).setShown(value); }
    std::string text(std::string_view name) {
        auto* label = game.object(name).get<TextLabel>();
        EXPECT_NE(label, nullptr) << name << " has no label";
        return label != nullptr ? label->text() : std::string();
    }
    std::string spriteOf(std::string_view name) {
        auto* image = game.object(name).get<Image>();
        EXPECT_NE(image, nullptr) << name << " has no image";
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->name() : "";
    }
    std::string menuBackground() { return spriteOf("MenuBgPhone"); }

    // A tap as the player makes it; the test fails when the tap does not take.
    void tap(std::string_view name) {
        const ClickResult result = game.click(name);
        ASSERT_EQ(result, ClickResult::Clicked)
            << "cannot tap " << name << ": it " << describe(result);
    }

    // First launch: the player picks 1 Russian, 2 English or 3 Chinese and the menu runs a
    // frame with it.
    void chooseLanguage(int language) {
        frame();
        const char* buttons[] = {"FirstLaunchRu", "FirstLaunchEn", "FirstLaunchZh"};
        tap(buttons[language - 1]);
        frame();
    }

    // The page arrows and the selector, as the player reaches wish 1..8 from any page.
    void pickWish(int wish) {
        const std::string selector = "WishButtons[" + std::to_string(wish - 1) + "]";
        for (int tries = 0; tries < 3 && !visible(selector); ++tries) {
            const bool laterPage = wish >= 7;
            if (visible("nextPage")) {
                tap("nextPage");
            } else if (visible("nextPage_2") && laterPage) {
                tap("nextPage_2");
            } else if (visible("prevPage")) {
                tap("prevPage");
            } else {
                tap("prevPage_2");
            }
            frame();
        }
        tap(selector);
    }

    static std::string backgroundName(int index) {
        char name[16];
        std::snprintf(name, sizeof name, "wishbg_%02d", index);
        return name;
    }
};

}  // namespace ww::testing
