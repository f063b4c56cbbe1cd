// Taking a scene's state aside and putting it back.
#include "platform/scene_checkpoint.h"

#include <algorithm>

#include "platform/scene.h"

namespace ww {

SceneCheckpoint SceneCheckpoint::take(Scene& scene) {
    SceneCheckpoint c;
    c.scene_ = &scene;
    c.objects_.reserve(scene.objects_.size());
    // componentCount_ covers every object's components together, so this one reservation holds all
    // the copies made below.
    c.copies_.reserve(scene.componentCount_);
    for (SceneObject* o : scene.objects_) {
        c.objects_.push_back({o, o->rect_, o->shown_, o->blocksInput_});
        for (Component* component = o->firstComponent_; component != nullptr;
             component = component->nextComponent_) {
            const ComponentCopier* copier = component->copier_;
            c.copies_.push_back(copier->copy(*component));
            // Groups are told apart by the copier's address. Components of types A, B, A end up as
            // two groups, A with two entries and B with one, each in scene order.
            auto group = std::find_if(c.groups_.begin(), c.groups_.end(),
                                      [copier](const TypeGroup& g) { return g.copier == copier; });
            if (group == c.groups_.end()) {
                group = c.groups_.insert(c.groups_.end(), TypeGroup{copier, {}});
            }
            // The raw pointer stays good when copies_ grows or the checkpoint is moved, since only
            // the unique_ptr moves and not the component it owns.
            group->components.push_back({component, c.copies_.back().get()});
        }
    }
    c.componentCount_ = scene.componentCount_;
    c.sprites_ = scene.sprites_.size();
    c.clips_ = scene.clips_.size();
    c.arrays_ = scene.arrays_.size();
    c.revision_ = scene.revision_;
    return c;
}

bool SceneCheckpoint::sameShape(const Scene& scene) const {
    return &scene == scene_ && scene.objects_.size() == objects_.size() &&
           scene.componentCount_ == componentCount_ && scene.sprites_.size() == sprites_ &&
           scene.clips_.size() == clips_ && scene.arrays_.size() == arrays_;
}

bool SceneCheckpoint::restore(Scene& scene) const {
    // Checked before the first write, so a refusal leaves nothing half restored.
    if (!sameShape(scene)) {
        return false;
    }
    for (const ObjectState& saved : objects_) {
        // Written straight to the fields: setRect() and setShown() would raise the scene's change
        // flag.
        saved.object->rect_ = saved.rect;
        saved.object->shown_ = saved.shown;
        saved.object->blocksInput_ = saved.blocksInput;
    }
    for (const TypeGroup& group : groups_) {
        group.copier->assignAll(group.components.data(), group.components.size());
    }
    // The count goes back as well: taken at 7 and run up to 12, it carries on from 7.
    scene.revision_ = revision_;
    return true;
}

}  // namespace ww
