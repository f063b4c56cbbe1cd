// The rating prompt and the community prompt.
#include "platform/scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {
// Shared by both prompts, which place their contents by absolute numbers inside y 560 to 1360:
// text down to 950, the main button from 1000 to 1140. Changing it means moving those too.
constexpr Rect kDialog{70.0F, 560.0F, 940.0F, 800.0F};
}  // namespace

void buildPromptPanels(SceneKit& kit, MenuScript& menu, const SceneSettings& /*settings*/) {
    SceneObject& rate = kit.dialog("MenuOcenit", kDialog);
    menu.MenuOcenit = &rate;
    // Created empty: the pointer kept in `menu` is how the text gets written later.
    menu.OceniteText =
        &kit.label("OceniteText", &rate, {110.0F, 620.0F, 860.0F, 330.0F}, {}, bodyStyle());
    Button& rateButton = kit.button(
        "RateButton", &rate, {190.0F, 1000.0F, 700.0F, 140.0F}, [&menu] { menu.OcenitGame(); },
        "button_gold");
    menu.OcenitThisText = &kit.label("OcenitThisText", &rateButton.owner(),
                                     {190.0F, 1020.0F, 700.0F, 100.0F}, {}, captionStyle());
    // Closing goes through the controller instead of hiding `rate` here, so what follows a
    // dismissal stays its decision.
    kit.closeButton("RateClose", &rate, {890.0F, 580.0F, 100.0F, 100.0F},
                    [&menu] { menu.ExitOcenitGame(); });

    // Offered with the Russian interface only, so its texts are Russian.
    SceneObject& community = kit.dialog("MenuOcenitVk", kDialog);
    menu.MenuOcenitVk = &community;
    // No pointer is kept to this label or the button's caption, since their text is fixed here and
    // does not follow the language setting.
    kit.label("CommunityText", &community, {110.0F, 620.0F, 860.0F, 330.0F},
              "ВСТУПАЙТЕ В НАШЕ СООБЩЕСТВО И ПОЛУЧИТЕ +130 ЗВЁЗДНЫХ ПРОПУСКОВ", bodyStyle());
    Button& go = kit.button(
        "CommunityButton", &community, {190.0F, 1000.0F, 700.0F, 140.0F},
        [&menu] { menu.OcenitGameVk(); }, "button_gold");
    kit.label("CommunityButtonCaption", &go.owner(), {190.0F, 1020.0F, 700.0F, 100.0F}, "ПЕРЕЙТИ",
              captionStyle());
    kit.closeButton("CommunityClose", &community, {890.0F, 580.0F, 100.0F, 100.0F},
                    [&menu] { menu.ExitOcenitGameVk(); });
}

}  // namespace ww
