/*
 * Builds the scene's tree and keeps the indexes used to look things up in it. create() hands the
 * object to owned_, then files plain pointers to it by name, in creation order, and under its
 * parent or among the roots. Components come in through SceneObject::attach(), which calls
 * registerComponent() to sort them into typed lists. Nothing here removes an entry, so the
 * pointers hold as long as the scene does.
 */
#include "platform/scene.h"

#include <stdexcept>

#include "platform/animation.h"
#include "platform/controller.h"
#include "platform/video_player.h"

namespace ww {

Scene::Scene(Services& services) : services_(&services) {}

Scene::~Scene() = default;

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    if (name.empty() || byName_.contains(name)) {
        throw std::logic_error("scene object name is empty or already used: '" + name + "'");
    }
    // The object gets a copy of the name, as the original is still needed for byName_ below.
    auto object = std::make_unique<SceneObject>(*this, name, parent);
    SceneObject& ref = *object;
    owned_.push_back(std::move(object));
    objects_.push_back(&ref);
    byName_.emplace(std::move(name), &ref);
    if (parent != nullptr) {
        parent->children_.push_back(&ref);
    } else {
        roots_.push_back(&ref);
    }
    noteChange();
    return ref;
}

SceneObject* Scene::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Sprite& Scene::sprite(const std::string& name) {
    if (auto it = spritesByName_.find(name); it != spritesByName_.end()) {
        return *it->second;
    }
    // A deque leaves its elements in place when it grows at the end, so pointers to earlier
    // sprites stay valid.
    Sprite& s = sprites_.emplace_back(name);
    spritesByName_.emplace(name, &s);
    return s;
}

Sprite* Scene::findSprite(std::string_view name) const {
    auto it = spritesByName_.find(name);
    return it == spritesByName_.end() ? nullptr : it->second;
}

VideoClip& Scene::clip(const std::string& name, long frameCount, double fps) {
    // There is no lookup by name: a second call with the same name makes a second clip.
    return clips_.emplace_back(name, frameCount, fps);
}

void Scene::registerArray(std::string fieldName, ArrayNames names) {
    arrays_.emplace_back(std::move(fieldName), std::move(names));
}

void Scene::registerComponent(Component& component) {
    // Components that fit none of the lists count too, as SceneCheckpoint compares this total.
    ++componentCount_;
    if (auto* c = dynamic_cast<Controller*>(&component)) {
        controllers_.push_back(c);
    } else if (auto* v = dynamic_cast<VideoPlayer*>(&component)) {
        videoPlayers_.push_back(v);
    } else if (auto* a = dynamic_cast<Animation*>(&component)) {
        animations_.push_back(a);
    }
}

}  // namespace ww
