// Runs the scene the way an engine does: the controllers' life cycle, the frame in its
// fixed order, taps on buttons, and the rule that an exception escaping a handler, a
// delayed call or a frame hook is written to the debug log while the game goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace ww {

class Button;
class Controller;
class Scene;
class SceneObject;

enum class ClickResult { Clicked, NoButton, NotVisible, NotInteractable };

[[nodiscard]] std::string_view describe(ClickResult result);

class Engine {
  public:
    explicit Engine(Scene& scene);

    // onCreate of every controller in build order, then onSceneStart of every controller.
    void start();

    // One frame at the given clock time (seconds since the run began): advance the clock,
    // deliver input, run the due delayed calls, every onFrame in creation order, then
    // advance videos and animations by `mediaSeconds` (by the clock's step when negative).
    // A window that slept passes less than the clock's step: what starts as it wakes must
    // start at its first frame, while delayed calls keep to the clock.
    void frame(double now, const std::function<void()>& deliverInput = {},
               double mediaSeconds = -1.0);

    void pause();
    // onDestroy of every controller, then drop every pending delayed call.
    void destroy();

    // A tap on the object's button, as a player's: refused when the object is not
    // visible, has no button or the button is not interactable.
    ClickResult click(SceneObject& object);
    // The same tap at a point of the reference layout: the topmost visible object there
    // that takes taps decides. Returns the button's object, or nullptr.
    SceneObject* tapAt(float x, float y);

    // Runs fn as the engine runs every handler: an exception is logged, not propagated.
    void guarded(std::string_view where, const std::function<void()>& fn);

    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
    [[nodiscard]] double lastFrameSeconds() const { return lastDelta_; }
    [[nodiscard]] bool started() const { return started_; }

  private:
    // guarded() for the engine's own hooks: the place in the log line is put together
    // from its two parts only when something was thrown, since every frame runs every
    // hook and must not build names for it.
    template <class Fn>
    void guardedAt(std::string_view place, std::string_view detail, Fn&& fn);
    // guardedAt for a controller's hook: the controller's name is asked only for the log.
    template <class Fn>
    void guardedHook(const Controller* c, std::string_view hook, Fn&& fn);
    void logException(std::string_view place, std::string_view detail, const std::exception& e);

    // The button of the object tapped last: a player taps the same few again and again,
    // and finding it among the components is most of a tap's cost.
    [[nodiscard]] Button* buttonOf(SceneObject& object);

    // The frame's controller hooks: those that take frames among the ones seen, then any
    // made since, seen now.
    void runControllerFrames();

    Scene& scene_;
    // The controllers seen so far that took their frame the last time they were called,
    // in creation order: a frame walks these instead of every controller, since the ones
    // with the base's empty frame stay skipped for good. `seen_` counts the scene's
    // controllers looked at; the scene only ever adds controllers, at the end.
    std::vector<Controller*> framed_;
    std::size_t seen_ = 0;
    // What runDue does with an exception from a delayed call, made once: every frame runs
    // the due calls, and most frames would otherwise build the handler for nothing.
    std::function<void(const std::exception&)> delayedCallError_;
    SceneObject* buttonObject_ = nullptr;
    Button* button_ = nullptr;
    std::uint64_t frames_ = 0;
    double lastDelta_ = 0.0;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace ww
