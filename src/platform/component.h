// Base of everything attached to a scene object: UI parts, players and controllers.
// A component knows its object, and reports real changes so that a driver can skip
// presenting frames in which nothing on screen changed.
#pragma once

#include <cstdint>

namespace ww {

class SceneObject;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& owner() const { return *owner_; }

  protected:
    // Call after a write that changed what is on screen (a write of the same value is
    // no change).
    // Inline, and straight to the scene's counter: a pull makes a dozen of these.
    void noteChange() const {
        if (sceneRevision_ != nullptr) {
            ++*sceneRevision_;
        }
    }

  private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    // The revision counter of the owner's scene, set when the component is attached.
    std::uint64_t* sceneRevision_ = nullptr;
};

}  // namespace ww
