// A scene object's place in the tree, its rectangle and its components.
#include "platform/scene_object.h"

#include "platform/scene.h"

namespace ww {

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : scene_(scene), sceneChanges_(&scene.changes_), name_(std::move(name)), parent_(parent) {}

SceneObject::~SceneObject() {
    // The arena keeps the room; only the components' own resources go.
    for (Component* c = firstComponent_; c != nullptr;) {
        Component* next = c->nextComponent_;
        c->~Component();
        c = next;
    }
}

void SceneObject::setRect(const Rect& rect) {
    if (!(rect == rect_)) {
        rect_ = rect;
        scene_.noteChange();
    }
}

void SceneObject::setBlocksInput(bool blocks) {
    // Not counted as a change, as it alters only where taps go.
    blocksInput_ = blocks;
}

void* SceneObject::allocateComponent(std::size_t size, std::size_t alignment) {
    return scene_.arena_.allocate(size, alignment);
}

void SceneObject::attach(Component& component, const ComponentCopier& copier, ComponentKind kind) {
    component.owner_ = this;
    component.copier_ = &copier;
    component.sceneChanges_ = &scene_.changes_;
    if (lastComponent_ == nullptr) {
        firstComponent_ = &component;
    } else {
        lastComponent_->nextComponent_ = &component;
    }
    lastComponent_ = &component;
    scene_.registerComponent(component, kind);
}

}  // namespace ww
