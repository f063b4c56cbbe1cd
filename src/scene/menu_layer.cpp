// The menu: the wish on show, its pull controls, the selectors and page arrows, the
// passes and attempts labels, and the inventory and settings buttons.
#include <array>
#include <string>

#include "platform/scene.h"
#include "scene/pull_wiring.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr Rect kFullScreen{0.0F, 0.0F, kReferenceWidth, kReferenceHeight};

// The selectors sit in four slots: wish 1, wish 4, then the page's own pair.
constexpr std::array<int, 8> kSelectorSlot{0, 2, 3, 1, 2, 3, 2, 3};
// English background of each wish, the selectors' thumbnail.
constexpr std::array<int, 8> kSelectorThumbnail{4, 5, 6, 7, 14, 15, 20, 21};
// The featured item that each wish's selection group shows beside the pull controls.
constexpr std::array<const char*, 8> kFeaturedSprite{
    "", "hero5_08", "card5_01", "hero5_01", "hero5_09", "card5_09", "hero5_10", "card5_10"};

Rect selectorRect(int slot) {
    return {30.0F + static_cast<float>(slot) * 262.0F, 170.0F, 240.0F, 150.0F};
}

}  // namespace

void buildMenuLayer(SceneKit& kit, MenuScript& menu) {
    SceneObject& root = kit.node("MenuBg", nullptr, kFullScreen);
    menu.MenuBg = &root;
    menu.MenuBgPhone = &kit.image("MenuBgPhone", &root, kFullScreen, "star_field");

    // Top bar: passes.
    kit.image("PassIcon", &root, {700.0F, 50.0F, 70.0F, 70.0F}, "path_00");
    menu.countBilletText = &kit.label("countBilletText", &root, {780.0F, 40.0F, 270.0F, 90.0F},
                                      "160", {52.0F, {1, 1, 1, 1}, TextAlign::Left, true, false});

    // Selectors and page arrows.
    for (int k = 0; k < 8; ++k) {
        const std::string name = SceneKit::indexed("WishButtons", k);
        Button& b = kit.button(
            name, &root, selectorRect(kSelectorSlot[static_cast<std::size_t>(k)]),
            [&menu, k] { menu.ChangeWish(k); }, "");
        b.owner().add<Image>(menu.MenuBgSprites.at(
            static_cast<std::size_t>(kSelectorThumbnail[static_cast<std::size_t>(k)])));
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
        {"nextPage", 760.0F, &menu.nextPage, &menu.textPage, &menu.textPage_1, "textPage",
         "textPage_1", 1, "arrow_next"},
        {"prevPage", 30.0F, &menu.prevPage, &menu.textPage_2, &menu.textPage_3, "textPage_2",
         "textPage_3", 0, "arrow_prev"},
        {"nextPage_2", 760.0F, &menu.nextPage_2, &menu.textPage_4, &menu.textPage_5, "textPage_4",
         "textPage_5", 1, "arrow_next"},
        {"prevPage_2", 30.0F, &menu.prevPage_2, &menu.textPage_6, &menu.textPage_7, "textPage_6",
         "textPage_7", 0, "arrow_prev"},
    };
    for (const Arrow& a : arrows) {
        const Rect r{a.x, 335.0F, 290.0F, 90.0F};
        const int argument = a.argument;
        Button& b = kit.button(
            a.name, &root, r, [&menu, argument] { menu.NextPageBanners(argument); }, a.sprite);
        *a.field = &b.owner();
        const TextStyle small{28.0F, {1, 1, 1, 1}, TextAlign::Center, true, false};
        *a.top = &kit.label(a.topName, &b.owner(), {r.x, r.y + 6.0F, r.w, 40.0F}, {}, small);
        *a.bottom = &kit.label(a.bottomName, &b.owner(), {r.x, r.y + 44.0F, r.w, 40.0F}, {}, small);
    }

    // Wish 1's overlay with its attempts label.
    SceneObject& mask = kit.node(SceneKit::indexed("MaskStartWarp", 0), &root,
                                 {0.0F, 1230.0F, kReferenceWidth, 150.0F}, false);
    mask.add<Image>(kit.sprite("overlay_mask"));
    menu.MaskStartWarp.push_back(&mask);
    menu.countStartWarptext_RU = &kit.label("countStartWarptext_RU", &mask,
                                            {90.0F, 1260.0F, 900.0F, 90.0F}, {}, captionStyle());

    // Selection groups: wish 1's in three languages, the others' featured item.
    const char* wishOneCaptions[3] = {"Стартовый призыв · 1 попытка за ✦",
                                      "Starter wish · one attempt per ✦",
                                      "新手祈愿 · 每 ✦ 一次尝试"};
    for (int lang = 0; lang < 3; ++lang) {
        SceneObject& g = kit.node(SceneKit::indexed("SumOneBt", lang), &root,
                                  {90.0F, 1400.0F, 900.0F, 120.0F}, false);
        g.add<Image>(kit.sprite("panel"));
        kit.label(SceneKit::indexed("SumOneBtCaption", lang), &g, {110.0F, 1410.0F, 860.0F, 100.0F},
                  wishOneCaptions[lang], bodyStyle());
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
                                  {60.0F, 1540.0F, 960.0F, 180.0F}, false);
        *pullGroups[w - 1] = &g;
        const std::string n = std::to_string(w);
        Button& one = kit.button("PullOne_" + n, &g, {60.0F, 1550.0F, 450.0F, 160.0F},
                                 singlePullAction(menu, w), "button");
        kit.label("PullOneCaption_" + n, &one.owner(), {60.0F, 1580.0F, 450.0F, 100.0F}, "×1  ✦ 1",
                  captionStyle());
        Button& ten = kit.button("PullTen_" + n, &g, {570.0F, 1550.0F, 450.0F, 160.0F},
                                 tenPullAction(menu, w), "button_gold");
        kit.label("PullTenCaption_" + n, &ten.owner(), {570.0F, 1580.0F, 450.0F, 100.0F},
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
    Button& inventory = kit.button("InventoryButton", &root, {30.0F, 1760.0F, 500.0F, 120.0F},
                                   [&scene] { scene.find("Inventory_Bg")->setShown(true); });
    menu.M_InventoryText = &kit.label("M_InventoryText", &inventory.owner(),
                                      {30.0F, 1770.0F, 500.0F, 100.0F}, {}, captionStyle());
    Button& settings = kit.button("SettingsButton", &root, {550.0F, 1760.0F, 500.0F, 120.0F},
                                  [&scene] { scene.find("Settings_Bg")->setShown(true); });
    menu.MenuSettingsText = &kit.label("MenuSettingsText", &settings.owner(),
                                       {550.0F, 1770.0F, 500.0F, 100.0F}, {}, captionStyle());
}

}  // namespace ww
