#include "platform/scene.h"

#include <stdexcept>

#include "platform/animation.h"
#include "platform/controller.h"
#include "platform/video_player.h"

namespace ww {

namespace {

// The arena's first block: room for a small scene's objects and components at once; the
// game's scene takes a few blocks more, each larger than the last.
constexpr std::size_t kFirstArenaBlock = 64 * 1024;

// Room a parent's list of children takes at its first child. Most parents are a button
// and its caption or a row of a few parts; three pointers take no more of the heap than
// one does, and spare most lists their first two regrowths.
constexpr std::size_t kFirstChildrenRoom = 3;

[[noreturn]] void throwBadName(std::string_view name) {
    throw std::logic_error("scene object name is empty or already used: '" + std::string(name) +
                           "'");
}

}  // namespace

Scene::Scene(Services& services) : arena_(kFirstArenaBlock), services_(&services) {}

Scene::~Scene() {
    // In creation order, each object's components with it, while the sprites, clips and
    // lists they may point to still stand.
    for (SceneObject* o : objects_) {
        o->~SceneObject();
    }
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    if (name.empty()) {
        throwBadName(name);
    }
    // Made first, so that the table is keyed by the object's own copy of the name and the
    // name is hashed once; a duplicate only costs its room in the arena.
    auto* object = new (arena_.allocate(sizeof(SceneObject), alignof(SceneObject)))
        SceneObject(*this, std::move(name), parent);
    if (!byName_.try_emplace(object->name(), object).second) {
        std::string used = object->name();
        object->~SceneObject();
        throwBadName(used);
    }
    SceneObject& ref = *object;
    objects_.push_back(&ref);
    if (parent != nullptr) {
        if (parent->children_.capacity() == 0) {
            parent->children_.reserve(kFirstChildrenRoom);
        }
        parent->children_.push_back(&ref);
    } else {
        roots_.push_back(&ref);
    }
    noteChange();
    return ref;
}

void Scene::reserve(std::size_t objects, std::size_t sprites) {
    objects_.reserve(objects);
    byName_.reserve(objects);
    spritesByName_.reserve(sprites);
}

SceneObject* Scene::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Sprite& Scene::sprite(std::string_view name) {
    if (auto it = spritesByName_.find(name); it != spritesByName_.end()) {
        return *it->second;
    }
    Sprite& s = sprites_.emplace_back(std::string(name));
    spritesByName_.emplace(s.name(), &s);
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

void Scene::rebind(Services& services) {
    services_ = &services;
    for (Controller* controller : controllers_) {
        controller->services_.to = services_;
    }
}

void Scene::registerComponent(Component& component, ComponentKind kind) {
    ++componentCount_;
    switch (kind) {
        case ComponentKind::Controller: {
            auto* controller = static_cast<Controller*>(&component);
            controller->services_.to = services_;
            controllers_.push_back(controller);
            break;
        }
        case ComponentKind::VideoPlayer:
            videoPlayers_.push_back(static_cast<VideoPlayer*>(&component));
            break;
        case ComponentKind::Animation:
            animations_.push_back(static_cast<Animation*>(&component));
            break;
        case ComponentKind::Other:
            break;
    }
}

}  // namespace ww
