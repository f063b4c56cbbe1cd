// The drivers' own input events, and what they do to the scene. A window's events (SDL's,
// the browser's) are turned into these first, so this part is shared by every driver and
// tested on the real scene headless. Everything here runs inside the frame's input step.
#pragma once

#include <vector>

#include "view/keyboard_focus.h"

namespace ww {

class Engine;
class Scene;
class SceneObject;
class Slider;

enum class DriverKey {
    Confirm,   // Space or Enter: a press of the focused control, else a tap on the result panel
    Back,      // Escape: the close control of the topmost panel
    Next,      // Tab: the focus to the next control
    Previous,  // Shift+Tab
    Up,        // the arrows: the focus to the nearest control that way; Left and Right
    Down,      // move a focused slider instead
    Left,
    Right,
};

struct DriverEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key };
    Type type = Type::PointerDown;
    float x = 0.0F;  // reference pixels
    float y = 0.0F;
    DriverKey key = DriverKey::Confirm;
};

class InputMapper {
  public:
    InputMapper(Scene& scene, Engine& engine) : scene_(scene), engine_(engine) {}

    // A press picks its target (a slider starts a drag); the release taps the topmost
    // button if it is the one the press began on.
    void handle(const DriverEvent& event);

    [[nodiscard]] bool dragging() const { return slider_ != nullptr; }
    // The control the keys have focused, while a tap could still reach it; nullptr
    // before the first focus key, after a press of the pointer, and while the control is
    // hidden or covered. When a screen the keys went into closes, the focus goes back to
    // where it was before it (the button that opened it).
    [[nodiscard]] SceneObject* focused() const;

  private:
    void confirm();
    void back();
    void drag(float x);
    void key(DriverKey key);
    void moveFocusBy(FocusMove move);

    Scene& scene_;
    Engine& engine_;
    SceneObject* pressed_ = nullptr;
    Slider* slider_ = nullptr;
    SceneObject* sliderObject_ = nullptr;
    SceneObject* focus_ = nullptr;
    // Where the focus was on the screens under the current one, the latest last.
    std::vector<SceneObject*> earlier_;
};

// The topmost visible object under the point that takes a press: a button, a slider, or
// a panel that swallows it.
[[nodiscard]] SceneObject* pressTarget(const Scene& scene, float x, float y);
// The close control ("...Close") of the topmost visible panel, if it has one that can be
// pressed now.
[[nodiscard]] SceneObject* topmostCloseControl(const Scene& scene);

}  // namespace ww
