// A window's frame: engine frame, media step, draw list, present or not.
#include "view/window_frame.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/video_player.h"

namespace ww {

bool mediaPlaying(const Scene& scene) {
    const auto& videos = scene.videoPlayers();
    const auto& animations = scene.animations();
    return std::any_of(videos.begin(), videos.end(),
                       [](const VideoPlayer* v) { return v->isPlaying(); }) ||
           std::any_of(animations.begin(), animations.end(),
                       [](const Animation* a) { return a->isPlaying(); });
}

WindowFrame runWindowFrame(Engine& engine, Scene& scene, FramePacer& pacer, InputMapper& mapper,
                           std::vector<DriverEvent>& pending, double now, bool redraw) {
    const std::uint64_t before = scene.revision();
    const SceneObject* focusBefore = mapper.focused();
    engine.frame(
        now,
        [&] {
            for (const DriverEvent& e : pending) {
                mapper.handle(e);
            }
            pending.clear();
        },
        pacer.mediaStep(now));
    WindowFrame out;
    const SceneObject* focus = mapper.focused();
    out.list = buildDrawList(scene, focus);
    // The focus ring is the driver's, not the scene's: its move is a change of its own.
    const FrameOutcome outcome{.changed = scene.revision() != before || focus != focusBefore,
                               .moving = out.list.moving || mediaPlaying(scene),
                               .holding = mapper.dragging()};
    out.present = pacer.frameRan(now, outcome, redraw);
    return out;
}

}  // namespace ww
