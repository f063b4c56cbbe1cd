/*
 * Controllers reach the platform's services through their own object's scene.
 */
#include "platform/controller.h"

#include "platform/scene.h"

namespace ww {

Services& Controller::services() const {
    return scene().services();
}

}  // namespace ww
