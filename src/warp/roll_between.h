// The one draw the pools make, inline in the files that draw: a result's number is drawn
// once or twice a pull, and the draw itself is a few dozen instructions.
#pragma once

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "state/menu_script.h"

namespace ww {

inline int MenuScript::rollBetween(int first, int last) {
    return heldDraws_.range(services().random, first, last + 1);
}

}  // namespace ww
