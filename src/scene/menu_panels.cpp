// The panels over the menu: the no-passes panel with its ad button and the kitten
// offer, the no-attempts panel, the kitten slideshow and the first-launch language choice.
#include <string>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/kitten_slideshow.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Spans x 70 to 1010 and y 420 to 1500. The children of both dialogs are placed by hand in the
// same screen coordinates, so moving or resizing this rect means moving them too.
constexpr Rect kDialog{70.0F, 420.0F, 940.0F, 1080.0F};

// The fixed rect ends at x 990 and starts at y 440, which is 20 inside the top right corner of
// kDialog, so this helper suits only panels of that size. The action holds the panel by reference,
// and the button is that panel's own child.
void closeButton(SceneKit& kit, const std::string& name, SceneObject& panel) {
    kit.closeButton(name, &panel, {890.0F, 440.0F, 100.0F, 100.0F},
                    [&panel] { panel.setShown(false); });
}

}  // namespace

// Builds four separate top-level screens and leaves pointers to their parts in the menu, which
// drives them from there. The button actions hold the menu by reference, so it has to outlive the
// scene's buttons.
void buildMenuPanels(SceneKit& kit, MenuScript& menu) {
    // Not enough passes: its texts are the "crystals" set, its ad button the passes ad's.
    SceneObject& noPasses = kit.dialog("NoBilletsBg", kDialog);
    menu.NoBilletsBg = &noPasses;
    const Rect passesRects[2] = {{110.0F, 560.0F, 860.0F, 200.0F},
                                 {110.0F, 770.0F, 860.0F, 150.0F}};
    for (int i = 0; i < 2; ++i) {
        // These take positions 0 and 1. The vector is filled by push_back, so the order of the
        // calls fixes which text each position means.
        menu.NoCrystallsBgTexts.push_back(&kit.label(SceneKit::indexed("NoCrystallsBgTexts", i),
                                                     &noPasses, passesRects[i], {}, bodyStyle()));
    }
    // Gets an empty action here; the button itself is handed to the menu through SeeBilletsButton.
    Button& passesAd = kit.button("PassesAdButton", &noPasses, {190.0F, 950.0F, 700.0F, 140.0F}, {},
                                  "button_gold");
    menu.SeeBilletsButton = &passesAd;
    // Position 2 is the caption on the ad button. Its rect lies within the button's own numbers (y
    // 970 against 950), because a child's rect is given in screen coordinates and not relative to
    // its parent.
    menu.NoCrystallsBgTexts.push_back(
        &kit.label(SceneKit::indexed("NoCrystallsBgTexts", 2), &passesAd.owner(),
                   {190.0F, 970.0F, 700.0F, 100.0F}, {}, captionStyle()));
    // One group holds the offer's text and its button, so the menu can show or hide both through a
    // single object.
    SceneObject& kittens =
        kit.node("kotytaPredloshenie", &noPasses, {110.0F, 1120.0F, 860.0F, 360.0F}, false);
    menu.kotytaPredloshenie = &kittens;
    menu.IliPosmotrewText = &kit.label("IliPosmotrewText", &kittens,
                                       {110.0F, 1120.0F, 860.0F, 150.0F}, {}, bodyStyle());
    Button& watch = kit.button("WatchKittensButton", &kittens, {290.0F, 1290.0F, 500.0F, 130.0F},
                               [&menu] { menu.WatchSlideShowCats(); });
    menu.SeeKotyataText = &kit.label("SeeKotyataText", &watch.owner(),
                                     {290.0F, 1305.0F, 500.0F, 100.0F}, {}, captionStyle());
    closeButton(kit, "NoBilletsClose", noPasses);

    // Not enough attempts on wish 1: its texts are the "billets" set.
    SceneObject& noAttempts = kit.dialog("NoPopitkiBg", kDialog);
    menu.NoPopitkiBg = &noAttempts;
    const Rect attemptsRects[2] = {{110.0F, 560.0F, 860.0F, 200.0F},
                                   {110.0F, 770.0F, 860.0F, 150.0F}};
    for (int i = 0; i < 2; ++i) {
        // Positions 0 and 1 again; the ad button's caption must follow as 2 and the line below the
        // button as 3, to match the indexed names.
        menu.NoBilletsBgTexts.push_back(&kit.label(SceneKit::indexed("NoBilletsBgTexts", i),
                                                   &noAttempts, attemptsRects[i], {}, bodyStyle()));
    }
    Button& attemptsAd = kit.button("AttemptsAdButton", &noAttempts,
                                    {190.0F, 950.0F, 700.0F, 140.0F}, {}, "button_gold");
    menu.NoBilletsBgTexts.push_back(
        &kit.label(SceneKit::indexed("NoBilletsBgTexts", 2), &attemptsAd.owner(),
                   {190.0F, 970.0F, 700.0F, 100.0F}, {}, captionStyle()));
    menu.NoBilletsBgTexts.push_back(&kit.label(SceneKit::indexed("NoBilletsBgTexts", 3),
                                               &noAttempts, {110.0F, 1120.0F, 860.0F, 120.0F}, {},
                                               bodyStyle()));
    closeButton(kit, "NoPopitkiClose", noAttempts);

    // The kitten slideshow.
    SceneObject& cats = kit.panel("CatBg", nullptr, kFullScreen, "star_field");
    menu.CatBg = &cats;
    // The controller sits on the panel it controls, and it gets its panel, picture and sprites by
    // hand below.
    KittenSlideshow& slideshow = cats.add<KittenSlideshow>();
    slideshow.CatBg = &cats;
    slideshow.KittenPhoto =
        &kit.image("KittenPhoto", &cats, {90.0F, 360.0F, 900.0F, 1100.0F}, "kitten_1");
    for (int i = 1; i <= 6; ++i) {
        // The names count from 1 but the vector from 0, so kitten_1, the picture already on show,
        // is at position 0.
        slideshow.KittenSprites.push_back(kit.sprite("kitten_" + std::to_string(i)));
    }
    kit.listSprites("KittenSprites", slideshow.KittenSprites);
    // Has a wide button of its own because the local helper's corner rect is measured for kDialog,
    // not for a full screen.
    kit.closeButton("CatClose", &cats, {290.0F, 1600.0F, 500.0F, 140.0F},
                    [&cats] { cats.setShown(false); });

    // First launch: the language choice, in all three languages at once.
    SceneObject& first = kit.panel("FirstLaunchBg", nullptr, kFullScreen, "star_field");
    menu.FirstLaunchBg = &first;
    kit.label("FirstLaunchTitle", &first, {90.0F, 420.0F, 900.0F, 260.0F},
              "ВЫБЕРИТЕ ЯЗЫК\nCHOOSE LANGUAGE\n选择语言", titleStyle());
    // Names, captions and language numbers go together by position: 1 is Russian, 2 English, 3
    // Chinese. Reordering one array alone would make a button set the wrong language.
    const char* names[3] = {"FirstLaunchRu", "FirstLaunchEn", "FirstLaunchZh"};
    const char* captions[3] = {"Русский", "English", "中文"};
    for (int i = 0; i < 3; ++i) {
        const float y = 800.0F + static_cast<float>(i) * 200.0F;
        // The index is captured by value, since the loop variable is gone when the button is
        // pressed; the third button, at y 1200, calls SetLanguage(3).
        Button& b = kit.button(names[i], &first, {240.0F, y, 600.0F, 160.0F},
                               [&menu, i] { menu.SetLanguage(i + 1); });
        kit.label(std::string(names[i]) + "Caption", &b.owner(),
                  {240.0F, y + 30.0F, 600.0F, 100.0F}, captions[i], captionStyle());
    }
}

}  // namespace ww
