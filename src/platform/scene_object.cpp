// A scene object's place in the tree, its rectangle and its components.
#include "platform/scene_object.h"

#include "platform/scene.h"

namespace ww {

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : scene_(scene), sceneRevision_(&scene.revision_), name_(std::move(name)), parent_(parent) {}

SceneObject::~SceneObject() = default;

void SceneObject::setRect(const Rect& rect) {
    if (!(rect == rect_)) {
        rect_ = rect;
        scene_.noteChange();
    }
}

void SceneObject::setBlocksInput(bool blocks) {
    blocksInput_ = blocks;
}

void SceneObject::attach(std::unique_ptr<Component> component, const ComponentCopier& copier) {
    component->owner_ = this;
    component->copier_ = &copier;
    component->sceneRevision_ = &scene_.revision_;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_.registerComponent(ref);
}

}  // namespace ww
