/*
 * Turns names, rectangles and sprite names into scene objects with components attached. Everything
 * is created through node(), which hands creation to the scene, so the kit owns nothing and the
 * returned references point into the scene. The richer factories stack on the simpler ones:
 * dialog() on panel() and image(), closeButton() on button() and label(). Dialogs start hidden, as
 * panels do by default, while plain nodes default to shown.
 */
#include "scene/scene_kit.h"

#include <cstdio>

#include "scene/layout.h"

namespace ww {

SceneObject& SceneKit::node(const std::string& name, SceneObject* parent, Rect rect, bool shown) {
    SceneObject& o = scene_.create(name, parent);
    o.setRect(rect);
    o.setShown(shown);
    return o;
}

SceneObject& SceneKit::panel(const std::string& name, SceneObject* parent, Rect rect,
                             const std::string& backdrop, bool shown) {
    SceneObject& o = node(name, parent, rect, shown);
    o.setBlocksInput(true);
    // An empty name gives a panel without an Image; dialog() has to pass a real one, since it
    // tints that Image right after.
    if (!backdrop.empty()) {
        o.add<Image>(sprite(backdrop));
    }
    return o;
}

SceneObject& SceneKit::dialog(const std::string& name, Rect plate) {
    // The scrim is the star field tinted black: any opaque picture would do, and this one
    // is already painted for the other screens.
    SceneObject& o = panel(name, nullptr, kFullScreen, "star_field");
    o.get<Image>()->setColor({0.0F, 0.0F, 0.0F, kScrimOpacity});
    image(name + "Plate", &o, plate, "panel");
    return o;
}

Button& SceneKit::closeButton(const std::string& name, SceneObject* parent, Rect rect,
                              std::function<void()> onClick) {
    Button& b = button(name, parent, rect, std::move(onClick));
    label(name + "Caption", &b.owner(), {rect.x, rect.y + rect.h * 0.1F, rect.w, rect.h * 0.8F},
          "✕", captionStyle());
    return b;
}

TextLabel& SceneKit::label(const std::string& name, SceneObject* parent, Rect rect,
                           std::string text, TextStyle style) {
    return node(name, parent, rect).add<TextLabel>(std::move(text), style);
}

Image& SceneKit::image(const std::string& name, SceneObject* parent, Rect rect,
                       const std::string& spriteName, Color color) {
    // The Image is added even without a sprite, so a caller can keep the pointer and set the
    // picture later; button() instead leaves the Image out.
    Sprite* s = spriteName.empty() ? nullptr : sprite(spriteName);
    return node(name, parent, rect).add<Image>(s, color);
}

Button& SceneKit::button(const std::string& name, SceneObject* parent, Rect rect,
                         std::function<void()> onClick, const std::string& spriteName) {
    SceneObject& o = node(name, parent, rect);
    if (!spriteName.empty()) {
        o.add<Image>(sprite(spriteName));
    }
    Button& b = o.add<Button>();
    if (onClick) {
        b.addBinding(std::move(onClick));
    }
    return b;
}

std::vector<Sprite*> SceneKit::numberedSprites(const std::string& prefix, int count, int first) {
    std::vector<Sprite*> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", first + i);
        out.push_back(sprite(prefix + digits));
    }
    return out;
}

void SceneKit::listSprites(const std::string& field, const std::vector<Sprite*>& sprites) {
    // The callback keeps the vector's address, not a copy: a dump shows the list as it is at that
    // moment, and the vector has to outlive the registration.
    const std::vector<Sprite*>* list = &sprites;
    scene_.registerArray(field, [list] {
        std::vector<std::string> names;
        names.reserve(list->size());
        for (const Sprite* s : *list) {
            // Null entries become empty names so that positions still match the array's indices.
            names.push_back(s != nullptr ? s->name() : std::string());
        }
        return names;
    });
}

TextStyle titleStyle() {
    return {64.0F, {1.0F, 0.95F, 0.8F, 1.0F}, TextAlign::Center, true, true};
}
TextStyle bodyStyle() {
    return {40.0F, {1.0F, 1.0F, 1.0F, 1.0F}, TextAlign::Center, false, true};
}
TextStyle captionStyle() {
    return {36.0F, {1.0F, 1.0F, 1.0F, 1.0F}, TextAlign::Center, true, true};
}
TextStyle starStyle() {
    return {56.0F, {1.0F, 0.85F, 0.35F, 1.0F}, TextAlign::Center, true, false};
}

}  // namespace ww
