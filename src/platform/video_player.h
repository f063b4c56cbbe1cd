// Plays a VideoClip frame by frame on the engine's clock. It reports playing from play()
// until its last frame has been shown; moving the frame position to the frame count ends
// the playback. Track volumes are kept per audio track.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/video_clip.h"

namespace ww {

class VideoPlayer : public Component {
  public:
    static constexpr int kTracks = 2;

    [[nodiscard]] VideoClip* clip() const { return clip_; }
    // Setting a clip (or none) stops the player and rewinds it.
    void setClip(VideoClip* clip);

    // Starts from the first frame. Without a clip there is nothing to play.
    void play();
    // setClip, then play: from the first frame of `clip` whichever clip was set before.
    // Inline, and one change: every pull starts its clip so.
    void playClip(VideoClip* clip) {
        clip_ = clip;
        time_ = 0.0;
        frame_ = 0;
        playing_ = clip != nullptr;
        noteChange();
    }
    [[nodiscard]] bool isPlaying() const;

    [[nodiscard]] long frame() const { return frame_; }
    void setFrame(long frame);
    [[nodiscard]] long frameCount() const { return clip_ != nullptr ? clip_->frameCount() : 0; }

    // Track 0 is the clip's sound. Unknown tracks are ignored.
    void setTrackVolume(int track, float volume);
    [[nodiscard]] float trackVolume(int track) const;

    // Called by the engine once per frame.
    void advance(double seconds);

  private:
    VideoClip* clip_ = nullptr;
    double time_ = 0.0;
    long frame_ = 0;
    bool playing_ = false;
    std::array<float, kTracks> volumes_{1.0F, 1.0F};
};

}  // namespace ww
