// How the screens reach the main controller: by the scene object "Main Camera". A scene
// only ever gains objects and components, and a name stays with the object that took it
// first, so once found the controller is the one for the rest of the scene's life.
#pragma once

namespace ww {

class MenuScript;
class Scene;

// The MenuScript on "Main Camera". Throws std::runtime_error when the object or its
// controller is missing; the engine logs it and the game goes on.
[[nodiscard]] MenuScript& mainCameraMenu(const Scene& scene);

// mainCameraMenu for a controller that asks every frame: the look-up by name is made until
// it succeeds and then kept. A scene without the controller still throws at every ask.
class MainCameraLink {
  public:
    [[nodiscard]] MenuScript& of(const Scene& scene) const {
        if (menu_ == nullptr) {
            menu_ = &mainCameraMenu(scene);
        }
        return *menu_;
    }

  private:
    // Kept by a const ask too: finding it changes nothing the owner shows.
    mutable MenuScript* menu_ = nullptr;
};

}  // namespace ww
