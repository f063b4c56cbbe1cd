// One built scene kept from run to run: a game that ends hands its scene back, and the
// next game gets it put back to the state it was built in, instead of building a new one.
// A scene that cannot be put back (another run still has it, its shape changed, other
// settings) is built anew, so every game still starts from a fresh scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/scene.h"
#include "platform/scene_checkpoint.h"
#include "scene/scene_settings.h"

namespace ww {

class MenuScript;
struct Services;

class ScenePool {
  public:
    struct Taken {
        std::unique_ptr<Scene> scene;
        MenuScript* menu;
    };

    ScenePool() = default;
    ScenePool(const ScenePool&) = delete;
    ScenePool& operator=(const ScenePool&) = delete;
    ~ScenePool();

    // A scene with those settings on `services`, as freshly built, not yet started.
    Taken take(Services& services, const SceneSettings& settings);
    // Ends a run's use of a scene it took; its controllers are done with it. The kept
    // scene is put back here, or dropped when it cannot be.
    void giveBack(std::unique_ptr<Scene> scene);

    // How many scenes were built, and how many were put back instead.
    [[nodiscard]] std::uint64_t built() const { return built_; }
    [[nodiscard]] std::uint64_t reused() const { return reused_; }

  private:
    std::unique_ptr<Scene> kept_;  // the checkpointed scene, put back, when no run has it
    const Scene* checkpointed_ = nullptr;
    MenuScript* menu_ = nullptr;
    std::optional<SceneCheckpoint> checkpoint_;
    SceneSettings settings_;
    std::uint64_t built_ = 0;
    std::uint64_t reused_ = 0;
};

}  // namespace ww
