// A built scene's state kept aside, so that the same scene can be put back to it after a
// run instead of being built again: the tree's flags, rectangles and order, and a copy of
// every component. A run that changed the scene's shape (an object, sprite or component
// added) cannot be undone this way; restore() then says so and the scene must be rebuilt.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rect.h"

namespace ww {

class Component;
class Scene;
class SceneObject;

class SceneCheckpoint {
  public:
    // The scene as it stands.
    static SceneCheckpoint take(const Scene& scene);

    // Puts `scene` (the one taken) back as it was taken. False, and the scene left as
    // it is, when its shape changed since.
    [[nodiscard]] bool restore(Scene& scene) const;

  private:
    struct Saved {
        const Component* live;  // which component the copy is of
        std::unique_ptr<Component> copy;
    };
    struct ObjectState {
        std::vector<SceneObject*> children;
        Rect rect;
        bool shown;
        bool blocksInput;
        std::size_t firstComponent;  // into components_
        std::size_t componentCount;
    };
    [[nodiscard]] bool sameShape(const Scene& scene) const;

    const Scene* scene_ = nullptr;
    std::vector<ObjectState> objects_;
    std::vector<Saved> components_;
    std::vector<SceneObject*> roots_;
    std::size_t sprites_ = 0;
    std::size_t clips_ = 0;
    std::size_t arrays_ = 0;
    std::size_t controllers_ = 0;
    std::size_t videoPlayers_ = 0;
    std::size_t animations_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace ww
