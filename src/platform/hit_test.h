// Which object a tap at a point of the reference layout lands on: the last-drawn visible
// object under the point that has a button or blocks input.
#pragma once

namespace ww {

class Scene;
class SceneObject;

// The object that takes a tap at (x, y), or nullptr. The result may be a blocking panel
// without a button, which swallows the tap.
[[nodiscard]] SceneObject* topmostTapTarget(const Scene& scene, float x, float y);

}  // namespace ww
