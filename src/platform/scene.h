// The one scene: owns every scene object, sprite and clip, knows the controllers in
// creation order and the players that the engine advances, and counts changes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/change_flag.h"
#include "platform/scene_arena.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/string_hash.h"
#include "platform/video_clip.h"

namespace ww {

class Animation;
class Controller;
class VideoPlayer;
struct Services;

class Scene {
  public:
    explicit Scene(Services& services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] Services& services() const { return *services_; }
    // A scene kept for another run (see SceneCheckpoint) moves to that run's services, and
    // so do its controllers.
    void rebind(Services& services);

    // Names are unique in the scene; a duplicate is a wiring fault and throws.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    [[nodiscard]] SceneObject* find(std::string_view name) const;
    // Room for about this many objects and sprites, so that building a large scene does
    // not grow its tables step by step. Only a hint: more may be made all the same.
    void reserve(std::size_t objects, std::size_t sprites);

    // Every object in creation order, and the top-level objects in drawing order.
    [[nodiscard]] const std::vector<SceneObject*>& objects() const { return objects_; }
    [[nodiscard]] const std::vector<SceneObject*>& roots() const { return roots_; }

    // Named sprites and clips live as long as the scene. sprite() makes one on first use.
    Sprite& sprite(std::string_view name);
    [[nodiscard]] Sprite* findSprite(std::string_view name) const;
    VideoClip& clip(const std::string& name, long frameCount, double fps);
    [[nodiscard]] const std::deque<Sprite>& sprites() const { return sprites_; }

    [[nodiscard]] const std::vector<Controller*>& controllers() const { return controllers_; }
    [[nodiscard]] const std::vector<VideoPlayer*>& videoPlayers() const { return videoPlayers_; }
    [[nodiscard]] const std::vector<Animation*>& animations() const { return animations_; }

    // A sprite or clip array field of a controller, listed for state dumps by name.
    using ArrayNames = std::function<std::vector<std::string>()>;
    void registerArray(std::string fieldName, ArrayNames names);
    [[nodiscard]] const std::vector<std::pair<std::string, ArrayNames>>& arrays() const {
        return arrays_;
    }

    // Another value whenever what is on screen changed since it was last read, the same
    // value when nothing did: moved on when it is read after a change, so a dozen changes
    // between two reads are a dozen stores of one flag. Read on the scene's thread.
    [[nodiscard]] std::uint64_t revision() const {
        if (changes_.raised()) {
            ++revision_;
            changes_.lower();
        }
        return revision_;
    }
    void noteChange() { changes_.note(); }

  private:
    friend class SceneObject;
    friend class SceneCheckpoint;
    void registerComponent(Component& component, ComponentKind kind);

    // Objects and components live as long as the scene, as nothing is ever taken out of
    // it: one arena for them all spares the build an allocation for each of them.
    // Declared first, so that it outlives what it holds.
    SceneArena arena_;
    Services* services_;
    std::vector<SceneObject*> objects_;
    std::vector<SceneObject*> roots_;
    // Keyed by the objects' and sprites' own names, which never move.
    std::unordered_map<std::string_view, SceneObject*, StringHash, std::equal_to<>> byName_;
    std::deque<Sprite> sprites_;
    std::unordered_map<std::string_view, Sprite*, StringHash, std::equal_to<>> spritesByName_;
    std::deque<VideoClip> clips_;
    std::vector<Controller*> controllers_;
    std::vector<VideoPlayer*> videoPlayers_;
    std::vector<Animation*> animations_;
    std::vector<std::pair<std::string, ArrayNames>> arrays_;
    // Components attached so far: with the objects, the scene's whole shape, as objects
    // and components are only ever added.
    std::size_t componentCount_ = 0;
    mutable std::uint64_t revision_ = 0;
    mutable ChangeFlag changes_;
};

}  // namespace ww
