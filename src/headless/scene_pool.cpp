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
        // Put back already, when it was handed back.
        kept_->rebind(services);
        ++reused_;
        return {std::move(kept_), menu_};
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
    if (scene.get() != checkpointed_ || kept_ != nullptr) {
        return;
    }
    // Put back now rather than when it is next taken: what the run added to it (pulls in
    // the history, longer lists) is freed by the run that added it, so a fuzzer that
    // counts each input's allocations against its frees sees no leak.
    if (checkpoint_->restore(*scene)) {
        kept_ = std::move(scene);
        return;
    }
    // Its shape changed: the next run builds and checkpoints a new one. The copies point
    // into this scene and go first.
    checkpoint_.reset();
    checkpointed_ = nullptr;
}

}  // namespace ww
