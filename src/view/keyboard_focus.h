// Keyboard play: which controls a key can reach (the visible, usable buttons and sliders
// a tap could reach now, so the topmost panel or screen and what is drawn over it), their
// reading order, where Tab and the arrows move the focus among them, and the ring that
// shows it. Shared by every screen driver; the scene is only read.
#pragma once

#include <vector>

#include "view/draw_list.h"

namespace ww {

class Scene;
class SceneObject;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// Row by row from the top, left to right within a row.
[[nodiscard]] std::vector<SceneObject*> focusableControls(const Scene& scene);
// Whether the control is one of them right now.
[[nodiscard]] bool isFocusable(const Scene& scene, const SceneObject& control);
// Where a move takes the focus from `current` (nullptr, or one no longer reachable: the
// first control, or the last for Previous). Tab wraps around; an arrow with nothing in
// its direction stays. nullptr when nothing can be focused.
[[nodiscard]] SceneObject* moveFocus(const Scene& scene, const SceneObject* current,
                                     FocusMove move);

// The ring drawn around a focused control, over everything: a bright band with a dark
// rim, so it reads on light and dark pictures alike. Nothing when the scene has no
// "solid" sprite to draw it with.
void appendFocusRing(DrawList& list, const Scene& scene, const SceneObject& focused);

}  // namespace ww
