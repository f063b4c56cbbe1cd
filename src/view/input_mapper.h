// The drivers' own input events, and what they do to the scene. A window's events (SDL's,
// the browser's) are turned into these first, so this part is shared by every driver and
// tested on the real scene headless. Everything here runs inside the frame's input step.
#pragma once

namespace ww {

class Engine;
class Scene;
class SceneObject;
class Slider;

enum class DriverKey {
    Confirm,  // Space or Enter: a tap on the result panel
    Back,     // Escape: the close control of the topmost panel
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

  private:
    void confirm();
    void back();
    void drag(float x);

    Scene& scene_;
    Engine& engine_;
    SceneObject* pressed_ = nullptr;
    Slider* slider_ = nullptr;
    SceneObject* sliderObject_ = nullptr;
};

// The topmost visible object under the point that takes a press: a button, a slider, or
// a panel that swallows it.
[[nodiscard]] SceneObject* pressTarget(const Scene& scene, float x, float y);
// The close control ("...Close") of the topmost visible panel, if it has one that can be
// pressed now.
[[nodiscard]] SceneObject* topmostCloseControl(const Scene& scene);

}  // namespace ww
