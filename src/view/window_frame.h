// One frame of a window, the same in every screen driver: the engine's frame with the
// input that waited and the media step the pacer allows, then the draw list, and whether
// the frame is to be presented. The driver owns the clock and the presenting.
#pragma once

#include <vector>

#include "view/draw_list.h"
#include "view/frame_pacer.h"
#include "view/input_mapper.h"

namespace ww {

class Engine;
class Scene;

struct WindowFrame {
    DrawList list;
    bool present = false;  // draw the list and show it
};

// Runs the frame at `now` (seconds on the driver's clock) and empties `pending`.
// `redraw`: the window asked for a new picture (exposed, resized).
[[nodiscard]] WindowFrame runWindowFrame(Engine& engine, Scene& scene, FramePacer& pacer,
                                         InputMapper& mapper, std::vector<DriverEvent>& pending,
                                         double now, bool redraw);

// Whether a clip or an animation plays anywhere in the scene, on screen or not: whatever
// moves with time keeps the window awake while it moves.
[[nodiscard]] bool mediaPlaying(const Scene& scene);

}  // namespace ww
