#include "platform/hit_test.h"

#include "platform/button.h"
#include "platform/scene.h"

namespace ww {
namespace {

// Children are drawn after their parent and later siblings after earlier ones, so the
// search goes the other way round: last child first, the parent itself last.
SceneObject* search(SceneObject& object, float x, float y) {
    if (!object.isShown()) {
        return nullptr;
    }
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (SceneObject* hit = search(**it, x, y)) {
            return hit;
        }
    }
    const bool takesTaps = object.get<Button>() != nullptr || object.blocksInput();
    return takesTaps && object.rect().contains(x, y) ? &object : nullptr;
}

}  // namespace

SceneObject* topmostTapTarget(const Scene& scene, float x, float y) {
    const auto& roots = scene.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (SceneObject* hit = search(**it, x, y)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace ww
