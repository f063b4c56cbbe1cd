// A node of the scene tree: a name, a shown flag, a layout rectangle, children and
// components. Objects are created and owned by the Scene; everything else holds pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/component_copier.h"
#include "platform/rect.h"

namespace ww {

class Animation;
class Controller;
class Scene;
class VideoPlayer;

// Which of the scene's lists a component joins when it is attached: known from its type
// when it is added, so that attaching asks nothing of the component at run time.
enum class ComponentKind : unsigned char { Other, Controller, VideoPlayer, Animation };

// A type derived from more than one of them joins the first list named here.
template <class T>
inline constexpr ComponentKind kKindOf =
    std::is_base_of_v<Controller, T>    ? ComponentKind::Controller
    : std::is_base_of_v<VideoPlayer, T> ? ComponentKind::VideoPlayer
    : std::is_base_of_v<Animation, T>   ? ComponentKind::Animation
                                        : ComponentKind::Other;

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
            sceneChanges_->note();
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

    // Made in the scene's arena and kept there until the scene goes.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& ref = *new (allocateComponent(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        attach(ref, kCopierOf<T>, kKindOf<T>);
        return ref;
    }

    // The first component of type T, or nullptr. A final class is only ever itself, so
    // its type is compared instead of walking the hierarchy: the screens look the main
    // controller up this way every frame.
    template <class T>
    [[nodiscard]] T* get() const {
        for (Component* c = firstComponent_; c != nullptr; c = c->nextComponent_) {
            if constexpr (std::is_final_v<T>) {
                const Component& held = *c;  // named, so typeid reads it without a warning
                if (typeid(held) == typeid(T)) {
                    return static_cast<T*>(c);
                }
            } else if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }

  private:
    friend class Scene;
    friend class SceneCheckpoint;
    [[nodiscard]] void* allocateComponent(std::size_t size, std::size_t alignment);
    void attach(Component& component, const ComponentCopier& copier, ComponentKind kind);

    Scene& scene_;
    // The scene's flag of a change to what is on screen.
    ChangeFlag* sceneChanges_;
    std::string name_;
    SceneObject* parent_;
    std::vector<SceneObject*> children_;
    // The components in the order they were added, linked through each other.
    Component* firstComponent_ = nullptr;
    Component* lastComponent_ = nullptr;
    Rect rect_;
    bool shown_ = true;
    bool blocksInput_ = false;
};

}  // namespace ww
