// The selector marks the wish on show, whatever brought it there: a selector, a page
// arrow, a language change; and nothing before a language is chosen.
#include "../menu/menu_fixture.h"

namespace ww::testing {
namespace {

class WishMark : public MenuFixture {
  protected:
    // The marks a player can see, as wish numbers.
    std::vector<int> markedWishes() {
        std::vector<int> out;
        for (int k = 0; k < 8; ++k) {
            if (visible("WishMark[" + std::to_string(k) + "]")) {
                out.push_back(k + 1);
            }
        }
        return out;
    }
};

TEST_F(WishMark, FollowsEverySelectorOnEveryPage) {
    chooseLanguage(2);
    EXPECT_EQ(markedWishes(), std::vector<int>{1});
    for (int wish : {3, 2, 5, 6, 8, 7, 4, 1}) {
        pickWish(wish);
        frame();
        EXPECT_EQ(markedWishes(), std::vector<int>{wish}) << "wish " << wish;
    }
}

TEST_F(WishMark, FollowsThePageArrowsAndTheLanguage) {
    chooseLanguage(1);
    tap("nextPage");  // page 1 opens on wish 5
    frame();
    EXPECT_EQ(markedWishes(), std::vector<int>{5});
    tap("nextPage_2");  // page 2 opens on wish 7
    frame();
    EXPECT_EQ(markedWishes(), std::vector<int>{7});
    pickWish(8);
    frame();
    // A language change puts wish 1's background up and leaves the page as it is: wish 1's
    // selector is on every page, so its mark shows here.
    menu().SetLanguage(3);
    frame();
    EXPECT_EQ(markedWishes(), std::vector<int>{1});
    EXPECT_EQ(menu().page(), 2);
}

TEST_F(WishMark, NothingIsMarkedBeforeALanguageIsChosen) {
    frame(2);
    setShown("FirstLaunchBg", false);
    frame();
    EXPECT_TRUE(visible("WishButtons[0]"));
    EXPECT_TRUE(markedWishes().empty());
}

}  // namespace
}  // namespace ww::testing
