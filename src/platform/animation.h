// A set of named clips that move the animation's own object and its children (the
// renderer reads the progress); scripts and controllers only play, stop and ask.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/same_text.h"

namespace ww {

// How a clip moves its target; the renderer turns progress 0..1 into a transform.
enum class AnimationMotion { SlideIn, ScaleIn, Pulse };

class Animation : public Component {
  public:
    void addClip(std::string name, double seconds, AnimationMotion motion);

    // Plays the clip from its start. An unknown clip name is a wiring fault: it throws
    // std::invalid_argument before anything changes. A reveal restarts the same clip at
    // every step, so the clip shown last is asked first, here, without a call.
    void play(std::string_view clipName) {
        if (current_ >= 0 && sameText(clips_[static_cast<std::size_t>(current_)].name, clipName)) {
            start(static_cast<std::size_t>(current_));
        } else {
            start(find(clipName));
        }
    }
    // The same, for a name that lives as long as the program (a literal): asked again,
    // it is known by its address and plays without a search or a comparison of names.
    void playConstant(std::string_view clipName) {
        if (clipName.data() != constantName_.data() || clipName.size() != constantName_.size())
            [[unlikely]] {
            constantClip_ = find(clipName);
            constantName_ = clipName;
            constantHasLength_ = clips_[constantClip_].seconds > 0.0;
        }
        current_ = static_cast<int>(constantClip_);
        time_ = 0.0;
        playing_ = constantHasLength_;
        noteChange();
    }
    void stop() {
        if (playing_) {
            playing_ = false;
            noteChange();
        }
    }
    // Plays the clip from its start whenever the object turns visible, as a display's
    // entrance does the first time it is shown for a pull.
    void setPlayOnShow(std::string clipName) { playOnShow_ = std::move(clipName); }
    [[nodiscard]] bool isPlaying() const { return playing_; }

    // For the renderer: the clip shown last, and how far it is (1 once it has ended).
    [[nodiscard]] const std::string* currentClip() const;
    [[nodiscard]] AnimationMotion currentMotion() const;
    [[nodiscard]] double progress() const;
    [[nodiscard]] double elapsed() const { return time_; }

    // Each of them moved on by `seconds`, in order: the engine's frame, one call for all.
    static void advanceAll(const std::vector<Animation*>& animations, double seconds);

  private:
    void advance(double seconds);
    // The index of the clip of that name; throws for an unknown name.
    [[nodiscard]] std::size_t find(std::string_view clipName) const;
    void start(std::size_t clip) {
        current_ = static_cast<int>(clip);
        time_ = 0.0;
        playing_ = clips_[clip].seconds > 0.0;
        noteChange();
    }

    struct Clip {
        std::string name;
        double seconds;
        AnimationMotion motion;
    };
    std::vector<Clip> clips_;
    // The clip of the constant name asked last.
    std::string_view constantName_;
    std::size_t constantClip_ = 0;
    bool constantHasLength_ = false;
    int current_ = -1;
    double time_ = 0.0;
    bool playing_ = false;
    std::string playOnShow_;
    bool wasVisible_ = false;
};

}  // namespace ww
