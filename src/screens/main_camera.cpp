/*
 * Finds the main controller by searching the scene on each call, with a separate error for a
 * missing object and for an object without the controller.
 */
#include "screens/main_camera.h"

#include <stdexcept>

#include "platform/scene.h"
#include "state/menu_script.h"

namespace ww {

MenuScript& mainCameraMenu(const Scene& scene) {
    SceneObject* camera = scene.find("Main Camera");
    if (camera == nullptr) {
        throw std::runtime_error("the scene has no object named \"Main Camera\"");
    }
    auto* menu = camera->get<MenuScript>();
    if (menu == nullptr) {
        throw std::runtime_error("\"Main Camera\" carries no MenuScript");
    }
    return *menu;
}

}  // namespace ww
