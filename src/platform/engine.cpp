#include "platform/engine.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/animation.h"
#include "platform/button.h"
#include "platform/controller.h"
#include "platform/debug_log.h"
#include "platform/hit_test.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/video_player.h"

namespace ww {

std::string_view describe(ClickResult result) {
    switch (result) {
        case ClickResult::Clicked:
            return "clicked";
        case ClickResult::NoButton:
            return "has no button";
        case ClickResult::NotVisible:
            return "is not visible";
        case ClickResult::NotInteractable:
            return "is not interactable";
    }
    return "?";
}

Engine::Engine(Scene& scene)
    : scene_(scene), delayedCallError_([scene = &scene](const std::exception& e) {
          scene->services().log.write(std::string("Exception in a delayed call: ") + e.what());
      }) {}

void Engine::guarded(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        scene_.services().log.write("Exception in " + std::string(where) + ": " + e.what());
    }
}

template <class Fn>
void Engine::guardedAt(std::string_view place, std::string_view detail, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(place, detail, e);
    }
}

template <class Fn>
void Engine::guardedHook(const Controller* c, std::string_view hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(c->className(), hook, e);
    }
}

void Engine::logException(std::string_view place, std::string_view detail,
                          const std::exception& e) {
    std::string line = "Exception in ";
    line += place;
    line += detail;
    line += ": ";
    line += e.what();
    scene_.services().log.write(std::move(line));
}

void Engine::start() {
    // Controllers created while others start (none do today) are not started twice.
    const auto& controllers = scene_.controllers();
    for (Controller* c : controllers) {
        guardedHook(c, ".onCreate", [c] { c->onCreate(); });
    }
    for (Controller* c : controllers) {
        guardedHook(c, ".onSceneStart", [c] { c->onSceneStart(); });
    }
    started_ = true;
}

void Engine::frame(double now, const std::function<void()>& deliverInput, double mediaSeconds) {
    Services& services = scene_.services();
    const double before = services.clock.now();
    services.clock.advanceTo(now);
    lastDelta_ = services.clock.now() - before;

    if (deliverInput) {
        deliverInput();
    }
    services.scheduler.runDue(delayedCallError_);
    runControllerFrames();
    const double media = mediaSeconds < 0.0 ? lastDelta_ : mediaSeconds;
    for (VideoPlayer* v : scene_.videoPlayers()) {
        v->advance(media);
    }
    Animation::advanceAll(scene_.animations(), media);
    ++frames_;
}

void Engine::runControllerFrames() {
    // By index, both lists: a hook may make a controller (which joins this frame) or run
    // a frame of its own. One still asked whether it takes frames, as every frame asks:
    // the flag is the controller's to turn off.
    for (std::size_t i = 0; i < framed_.size(); ++i) {
        Controller* c = framed_[i];
        // A controller waiting for its screen sleeps through the frames that find it
        // hidden; the first that finds it shown wakes it and runs its frame.
        if (const SceneObject* screen = c->wakeOn_) {
            if (!screen->isShown()) {
                continue;
            }
            c->wakeOn_ = nullptr;
        }
        if (c->takesFrames()) {
            guardedHook(c, ".onFrame", [c] { c->onFrame(); });
        }
    }
    // The ones made since the last look, in creation order after all the older ones (the
    // scene adds at the end). One with only the base's empty frame is called this once.
    const auto& controllers = scene_.controllers();
    for (; seen_ < controllers.size(); ++seen_) {
        Controller* c = controllers[seen_];
        if (c->takesFrames()) {
            guardedHook(c, ".onFrame", [c] { c->onFrame(); });
            if (c->takesFrames()) {
                framed_.push_back(c);
            }
        }
    }
}

void Engine::pause() {
    // Every controller saves at a pause; what they save is written as one.
    KeyValueStore& store = scene_.services().store;
    store.holdWrites();
    for (Controller* c : scene_.controllers()) {
        guardedHook(c, ".onPause", [c] { c->onPause(); });
    }
    store.releaseWrites();
}

void Engine::destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    for (Controller* c : scene_.controllers()) {
        guardedHook(c, ".onDestroy", [c] { c->onDestroy(); });
    }
    scene_.services().scheduler.clear();
}

Button* Engine::buttonOf(SceneObject& object) {
    // An object's components are only ever added to, after the ones it has: its first
    // button stays its first button.
    if (&object != buttonObject_) {
        Button* button = object.get<Button>();
        if (button == nullptr) {
            return nullptr;
        }
        buttonObject_ = &object;
        button_ = button;
    }
    return button_;
}

ClickResult Engine::click(SceneObject& object) {
    Button* button = buttonOf(object);
    if (button == nullptr) {
        return ClickResult::NoButton;
    }
    if (!object.isVisible()) {
        return ClickResult::NotVisible;
    }
    if (!button->interactable()) {
        return ClickResult::NotInteractable;
    }
    guardedAt("click on ", object.name(), [button] { button->click(); });
    return ClickResult::Clicked;
}

SceneObject* Engine::tapAt(float x, float y) {
    // The topmost target alone decides. If its click is refused, nothing beneath it is tried.
    SceneObject* target = topmostTapTarget(scene_, x, y);
    if (target == nullptr || click(*target) != ClickResult::Clicked) {
        return nullptr;
    }
    return target;
}

}  // namespace ww
