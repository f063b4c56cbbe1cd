// Base of the game's controllers. The engine calls the hooks below on the main thread;
// none of them may block. Controllers reach the platform through services() and the
// scene through scene(), never through globals.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ww {

class Scene;
struct Services;

// A public operation that a scene control (or a script line) can call by name, with at
// most one int argument.
struct Operation {
    std::string_view name;
    bool takesInt = false;
    std::function<void(int)> run;
};

class Controller : public Component {
  public:
    // Once, after the scene has been built and every reference bound, in build order.
    // Safe: reading the store, choosing settings, starting services.
    virtual void onCreate() {}
    // Once, after every controller has been created and before the first frame.
    virtual void onSceneStart() {}
    // Every frame, in creation order, after the due delayed calls have run (but for the
    // frames a controller sleeps through, sleepUntilShown below). The base's
    // does nothing and says so: a controller that keeps it is not called again (an
    // override never calls it).
    virtual void onFrame() { takesFrames_ = false; }
    // Whenever the app is paused (hidden, minimised, about to quit). Save here.
    virtual void onPause() {}
    // When the scene is torn down; release bindings added to other objects.
    virtual void onDestroy() {}

    // The class name as scripts and state dumps know it ("MenuScript").
    [[nodiscard]] virtual std::string_view className() const = 0;
    // The public operations, for scripts; bound controls call the members directly.
    [[nodiscard]] virtual std::vector<Operation> operations() { return {}; }
    // False once the base's empty onFrame has run: the engine's frame skips the call.
    [[nodiscard]] bool takesFrames() const { return takesFrames_; }

  protected:
    // Said by an onFrame that found `screen` hidden and so did nothing, and that would do
    // nothing again on every frame that finds it hidden, whatever else changed: the
    // engine then skips the call until a frame finds the screen shown, and calls it on
    // that frame. It holds for that one wait; an onFrame that waits again says so again.
    void sleepUntilShown(const SceneObject& screen) { wakeOn_ = &screen; }
    [[nodiscard]] Scene& scene() const { return owner().scene(); }
    // Inline, and one load away: a pull reaches the random source, the delayed calls and
    // the store through it, and going through the object and its scene would be three
    // loads, each waiting for the one before.
    [[nodiscard]] Services& services() const { return *services_.to; }

  private:
    // The engine wakes a sleeping controller; nothing else may.
    friend class Engine;
    // The scene points its controllers at its services, when they are attached and
    // whenever it moves to other ones.
    friend class Scene;

    // A copy of a controller is a record of its state (see Component): the services it
    // reaches are the scene's, never copied in or out with the state.
    struct ServicesLink {
        ServicesLink() = default;
        ServicesLink(const ServicesLink& /*other*/) {}
        ServicesLink& operator=(const ServicesLink& /*other*/) { return *this; }
        ~ServicesLink() = default;
        Services* to = nullptr;
    };
    ServicesLink services_;

    bool takesFrames_ = true;
    // The screen a sleeping controller waits for; nullptr while it takes every frame.
    const SceneObject* wakeOn_ = nullptr;
};

}  // namespace ww
