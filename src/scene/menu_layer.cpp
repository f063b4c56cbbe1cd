// The menu: the wish on show, its pull controls, the selectors and page arrows, the
// passes and attempts labels, and the inventory and settings buttons.
#include <array>
#include <string>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/pull_wiring.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The selectors sit in four slots: wish 1, wish 4, then the page's own pair.
constexpr std::array<int, 8> kSelectorSlot{0, 2, 3, 1, 2, 3, 2, 3};
// The featured item that each wish's selection group shows beside the pull controls.
constexpr std::array<const char*, 8> kFeaturedSprite{
    "", "hero5_08", "card5_01", "hero5_01", "hero5_09", "card5_09", "hero5_10", "card5_10"};

Rect selectorRect(int slot) {
    return {30.0F + static_cast<float>(slot) * 262.0F, 170.0F, 240.0F, 150.0F};
}

// The lower part of the menu, from the bottom up, all of it above the banner strip: the
// menu buttons, the pull buttons, wish 1's caption plate and its attempts band.
constexpr float kMenuButtonsTop = kBannerFreeBottom - 112.0F;
constexpr float kPullTop = kMenuButtonsTop - 160.0F;
constexpr float kWishOnePlateTop = kPullTop - 112.0F;
constexpr float kAttemptsTop = kWishOnePlateTop - 106.0F;

// Page arrows are pills: the arrow at the end it points to, the two caption lines beside
// it, so the words never sit on the picture.
constexpr float kArrowWidth = 360.0F;
constexpr float kArrowHeight = 100.0F;
constexpr float kArrowIcon = 80.0F;

}  // namespace

