// Small factories the scene builder uses to make named objects with their components.
// Every object is named after the controller field that holds it (arrays as Field[i]);
// objects that no field holds get descriptive names of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/scene.h"
#include "platform/text_label.h"

namespace ww {

class SceneKit {
  public:
    explicit SceneKit(Scene& scene) : scene_(scene) {}

    [[nodiscard]] Scene& scene() const { return scene_; }

    // field[i], spelled in one allocation: the screens name hundreds of rows this way.
    [[nodiscard]] static std::string indexed(std::string_view field, int i);

    // Names are taken by value and handed on to the scene, which keeps them.
    SceneObject& node(std::string name, SceneObject* parent, Rect rect, bool shown = true);
    // A full-size node that swallows taps, for panels and screens.
    SceneObject& panel(std::string name, SceneObject* parent, Rect rect,
                       std::string_view backdrop = "panel", bool shown = false);
    // A modal dialog: a full-screen panel that dims the screen under it and swallows every
    // tap, with the dialog's plate ("<name>Plate") at `plate`.
    SceneObject& dialog(std::string name, Rect plate);
    // A close control "✕" named `name` under `parent`; `onClick` runs when it is pressed.
    Button& closeButton(std::string name, SceneObject* parent, Rect rect,
                        std::function<void()> onClick);
    TextLabel& label(std::string name, SceneObject* parent, Rect rect, std::string text = {},
                     TextStyle style = {});
    Image& image(std::string name, SceneObject* parent, Rect rect, std::string_view sprite = {},
                 Color color = {});
    // A button with a picture; `caption` (optional) becomes a child label of that name.
    Button& button(std::string name, SceneObject* parent, Rect rect, std::function<void()> onClick,
                   std::string_view sprite = "button");

    Sprite* sprite(std::string_view name) { return &scene_.sprite(name); }
    // Sprites prefix01, prefix02, ... (two digits, numbering from `first`).
    std::vector<Sprite*> numberedSprites(std::string_view prefix, int count, int first = 1);
    // Lists a sprite array field for state dumps.
    void listSprites(const std::string& field, const std::vector<Sprite*>& sprites);

  private:
    Scene& scene_;
};

// Text styles shared by the layers.
TextStyle titleStyle();
TextStyle bodyStyle();
TextStyle captionStyle();
TextStyle starStyle();

}  // namespace ww
