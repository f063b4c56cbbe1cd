// A built scene's state kept aside, so that the same scene can be put back to it after a
// run instead of being built again: every object's flags and rectangle, and a copy of
// every component. Objects and components are only ever added, so a scene with as many
// of each as when it was taken has the same tree; a run that added any (or a sprite, a
// clip) cannot be undone this way, and restore() then says so: the scene must be rebuilt.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component_copier.h"
#include "platform/rect.h"

namespace ww {

class Component;
class Scene;
class SceneObject;

class SceneCheckpoint {
  public:
    // The scene as it stands.
    static SceneCheckpoint take(Scene& scene);

    // Puts `scene` (the one taken) back as it was taken. False, and the scene left as
    // it is, when its shape changed since.
    [[nodiscard]] bool restore(Scene& scene) const;

  private:
    // The components of one type, put back together.
    struct TypeGroup {
        const ComponentCopier* copier;
        std::vector<SavedComponent> components;
    };
    struct ObjectState {
        SceneObject* object;
        Rect rect;
        bool shown;
        bool blocksInput;
    };
    [[nodiscard]] bool sameShape(const Scene& scene) const;

    const Scene* scene_ = nullptr;
    std::vector<ObjectState> objects_;  // in the scene's creation order
    std::vector<std::unique_ptr<Component>> copies_;
    std::vector<TypeGroup> groups_;
    std::size_t componentCount_ = 0;
    std::size_t sprites_ = 0;
    std::size_t clips_ = 0;
    std::size_t arrays_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace ww
