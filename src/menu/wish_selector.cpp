// The wish selector: which wish the menu shows (the background sprite is the only record
// of it), the pull controls that follow it, and the three pages of selectors and arrows.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>

#include "state/menu_script.h"

namespace ww {
namespace {

constexpr int kWishes = 8;
// Three languages' backgrounds for each wish.
constexpr std::size_t kBackgrounds = 24;

// One row per wish: its background in each language and its two groups of pull controls.
// Wish 1's selection group is the per-language SumOneBt entry plus its overlay, so it has
// no single member here.
struct SelectorRow {
    std::array<int, 3> background;  // index into MenuBgSprites: Russian, English, Chinese
    SceneObject* MenuScript::*selectionGroup;
    SceneObject* MenuScript::*backgroundGroup;
};

constexpr std::array<SelectorRow, kWishes> kSelectorRows{{
    {{0, 4, 8}, nullptr, &MenuScript::SumButton_1},
    {{1, 5, 9}, &MenuScript::SumTwoBt, &MenuScript::SumButton_2},
    {{2, 6, 10}, &MenuScript::SumThreeBt, &MenuScript::SumButton_3},
    {{3, 7, 11}, &MenuScript::SumFoBt, &MenuScript::SumButton_4},
    {{12, 14, 16}, &MenuScript::SumFiveBt, &MenuScript::SumButton_5},
    {{13, 15, 17}, &MenuScript::SumSixBt, &MenuScript::SumButton_6},
    {{18, 20, 22}, &MenuScript::SumSevenBt, &MenuScript::SumButton_7},
    {{19, 21, 23}, &MenuScript::SumAteBt, &MenuScript::SumButton_8},
}};

static_assert([] {
    for (const SelectorRow& row : kSelectorRows) {
        for (int index : row.background) {
            if (index < 0 || static_cast<std::size_t>(index) >= kBackgrounds) {
                return false;
            }
        }
    }
    return true;
}());

// Which selectors each page shows: wishes 1 and 4 everywhere, then the page's own pair.
constexpr std::array<std::array<bool, kWishes>, 3> kPageSelectors{{
    {true, true, true, true, false, false, false, false},
    {true, false, false, true, true, true, false, false},
    {true, false, false, true, false, false, true, true},
}};

// Which arrows each page shows, in the order nextPage, prevPage, nextPage_2, prevPage_2.
constexpr std::array<std::array<bool, 4>, 3> kPageArrows{{
    {true, false, false, false},
    {false, true, true, false},
    {false, false, false, true},
}};

bool isLanguage(int language) {
    return language >= 1 && language <= 3;
}

bool isPage(int page) {
    return page >= 0 && page <= 2;
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

void MenuScript::ChangeWish(int i) {
    // Wishes 1 and 4 sit on every page, so picking one of them folds the selector back.
    if (i == 0 || i == 3) {
        thisPage = 0;
    }
    if (!isLanguage(language) || i < 0 || i >= kWishes) {
        return;
    }
    const SelectorRow& wish = kSelectorRows[at(i)];
    // Look everything up before the first write, so a short array changes nothing.
    Sprite* background = MenuBgSprites.at(at(wish.background[at(language - 1)]));
    SceneObject* overlay = MaskStartWarp.at(0);
    (void)SumOneBt.at(2);

    MenuBgPhone->setSprite(background);
    overlay->setShown(i == 0);
    for (int lang = 1; lang <= 3; ++lang) {
        SumOneBt[at(lang - 1)]->setShown(i == 0 && lang == language);
    }
    for (int k = 1; k < kWishes; ++k) {
        (this->*kSelectorRows[at(k)].selectionGroup)->setShown(k == i);
    }
    SoonBlock->setShown(false);
}

void MenuScript::NextPageBanners(int i) {
    if (thisPage == 0 || thisPage == 2) {
        thisPage = 1;
        ChangeWish(4);
    } else if (thisPage == 1) {
        if (i == 1) {
            thisPage = 2;
            ChangeWish(6);
        } else if (i == 0) {
            thisPage = 0;
            ChangeWish(0);
        }
    }
}

void MenuScript::SetStartBg() {
    if (!isLanguage(language)) {
        return;
    }
    Sprite* background = MenuBgSprites.at(at(kSelectorRows[0].background[at(language - 1)]));
    SceneObject* overlay = MaskStartWarp.at(0);
    (void)SumOneBt.at(2);

    MenuBgPhone->setSprite(background);
    overlay->setShown(true);
    writeAttemptsLabel();
    for (int lang = 1; lang <= 3; ++lang) {
        SumOneBt[at(lang - 1)]->setShown(lang == language);
    }
}

void MenuScript::CheckMenuBgToChangeButtons() {
    const Sprite* shown = MenuBgPhone->sprite();
    // Every background index is below kBackgrounds (checked where the rows are), so one
    // look at the array's size stands for a bounds check of each of them.
    if (MenuBgSprites.size() < kBackgrounds) {
        throw std::out_of_range("the menu has " + std::to_string(MenuBgSprites.size()) +
                                " wish backgrounds, not " + std::to_string(kBackgrounds));
    }
    BackgroundControls& controls = backgroundControls_;
    static_assert(std::tuple_size_v<decltype(controls.shown)> == kWishes);
    if (!controls.known || controls.background != shown) {
        const Sprite* const* sprites = MenuBgSprites.data();
        for (std::size_t k = 0; k < kSelectorRows.size(); ++k) {
            bool match = false;
            for (int index : kSelectorRows[k].background) {
                match = match || sprites[at(index)] == shown;
            }
            controls.shown[k] = match;
        }
        controls.background = shown;
        controls.known = true;
    }
    // Unrolled, each group is a fixed member: no look at the row table.
#pragma GCC unroll 8
    for (std::size_t k = 0; k < kSelectorRows.size(); ++k) {
        (this->*kSelectorRows[k].backgroundGroup)->setShown(controls.shown[k]);
    }
}

void MenuScript::refreshSelectors() {
    if (!isPage(thisPage)) {
        return;
    }
    const auto& shown = kPageSelectors[at(thisPage)];
    if (WishButtons.size() >= shown.size()) {
        // One look at the size for the bounds of every selector.
        SceneObject* const* buttons = WishButtons.data();
        for (std::size_t k = 0; k < shown.size(); ++k) {
            buttons[k]->setShown(shown[k]);
        }
        return;
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        WishButtons.at(k)->setShown(shown[k]);
    }
}

void MenuScript::refreshArrows() {
    if (!isPage(thisPage)) {
        return;
    }
    const auto& shown = kPageArrows[at(thisPage)];
    SceneObject* const arrows[4] = {nextPage, prevPage, nextPage_2, prevPage_2};
    for (std::size_t a = 0; a < shown.size(); ++a) {
        arrows[a]->setShown(shown[a]);
    }
}

}  // namespace ww