void buildMenuLayer(SceneKit& kit, MenuScript& menu) {
    SceneObject& root = kit.node("MenuBg", nullptr, kFullScreen);
    menu.MenuBg = &root;
    menu.MenuBgPhone = &kit.image("MenuBgPhone", &root, kFullScreen, "star_field");

    // Top bar: passes, on a plate of their own so they read on the brightest sky.
    kit.image("PassPlate", &root, {680.0F, 40.0F, 370.0F, 100.0F}, "panel");
    kit.image("PassIcon", &root, {700.0F, 55.0F, 70.0F, 70.0F}, "path_00");
    menu.countBilletText = &kit.label("countBilletText", &root, {780.0F, 45.0F, 250.0F, 90.0F},
                                      "160", {52.0F, {1, 1, 1, 1}, TextAlign::Left, true, false});

    // Selectors and page arrows.
    for (int k = 0; k < 8; ++k) {
        const std::string name = SceneKit::indexed("WishButtons", k);
        Button& b = kit.button(
            name, &root, selectorRect(kSelectorSlot[static_cast<std::size_t>(k)]),
            [&menu, k] { menu.ChangeWish(k); }, "");
        // The thumbnail is the wish's own art with no title, the same in every language;
        // it must not be one of the backgrounds, whose identity tells the menu which wish
        // is on show.
        b.owner().add<Image>(kit.sprite("wishart_" + std::to_string(k + 1)));
        menu.WishButtons.push_back(&b.owner());
    }
    struct Arrow {
        const char* name;
        float x;
        SceneObject** field;
        TextLabel** top;
        TextLabel** bottom;
        const char* topName;
        const char* bottomName;
        int argument;
        const char* sprite;
    };
    const Arrow arrows[] = {
        {"nextPage", kReferenceWidth - 24.0F - kArrowWidth, &menu.nextPage, &menu.textPage,
         &menu.textPage_1, "textPage", "textPage_1", 1, "arrow_next"},
        {"prevPage", 30.0F, &menu.prevPage, &menu.textPage_2, &menu.textPage_3, "textPage_2",
         "textPage_3", 0, "arrow_prev"},
        {"nextPage_2", kReferenceWidth - 24.0F - kArrowWidth, &menu.nextPage_2, &menu.textPage_4,
         &menu.textPage_5, "textPage_4", "textPage_5", 1, "arrow_next"},
        {"prevPage_2", 30.0F, &menu.prevPage_2, &menu.textPage_6, &menu.textPage_7, "textPage_6",
         "textPage_7", 0, "arrow_prev"},
    };
    for (const Arrow& a : arrows) {
        const Rect r{a.x, 336.0F, kArrowWidth, kArrowHeight};
        const int argument = a.argument;
        const bool next = argument == 1;
        Button& b = kit.button(
            a.name, &root, r, [&menu, argument] { menu.NextPageBanners(argument); }, "button");
        *a.field = &b.owner();
        const float pad = (kArrowHeight - kArrowIcon) / 2.0F;
        const float iconX = next ? r.x + r.w - pad - kArrowIcon : r.x + pad;
        kit.image(std::string(a.name) + "Icon", &b.owner(),
                  {iconX, r.y + pad, kArrowIcon, kArrowIcon}, a.sprite);
        const float textW = r.w - kArrowIcon - 3.0F * pad;
        const float textX = next ? r.x + pad : r.x + 2.0F * pad + kArrowIcon;
        const TextStyle small{30.0F, {1, 1, 1, 1}, TextAlign::Center, true, false};
        *a.top = &kit.label(a.topName, &b.owner(), {textX, r.y + 8.0F, textW, 42.0F}, {}, small);
        *a.bottom =
            &kit.label(a.bottomName, &b.owner(), {textX, r.y + 50.0F, textW, 42.0F}, {}, small);
    }

    // Wish 1's overlay: a dark band, so its attempts read in gold on the bright dawn.
    SceneObject& mask = kit.node(SceneKit::indexed("MaskStartWarp", 0), &root,
                                 {40.0F, kAttemptsTop, 1000.0F, 100.0F}, false);
    mask.add<Image>(kit.sprite("overlay_mask"));
    menu.MaskStartWarp.push_back(&mask);
    menu.countStartWarptext_RU =
        &kit.label("countStartWarptext_RU", &mask, {110.0F, kAttemptsTop + 10.0F, 860.0F, 80.0F},
                   {}, {46.0F, {1.0F, 0.86F, 0.42F, 1.0F}, TextAlign::Center, true, false});

    // Selection groups: wish 1's in three languages, the others' featured item.
    const char* wishOneCaptions[3] = {"Стартовый призыв · 1 попытка за ✦",
                                      "Starter wish · one attempt per ✦",
                                      "新手祈愿 · 每 ✦ 一次尝试"};
    for (int lang = 0; lang < 3; ++lang) {
        SceneObject& g = kit.node(SceneKit::indexed("SumOneBt", lang), &root,
                                  {90.0F, kWishOnePlateTop, 900.0F, 96.0F}, false);
        g.add<Image>(kit.sprite("panel"));
        kit.label(SceneKit::indexed("SumOneBtCaption", lang), &g,
                  {110.0F, kWishOnePlateTop + 8.0F, 860.0F, 80.0F}, wishOneCaptions[lang],
                  bodyStyle());
        menu.SumOneBt.push_back(&g);
    }
    SceneObject** groups[7] = {&menu.SumTwoBt, &menu.SumThreeBt, &menu.SumFoBt, &menu.SumFiveBt,
                               &menu.SumSixBt, &menu.SumSevenBt, &menu.SumAteBt};
    const char* groupNames[7] = {"SumTwoBt", "SumThreeBt", "SumFoBt", "SumFiveBt",
                                 "SumSixBt", "SumSevenBt", "SumAteBt"};
    for (int w = 2; w <= 8; ++w) {
        SceneObject& g =
            kit.node(groupNames[w - 2], &root, {700.0F, 880.0F, 340.0F, 500.0F}, false);
        kit.image(std::string(groupNames[w - 2]) + "Featured", &g, {720.0F, 900.0F, 300.0F, 450.0F},
                  kFeaturedSprite[static_cast<std::size_t>(w - 1)]);
        *groups[w - 2] = &g;
    }

    // Background groups: the pull buttons of each wish.
    SceneObject** pullGroups[8] = {&menu.SumButton_1, &menu.SumButton_2, &menu.SumButton_3,
                                   &menu.SumButton_4, &menu.SumButton_5, &menu.SumButton_6,
                                   &menu.SumButton_7, &menu.SumButton_8};
    for (int w = 1; w <= 8; ++w) {
        SceneObject& g = kit.node("SumButton_" + std::to_string(w), &root,
                                  {60.0F, kPullTop, 960.0F, 140.0F}, false);
        *pullGroups[w - 1] = &g;
        const std::string n = std::to_string(w);
        Button& one = kit.button("PullOne_" + n, &g, {60.0F, kPullTop, 450.0F, 140.0F},
                                 singlePullAction(menu, w), "button");
        kit.label("PullOneCaption_" + n, &one.owner(), {60.0F, kPullTop + 20.0F, 450.0F, 100.0F},
                  "×1  ✦ 1", captionStyle());
        Button& ten = kit.button("PullTen_" + n, &g, {570.0F, kPullTop, 450.0F, 140.0F},
                                 tenPullAction(menu, w), "button_gold");
        kit.label("PullTenCaption_" + n, &ten.owner(), {570.0F, kPullTop + 20.0F, 450.0F, 100.0F},
                  w == 1 ? "×10  ✦ 8" : "×10  ✦ 10", captionStyle());
    }

    // The notice for a wish that is not available yet; no control shows it today.
    SceneObject& soon = kit.panel("SoonBlock", &root, {90.0F, 760.0F, 900.0F, 300.0F});
    menu.SoonBlock = &soon;
    menu.SoonBlockText =
        &kit.label("SoonBlockText", &soon, {120.0F, 790.0F, 840.0F, 240.0F}, {}, bodyStyle());

    // Menu buttons; the screens they open are built later, so their bindings look the
    // screens up when pressed.
    Scene& scene = kit.scene();
    Button& inventory =
        kit.button("InventoryButton", &root, {30.0F, kMenuButtonsTop, 500.0F, 112.0F},
                   [&scene] { scene.find("Inventory_Bg")->setShown(true); });
    menu.M_InventoryText =
        &kit.label("M_InventoryText", &inventory.owner(),
                   {50.0F, kMenuButtonsTop + 10.0F, 460.0F, 92.0F}, {}, captionStyle());
    Button& settings =
        kit.button("SettingsButton", &root, {550.0F, kMenuButtonsTop, 500.0F, 112.0F},
                   [&scene] { scene.find("Settings_Bg")->setShown(true); });
    menu.MenuSettingsText =
        &kit.label("MenuSettingsText", &settings.owner(),
                   {570.0F, kMenuButtonsTop + 10.0F, 460.0F, 92.0F}, {}, captionStyle());
}

}  // namespace ww
