// Keeping one built scene and putting it back for the next run.
#include "headless/scene_pool.h"

#include <utility>

#include "scene/scene_builder.h"

namespace ww {

ScenePool::~ScenePool() {
    // The copies in the checkpoint point into the kept scene; they go first.
    checkpoint_.reset();
}

ScenePool::Taken ScenePool::take(Services& services, const SceneSettings& settings) {
    if (kept_ && settings == settings_) {
        kept_->rebind(services);
        if (checkpoint_->restore(*kept_)) {
            ++reused_;
            return {std::move(kept_), menu_};
        }
    }
    ++built_;
    auto scene = std::make_unique<Scene>(services);
    MenuScript* menu = buildScene(*scene, settings).menu;
    if (kept_ == nullptr && checkpointed_ != nullptr) {
        // The checkpointed scene is out with another run: this one is not kept.
        return {std::move(scene), menu};
    }
    kept_.reset();
    checkpoint_ = SceneCheckpoint::take(*scene);
    checkpointed_ = scene.get();
    menu_ = menu;
    settings_ = settings;
    return {std::move(scene), menu};
}

void ScenePool::giveBack(std::unique_ptr<Scene> scene) {
    if (scene.get() == checkpointed_ && kept_ == nullptr) {
        kept_ = std::move(scene);
    }
}

}  // namespace ww
