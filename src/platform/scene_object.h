// A node of the scene tree: a name, a shown flag, a layout rectangle, children and
// components. Objects are created and owned by the Scene; everything else holds pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/component_copier.h"
#include "platform/rect.h"

namespace ww {

class Scene;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name, SceneObject* parent);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Scene& scene() const { return scene_; }
    [[nodiscard]] SceneObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<SceneObject*>& children() const { return children_; }

    // Its own flag. Inline: a pull shows and hides a dozen objects, most already so.
    void setShown(bool shown) {
        if (shown != shown_) {
            shown_ = shown;
            ++*sceneRevision_;
        }
    }
    [[nodiscard]] bool isShown() const { return shown_; }
    // It and every ancestor shown: what is drawn and what can be clicked.
    // Inline: animations, screens and taps ask it every frame.
    [[nodiscard]] bool isVisible() const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (!o->shown_) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect);

    // A panel that swallows taps, so the controls behind it cannot be pressed. Buttons
    // always take taps; everything else lets them through unless this is set.
    void setBlocksInput(bool blocks);
    [[nodiscard]] bool blocksInput() const { return blocksInput_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), kCopierOf<T>);
        return ref;
    }

    // The first component of type T, or nullptr. A final class is only ever itself, so
    // its type is compared instead of walking the hierarchy: the screens look the main
    // controller up this way every frame.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                const Component& held = *c;  // named, so typeid reads it without a warning
                if (typeid(held) == typeid(T)) {
                    return static_cast<T*>(c.get());
                }
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

  private:
    friend class Scene;
    friend class SceneCheckpoint;
    void attach(std::unique_ptr<Component> component, const ComponentCopier& copier);

    Scene& scene_;
    // The scene's count of changes to what is on screen.
    std::uint64_t* sceneRevision_;
    std::string name_;
    SceneObject* parent_;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Rect rect_;
    bool shown_ = true;
    bool blocksInput_ = false;
};

}  // namespace ww
