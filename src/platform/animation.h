// A set of named clips that move the animation's own object and its children (the
// renderer reads the progress); scripts and controllers only play, stop and ask.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace ww {

// How a clip moves its target; the renderer turns progress 0..1 into a transform.
enum class AnimationMotion { SlideIn, ScaleIn, Pulse };

class Animation : public Component {
  public:
    void addClip(std::string name, double seconds, AnimationMotion motion);

    // Plays the clip from its start. An unknown clip name is a wiring fault: it throws
    // std::invalid_argument before anything changes.
    void play(std::string_view clipName);
    void stop();
    // Plays the clip from its start whenever the object turns visible, as a display's
    // entrance does the first time it is shown for a pull.
    void setPlayOnShow(std::string clipName) { playOnShow_ = std::move(clipName); }
    [[nodiscard]] bool isPlaying() const { return playing_; }

    // For the renderer: the clip shown last, and how far it is (1 once it has ended).
    [[nodiscard]] const std::string* currentClip() const;
    [[nodiscard]] AnimationMotion currentMotion() const;
    [[nodiscard]] double progress() const;
    [[nodiscard]] double elapsed() const { return time_; }

    // Called by the engine once per frame.
    void advance(double seconds);

  private:
    struct Clip {
        std::string name;
        double seconds;
        AnimationMotion motion;
    };
    std::vector<Clip> clips_;
    int current_ = -1;
    double time_ = 0.0;
    bool playing_ = false;
    std::string playOnShow_;
    bool wasVisible_ = false;
};

}  // namespace ww
