/*
 * Turns one call into a ready scene object. Everything is created through node(), which sets place
 * and visibility; the other helpers add pictures, text or a button to that object and return a
 * reference for the caller to bind. Composite helpers derive the child's name before moving their
 * own name on.
 */
#include "scene/scene_kit.h"

#include <charconv>

#include "scene/layout.h"

namespace ww {

// Gives names such as "OddsTableCells[7]". A 32-bit int needs at most 11 characters, so the buffer
// can't run out and the conversion's error isn't checked.
std::string SceneKit::indexed(std::string_view field, int i) {
    char digits[16];
    const auto spelled = std::to_chars(digits, digits + sizeof digits, i);
    const auto length = static_cast<std::size_t>(spelled.ptr - digits);
    std::string name;
    name.reserve(field.size() + length + 2);
    name.append(field).append(1, '[').append(digits, length).append(1, ']');
    return name;
}

SceneObject& SceneKit::node(std::string name, SceneObject* parent, Rect rect, bool shown) {
    SceneObject& o = scene_.create(std::move(name), parent);
    o.setRect(rect);
    o.setShown(shown);
    return o;
}

// Blocks input even with an empty backdrop, which gives an invisible panel that still stops taps.
SceneObject& SceneKit::panel(std::string name, SceneObject* parent, Rect rect,
                             std::string_view backdrop, bool shown) {
    SceneObject& o = node(std::move(name), parent, rect, shown);
    o.setBlocksInput(true);
    if (!backdrop.empty()) {
        o.add<Image>(sprite(backdrop));
    }
    return o;
}

SceneObject& SceneKit::dialog(std::string name, Rect plate) {
    // The scrim is the star field tinted black: any opaque picture would do, and this one
    // is already painted for the other screens.
    std::string plateName = name + "Plate";
    SceneObject& o = panel(std::move(name), nullptr, kFullScreen, "star_field");
    // Relies on panel() having added an Image, which it does because the backdrop's name isn't
    // empty.
    o.get<Image>()->setColor({0.0F, 0.0F, 0.0F, kScrimOpacity});
    image(std::move(plateName), &o, plate, "panel");
    return o;
}

Button& SceneKit::closeButton(std::string name, SceneObject* parent, Rect rect,
                              std::function<void()> onClick) {
    std::string captionName = name + "Caption";
    Button& b = button(std::move(name), parent, rect, std::move(onClick));
    label(std::move(captionName), &b.owner(),
          {rect.x, rect.y + rect.h * 0.1F, rect.w, rect.h * 0.8F}, "✕", captionStyle());
    return b;
}

TextLabel& SceneKit::label(std::string name, SceneObject* parent, Rect rect, std::string text,
                           TextStyle style) {
    return node(std::move(name), parent, rect).add<TextLabel>(std::move(text), style);
}

Image& SceneKit::image(std::string name, SceneObject* parent, Rect rect,
                       std::string_view spriteName, Color color) {
    // An empty name still adds an Image, with a null sprite; button() adds no Image at all in that
    // case.
    Sprite* s = spriteName.empty() ? nullptr : sprite(spriteName);
    return node(std::move(name), parent, rect).add<Image>(s, color);
}

Button& SceneKit::button(std::string name, SceneObject* parent, Rect rect,
                         std::function<void()> onClick, std::string_view spriteName) {
    SceneObject& o = node(std::move(name), parent, rect);
    if (!spriteName.empty()) {
        o.add<Image>(sprite(spriteName));
    }
    Button& b = o.add<Button>();
    // An empty function is left out, since calling one throws.
    if (onClick) {
        b.addBinding(std::move(onClick));
    }
    return b;
}

// Numbers have at least two digits: first 8 and count 4 give 08, 09, 10, 11. The count must not be
// negative, or the cast makes it huge and reserve throws.
std::vector<Sprite*> SceneKit::numberedSprites(std::string_view prefix, int count, int first) {
    std::vector<Sprite*> out;
    out.reserve(static_cast<std::size_t>(count));
    // One buffer for every name: a sprite seen before costs no string.
    std::string name(prefix);
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        // Cuts off the previous number and keeps the prefix.
        name.resize(prefix.size());
        if (number >= 0 && number < 10) {
            name.push_back('0');
        }
        char digits[16];
        const auto spelled = std::to_chars(digits, digits + sizeof digits, number);
        name.append(digits, static_cast<std::size_t>(spelled.ptr - digits));
        out.push_back(sprite(name));
    }
    return out;
}

void SceneKit::listSprites(const std::string& field, const std::vector<Sprite*>& sprites) {
    // Only the address is kept, so names are read from the vector as it is when asked for. It must
    // outlive the registration and stay where it is.
    const std::vector<Sprite*>* list = &sprites;
    scene_.registerArray(field, [list] {
        std::vector<std::string> names;
        names.reserve(list->size());
        for (const Sprite* s : *list) {
            // A null sprite yields an empty name, so later entries keep their index.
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
