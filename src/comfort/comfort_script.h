// The controller of the comfort settings, on the object "Comfort" (built after the main
// controller, so that its frame follows the menu's): it loads and saves the settings
// under their own store key, skips the pull clip when asked, and keeps the settings
// screen's toggles and the line of key help in the player's language. It changes
// nothing of the game's state but what the skip button would.
#pragma once

#include <string_view>
#include <vector>

#include "comfort/comfort_settings.h"
#include "platform/controller.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/text_label.h"

namespace ww {

class MenuScript;
class Scene;

class ComfortScript final : public Controller {
  public:
    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* Settings_Bg = nullptr;
    Image* SkipClipImage = nullptr;
    TextLabel* SkipClipText = nullptr;
    TextLabel* SkipClipState = nullptr;
    Image* ReducedMotionImage = nullptr;
    TextLabel* ReducedMotionText = nullptr;
    TextLabel* ReducedMotionState = nullptr;
    TextLabel* KeysHelpText = nullptr;
    std::vector<Sprite*> ToggleSprites;  // 0: off, 1: on

    // After the main controller has restored the record: the saved settings. A text this
    // game cannot read leaves the defaults and stays in the store as it is until the
    // player changes a setting.
    void onCreate() override;
    // Every frame: the clip skipped if asked, and the settings screen's words.
    void onFrame() override;
    // Saves the settings when the player changed them since the last save.
    void onPause() override;
    [[nodiscard]] std::string_view className() const override { return "ComfortScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;

    // The toggles of the settings screen.
    void ToggleSkipClip();
    void ToggleReducedMotion();

    // What the system asks for (the browser's prefers-reduced-motion); the driver tells it
    // at start. It counts while the player has not chosen.
    void setSystemPrefersReducedMotion(bool prefers) { systemReducedMotion_ = prefers; }

    [[nodiscard]] const comfort::ComfortSettings& settings() const { return settings_; }
    [[nodiscard]] bool skipClip() const { return settings_.skipClip; }
    [[nodiscard]] bool reducedMotion() const {
        return settings_.reducedMotion.value_or(systemReducedMotion_);
    }

  private:
    void writeScreen();

    MenuScript* menu_ = nullptr;
    comfort::ComfortSettings settings_;
    bool systemReducedMotion_ = false;
    bool dirty_ = false;
};

// The comfort controller of the scene, if it has one.
[[nodiscard]] ComfortScript* findComfort(const Scene& scene);
// Whether what is drawn should hold still: false for a scene without comfort settings.
[[nodiscard]] bool reducedMotionIn(const Scene& scene);

}  // namespace ww
