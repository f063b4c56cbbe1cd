// The inventory screen's controller, on Inventory_Bg: while the screen is shown it writes
// every item's name in the current language, it colours the two tabs, and it swaps the
// large hero picture. The counts and the captions are the main controller's.
#pragma once

#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/text_label.h"

namespace ww {

class InventoryScript final : public Controller {
  public:
    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* Inventory_Bg = nullptr;
    Image* BT_Konusi = nullptr;
    Image* BT_Heroes = nullptr;
    std::vector<TextLabel*> NickNames_Konusi_3;  // 21 three-star cards, item k at k - 1
    std::vector<TextLabel*> NickNames_Konusi_4;  // 21 four-star cards
    std::vector<TextLabel*> NickNames_Konusi_5;  // 10 five-star cards
    std::vector<TextLabel*> NickNames_Heroes_4;  // 13 four-star heroes
    std::vector<TextLabel*> NickNames_Heroes_5;  // 10 five-star heroes
    Image* HeroToSeeImage = nullptr;
    std::vector<Sprite*> HeroToSeeSprites;

    // Every frame: the name refresh, only while the screen is shown. It asks "Main Camera"
    // for the language each time, so a language change shows within one frame.
    void onFrame() override;

    // 0 marks the cards tab as current, 1 the heroes tab; other values change nothing.
    void ChangeBtInventory(int i);
    // Shows HeroToSeeSprites entry i large; an i outside the array throws and changes
    // nothing.
    void SeeHeroFullHD(int i);

    [[nodiscard]] std::string_view className() const override { return "InventoryScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;
};

}  // namespace ww
