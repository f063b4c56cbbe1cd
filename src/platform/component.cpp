/*
 * Reports a component's change to its scene; an unattached component reports nothing.
 */
#include "platform/component.h"

#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ww {

void Component::noteChange() const {
    if (owner_ != nullptr) {
        owner_->scene().noteChange();
    }
}

}  // namespace ww
