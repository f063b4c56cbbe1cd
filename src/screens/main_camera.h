// How the screens reach the main controller: by the scene object "Main Camera", looked up
// each time it is needed, so nothing is cached between frames.
#pragma once

namespace ww {

class MenuScript;
class Scene;

// The MenuScript on "Main Camera". Throws std::runtime_error when the object or its
// controller is missing; the engine logs it and the game goes on.
[[nodiscard]] MenuScript& mainCameraMenu(const Scene& scene);

}  // namespace ww
