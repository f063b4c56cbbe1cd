// Tells the ad service the player's language whenever it changes, so the texts the
// service writes on the screen (the house ad, its countdown and close control, the
// banner) read in the language of the rest of the game.
#pragma once

#include <string_view>

#include "platform/controller.h"

namespace ww {

class MenuScript;

class AdLanguage final : public Controller {
  public:
    // After the main controller has restored the record: the saved language is told
    // before the first frame, so no ad text ever shows in another one.
    void onSceneStart() override;
    // Every frame: a language chosen or changed is told once.
    void onFrame() override;
    [[nodiscard]] std::string_view className() const override { return "AdLanguage"; }

  private:
    void tell();

    MenuScript* menu_ = nullptr;
    int told_ = -1;
};

}  // namespace ww
