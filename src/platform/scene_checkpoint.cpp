// Taking a scene's state aside and putting it back.
#include "platform/scene_checkpoint.h"

#include "platform/component_copier.h"
#include "platform/scene.h"

namespace ww {

SceneCheckpoint SceneCheckpoint::take(const Scene& scene) {
    SceneCheckpoint c;
    c.scene_ = &scene;
    c.objects_.reserve(scene.objects_.size());
    for (const SceneObject* o : scene.objects_) {
        c.objects_.push_back({o->children_, o->rect_, o->shown_, o->blocksInput_,
                              c.components_.size(), o->components_.size()});
        for (const auto& component : o->components_) {
            c.components_.push_back({component.get(), component->copier_->copy(*component)});
        }
    }
    c.roots_ = scene.roots_;
    c.sprites_ = scene.sprites_.size();
    c.clips_ = scene.clips_.size();
    c.arrays_ = scene.arrays_.size();
    c.controllers_ = scene.controllers_.size();
    c.videoPlayers_ = scene.videoPlayers_.size();
    c.animations_ = scene.animations_.size();
    c.revision_ = scene.revision_;
    return c;
}

bool SceneCheckpoint::sameShape(const Scene& scene) const {
    if (&scene != scene_ || scene.objects_.size() != objects_.size() ||
        scene.owned_.size() != objects_.size() || scene.byName_.size() != objects_.size() ||
        scene.roots_.size() != roots_.size() || scene.sprites_.size() != sprites_ ||
        scene.clips_.size() != clips_ || scene.arrays_.size() != arrays_ ||
        scene.controllers_.size() != controllers_ || scene.videoPlayers_.size() != videoPlayers_ ||
        scene.animations_.size() != animations_) {
        return false;
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const SceneObject& o = *scene.objects_[i];
        const ObjectState& saved = objects_[i];
        if (o.components_.size() != saved.componentCount) {
            return false;
        }
        for (std::size_t k = 0; k < saved.componentCount; ++k) {
            if (o.components_[k].get() != components_[saved.firstComponent + k].live) {
                return false;
            }
        }
    }
    return true;
}

bool SceneCheckpoint::restore(Scene& scene) const {
    if (!sameShape(scene)) {
        return false;
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& o = *scene.objects_[i];
        const ObjectState& saved = objects_[i];
        o.children_ = saved.children;
        o.rect_ = saved.rect;
        o.shown_ = saved.shown;
        o.blocksInput_ = saved.blocksInput;
        for (std::size_t k = 0; k < saved.componentCount; ++k) {
            const Saved& s = components_[saved.firstComponent + k];
            Component& live = *o.components_[k];
            live.copier_->assign(live, *s.copy);
        }
    }
    scene.roots_ = roots_;
    scene.revision_ = revision_;
    return true;
}

}  // namespace ww
