// Base of everything attached to a scene object: UI parts, players and controllers.
// A component knows its object, and reports real changes so that a driver can skip
// presenting frames in which nothing on screen changed.
#pragma once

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
    void noteChange() const;

  private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace ww
