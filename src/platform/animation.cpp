// Playing, stopping and advancing an animation's clips.
#include "platform/animation.h"

#include "platform/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ww {

void Animation::addClip(std::string name, double seconds, AnimationMotion motion) {
    clips_.push_back({std::move(name), seconds, motion});
}

// Names are compared in the order the clips were added, so of two clips with one name only the
// first can be played.
std::size_t Animation::find(std::string_view clipName) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (sameText(clips_[i].name, clipName)) {
            return i;
        }
    }
    throw std::invalid_argument("animation has no clip named " + std::string(clipName));
}

// Null until a clip has been played. The pointer goes into clips_, so don't keep it across
// addClip, which may move the clips.
const std::string* Animation::currentClip() const {
    return current_ >= 0 ? &clips_[static_cast<std::size_t>(current_)].name : nullptr;
}

AnimationMotion Animation::currentMotion() const {
    return current_ >= 0 ? clips_[static_cast<std::size_t>(current_)].motion
                         : AnimationMotion::SlideIn;
}

double Animation::progress() const {
    if (current_ < 0) {
        return 1.0;
    }
    const double seconds = clips_[static_cast<std::size_t>(current_)].seconds;
    // A clip cut short by stop() also reads 1, as if it had ended; while playing, 0.3 s into a 1.2
    // s clip gives 0.25.
    if (!playing_ || seconds <= 0.0) {
        return 1.0;
    }
    return std::clamp(time_ / seconds, 0.0, 1.0);
}

void Animation::advance(double seconds) {
    if (!playOnShow_.empty()) {
        const bool visible = owner().isVisible();
        // Only the step from hidden to visible plays the clip; a frame that finds the object
        // hidden arms it again.
        if (visible && !wasVisible_) {
            play(playOnShow_);
            wasVisible_ = true;
            return;  // the clip starts on this frame; it moves from the next one
        }
        wasVisible_ = visible;
    }
    if (!playing_) {
        return;
    }
    time_ += seconds;
    noteChange();  // a playing animation moves something on screen every frame
    // time_ keeps its overshoot: a 0.5 s clip at 0.4 moved on by 0.2 stops with elapsed() at 0.6.
    if (time_ >= clips_[static_cast<std::size_t>(current_)].seconds) {
        playing_ = false;
    }
}

void Animation::advanceAll(const std::vector<Animation*>& animations, double seconds) {
    for (Animation* a : animations) {
        a->advance(seconds);
    }
}

}  // namespace ww
