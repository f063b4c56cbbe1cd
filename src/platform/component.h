// Base of everything attached to a scene object: UI parts, players and controllers.
// A component knows its object, and reports real changes so that a driver can skip
// presenting frames in which nothing on screen changed.
#pragma once

#include "platform/change_flag.h"

namespace ww {

class SceneObject;
struct ComponentCopier;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& owner() const { return *owner_; }

  protected:
    // A copy is a record of a component's state, attached to nothing, and assigning one
    // puts that state back without moving the component: a used scene is returned to a
    // checkpoint this way (platform/scene_checkpoint.h).
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }

    // Call after a write that changed what is on screen (a write of the same value is
    // no change).
    // Inline, and straight to the scene's flag without a test: a pull makes a dozen of
    // these. A component attached to nothing raises its own.
    void noteChange() const { sceneChanges_->note(); }

  private:
    friend class SceneObject;
    friend class SceneCheckpoint;
    SceneObject* owner_ = nullptr;
    // The owner's next component, in the order they were added.
    Component* nextComponent_ = nullptr;
    // How this component's type is copied, set when it is attached.
    const ComponentCopier* copier_ = nullptr;
    // The change flag of the owner's scene, set when the component is attached; until then
    // (and in a copy, which is attached to nothing) the component's own.
    mutable ChangeFlag unattachedChanges_;
    ChangeFlag* sceneChanges_ = &unattachedChanges_;
};

}  // namespace ww
