// Presses, drags, releases and keys turned into taps, slider moves and close controls.
#include "view/input_mapper.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/hit_test.h"
#include "platform/scene.h"
#include "platform/slider.h"
#include "view/keyboard_focus.h"

namespace ww {
namespace {

// A slider moved from the keys goes a tenth of its range a press.
constexpr float kSliderKeyStep = 0.1F;
// Screens opened from screens: more than a few deep is not a way back anyone takes.
constexpr std::size_t kEarlierFocuses = 8;

// Same order as the hit test of taps: last drawn first, children before their parent.
SceneObject* searchPress(SceneObject& o, float x, float y) {
    if (!o.isShown()) {
        return nullptr;
    }
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (SceneObject* hit = searchPress(**it, x, y)) {
            return hit;
        }
    }
    const bool takes = o.get<Button>() != nullptr || o.get<Slider>() != nullptr || o.blocksInput();
    return takes && o.rect().contains(x, y) ? &o : nullptr;
}

SceneObject* topmostPanel(SceneObject& o) {
    if (!o.isShown()) {
        return nullptr;
    }
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (SceneObject* hit = topmostPanel(**it)) {
            return hit;
        }
    }
    return o.blocksInput() ? &o : nullptr;
}

SceneObject* closeIn(SceneObject& o) {
    if (!o.isShown()) {
        return nullptr;
    }
    const Button* b = o.get<Button>();
    if (b != nullptr && b->interactable() && std::string_view(o.name()).ends_with("Close")) {
        return &o;
    }
    for (SceneObject* child : o.children()) {
        if (SceneObject* hit = closeIn(*child)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* pressTarget(const Scene& scene, float x, float y) {
    const auto& roots = scene.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (SceneObject* hit = searchPress(**it, x, y)) {
            return hit;
        }
    }
    return nullptr;
}

SceneObject* topmostCloseControl(const Scene& scene) {
    const auto& roots = scene.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (SceneObject* panel = topmostPanel(**it)) {
            return closeIn(*panel);
        }
    }
    return nullptr;
}

void InputMapper::handle(const DriverEvent& event) {
    switch (event.type) {
        case DriverEvent::Type::PointerDown: {
            // The pointer takes over from the keys: the ring goes until a key brings it.
            focus_ = nullptr;
            earlier_.clear();
            pressed_ = pressTarget(scene_, event.x, event.y);
            slider_ = pressed_ != nullptr ? pressed_->get<Slider>() : nullptr;
            sliderObject_ = slider_ != nullptr ? pressed_ : nullptr;
            if (slider_ != nullptr) {
                drag(event.x);
            }
            break;
        }
        case DriverEvent::Type::PointerMove:
            if (slider_ != nullptr) {
                drag(event.x);
            }
            break;
        case DriverEvent::Type::PointerUp: {
            if (slider_ != nullptr) {
                drag(event.x);
                slider_ = nullptr;
                sliderObject_ = nullptr;
                pressed_ = nullptr;
                break;
            }
            SceneObject* pressed = pressed_;
            pressed_ = nullptr;
            if (pressed != nullptr && topmostTapTarget(scene_, event.x, event.y) == pressed) {
                (void)engine_.tapAt(event.x, event.y);
            }
            break;
        }
        case DriverEvent::Type::Key:
            key(event.key);
            break;
    }
}

SceneObject* InputMapper::focused() const {
    if (focus_ != nullptr && isFocusable(scene_, *focus_)) {
        return focus_;
    }
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        if (isFocusable(scene_, **it)) {
            return *it;
        }
    }
    return nullptr;
}

void InputMapper::moveFocusBy(FocusMove move) {
    SceneObject* current = focused();
    if (current == nullptr && focus_ != nullptr) {
        // The focus went under a new screen: it is where the keys come back to.
        earlier_.push_back(focus_);
        if (earlier_.size() > kEarlierFocuses) {
            earlier_.erase(earlier_.begin());
        }
    } else if (current != nullptr && current != focus_) {
        // Back on an earlier screen: the ones above it are gone.
        earlier_.erase(std::find(earlier_.begin(), earlier_.end(), current), earlier_.end());
    }
    focus_ = moveFocus(scene_, current, move);
}

void InputMapper::key(DriverKey key) {
    switch (key) {
        case DriverKey::Confirm:
            confirm();
            return;
        case DriverKey::Back:
            back();
            return;
        case DriverKey::Next:
            moveFocusBy(FocusMove::Next);
            return;
        case DriverKey::Previous:
            moveFocusBy(FocusMove::Previous);
            return;
        case DriverKey::Up:
            moveFocusBy(FocusMove::Up);
            return;
        case DriverKey::Down:
            moveFocusBy(FocusMove::Down);
            return;
        case DriverKey::Left:
        case DriverKey::Right: {
            SceneObject* at = focused();
            if (Slider* s = at != nullptr ? at->get<Slider>() : nullptr) {
                const float step = key == DriverKey::Left ? -kSliderKeyStep : kSliderKeyStep;
                // Whole steps, so ten presses always reach an end from any value.
                s->setValue(std::round((s->value() + step) * 10.0F) / 10.0F);
                return;
            }
            moveFocusBy(key == DriverKey::Left ? FocusMove::Left : FocusMove::Right);
            return;
        }
    }
}

void InputMapper::drag(float x) {
    // A slider that went away under the finger (its screen closed) is let go.
    if (sliderObject_ == nullptr || !sliderObject_->isVisible()) {
        slider_ = nullptr;
        sliderObject_ = nullptr;
        return;
    }
    const Rect& r = sliderObject_->rect();
    // The knob is as wide as the track is high: its centre travels between the ends.
    const float knob = r.h;
    const float span = std::max(1.0F, r.w - knob);
    slider_->setValue((x - r.x - knob / 2.0F) / span);
}

void InputMapper::confirm() {
    if (SceneObject* at = focused()) {
        // A slider has nothing to press; the arrows move it.
        if (at->get<Button>() != nullptr) {
            (void)engine_.click(*at);
        }
        return;
    }
    if (SceneObject* tap = scene_.find("BgLootTap")) {
        (void)engine_.click(*tap);  // refused unless the result panel is up
    }
}

void InputMapper::back() {
    if (SceneObject* close = topmostCloseControl(scene_)) {
        (void)engine_.click(*close);
    }
}

}  // namespace ww
